/*
 * Shows the beginner or expert popup a moment after a title visit, unless the saved flag says it
 * was offered before. An answer sets the flag of the chosen kind, closes the popup and, in the
 * first launch, goes on to the daily check.
 */
#include "shell/first_run_choice.h"

namespace vaultmere::shell {
namespace {

constexpr stage::Duration offerDelay{800};
constexpr stage::Duration rewardDelay{1000};

}  // namespace

FirstRunChoice::FirstRunChoice(core::Context& context, std::function<void()> dailyCheck)
    : context_(context),
      dailyCheck_(std::move(dailyCheck)),
      beginner_pop_(context, "beginner_pop"),
      Begpop_var_(context.state, "Begpop_var"),
      scope_(context.stage) {
    scope_.onTap(beginner_pop_["beginer"], [this] { answer(context_.player.Beginner_var); });
    scope_.onTap(beginner_pop_["expert"], [this] { answer(context_.player.Expert_var); });
}

void FirstRunChoice::offerSoon() {
    beginner_pop_.hide();
    scope_.after(offerDelay, [this] {
        // The flag is read when the delay ends, not when the timer is set, as an earlier visit's
        // timer may have made the offer meanwhile.
        if (!offered()) offer();
    });
}

// A player who never answers is a beginner.
void FirstRunChoice::offer() {
    beginner_pop_.show();
    Begpop_var_.set(true);
    context_.player.Beginner_var.set(true);
}

void FirstRunChoice::answer(core::Saved<bool>& flag) {
    context_.sounds.click();
    flag.set(true);
    beginner_pop_.hide();
    scope_.after(rewardDelay, [this] {
        if (*context_.player.SessionNumber <= 1) dailyCheck_();
    });
}

}  // namespace vaultmere::shell
