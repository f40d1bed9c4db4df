/*
 * Puts a question before an action unless the saved box is ticked; the waiting action is kept in
 * the handler of the Yes button.
 */
#include "levelhost/question.h"

namespace vaultmere::levelhost {

void showTick(stage::Clip& checkBox, bool ticked) {
    checkBox.goTo(ticked ? 2 : 1);
}

Question::Question(core::Context& context, std::string_view symbol, std::string dontAskKey)
    : context_(context),
      panel_(context, symbol),
      dontAsk_(context.state, std::move(dontAskKey)),
      scope_(context.stage) {
    scope_.onTap(panel_["no_btn"], [this] { close(); });
    scope_.onTap(panel_["chk_box"], [this] { toggleBox(); });
}

void Question::ask(std::function<void()> action) {
    if (*dontAsk_) return action();
    scope_.onTap(panel_["yes_btn"], [this, action = std::move(action)] {
        close();
        action();
    });
    // The popup opens only while dontAsk_ is false, so the box starts without a tick.
    showTick(panel_["chk_box"], false);
    panel_.show();
}

void Question::close() {
    context_.sounds.click();
    panel_.hide();
}

void Question::toggleBox() {
    context_.sounds.click();
    // Saved at the tap, not at the answer: a tick followed by No still makes later actions run
    // unasked.
    dontAsk_.set(!*dontAsk_);
    showTick(panel_["chk_box"], *dontAsk_);
    context_.state.write();
}

}  // namespace vaultmere::levelhost
