/*
 * Decides for each level whether the highlight is on, owned or for sale, and carries out the
 * purchase or switch. A tap on the play bar's button goes to toggle, which remembers the level and
 * picks a page or sends the player to earn coins. The panel's buttons then act on that remembered
 * level. Being on and being owned are kept in separate saved lists, so switching off does not lose
 * what was paid for.
 */
#include "economy/highlight.h"

namespace vaultmere::economy {

Highlight::Highlight(core::Context& context, services::Analytics& analytics, EarnPanel& earnPanel, const Hooks& hooks)
    : context_(context),
      analytics_(analytics),
      wallet_(context.wallet),
      earnPanel_(earnPanel),
      hooks_(hooks),
      arrGliterEnabled_(context.state, "arrGliterEnabled"),
      arrGlitercoindeducted_(context.state, "arrGlitercoindeducted"),
      freeGlow_(context.state, "freeGlow"),
      initialGliter_show_(context.state, "initialGliter_show"),
      GliterMC_(context, "GliterMC"),
      glitterpopup_(context, "glitterpopup"),
      scope_(context.stage) {
    GliterMC_["num"].setNumber(REQUIRED_GLITER_COINS);
    scope_.onPress(GliterMC_["btnConfirm"], [this] { confirm(); });
    scope_.onPress(GliterMC_["btnConfirm3"], [this] {
        analytics_.send(services::events::logGliterGlowOFF, level());
        switchTo(false);
    });
    scope_.onPress(GliterMC_["btnClose"], [this] {
        context_.sounds.click();
        GliterMC_.hide();
        analytics_.send(services::events::logGliterGlowNo, level());
    });
}

void Highlight::levelLoaded(int level) {
    // The saved flag lets this run for one level only; later loads leave the free level and the
    // lists alone.
    if (*initialGliter_show_) return;
    initialGliter_show_.set(true);
    freeGlow_.set(level);
    arrGliterEnabled_.addOnce(level);
}

bool Highlight::on(int level) const {
    return arrGliterEnabled_.contains(level);
}

bool Highlight::owned(int level) const {
    return level == *freeGlow_ || arrGlitercoindeducted_.contains(level);
}

commonui::HighlightLook Highlight::look(int level) const {
    // A price is due only where the highlight is neither on nor owned. A paid level that is
    // switched off shows as off, without a price.
    return {.on = on(level), .priced = !on(level) && !owned(level), .price = REQUIRED_GLITER_COINS};
}

void Highlight::toggle(int level) {
    level_ = level;
    analytics_.send(services::events::logGliterGlowClicked, level);
    if (on(level)) {
        show(Page::SwitchOff);
    } else if (owned(level)) {
        // Ownership is looked at before the balance, so an owned level can be switched on with no
        // coins at all. Otherwise 25 coins lead to the purchase page and 24 to the earn panel.
        show(Page::SwitchOn);
    } else if (wallet_.balance() >= REQUIRED_GLITER_COINS) {
        show(Page::Buy);
    } else {
        sendToEarn();
    }
}

void Highlight::dismiss() {
    GliterMC_.hide();
    glitterpopup_.hide();
}

void Highlight::show(Page page) {
    // The page's value is the clip's state number, so the order of Page must match the clip.
    GliterMC_.clip().goTo(static_cast<int>(page));
    GliterMC_.show();
}

void Highlight::confirm() {
    context_.sounds.click();
    // The same button serves the purchase page and the switch-on page. Testing ownership first
    // keeps an owned level from being charged again.
    if (owned(level())) {
        switchTo(true);
    } else if (wallet_.pay(REQUIRED_GLITER_COINS, [this] { arrGlitercoindeducted_.append(level()); })) {
        switchTo(true);
        analytics_.send(services::events::logGliterGlowYes, level());
    } else {
        sendToEarn();
    }
}

void Highlight::sendToEarn() {
    GliterMC_.hide();
    earnPanel_.openOnCoins(Selection::Highlight);
}

void Highlight::switchTo(bool on) {
    if (on) {
        arrGliterEnabled_.addOnce(level());
    } else {
        arrGliterEnabled_.remove(level());
    }
    wallet_.commit();
    GliterMC_.hide();

    // The saved lists are already changed by now. The room is told only if a level is loaded, and
    // the confirmation flies only over a scene.
    if (!hooks_.levelLoaded()) return;
    hooks_.highlightSwitched();
    if (!hooks_.inScene()) return;
    glitterpopup_["words"].goTo(on ? "on" : "off");
    glitterpopup_.show();
    core::fly(scope_, glitterpopup_.clip(), [this] { glitterpopup_.hide(); });
}

}  // namespace vaultmere::economy
