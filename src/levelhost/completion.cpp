/*
 * Follows up a completed level with reports, the end panel, the rating prompt, the saved progress,
 * the reward and the music. levelLeft undoes what belongs to the level's end: it cancels pending
 * music, lets go of the panel and dismisses the reward box.
 */
#include "levelhost/completion.h"

namespace vaultmere::levelhost {
namespace {

using namespace std::chrono_literals;

constexpr int fullProgress = 100;
/// The room stops all sound right after it has reported the completion.
constexpr auto musicDelay = 300ms;

}  // namespace

Completion::Completion(core::Context& context, services::Services& services, economy::Economy& economy,
                       LevelDeletion& deletion, LevelEndPanel& panel)
    : context_(context),
      services_(services),
      economy_(economy),
      deletion_(deletion),
      panel_(panel),
      rewardBox_(context, services, economy),
      scope_(context.stage) {}

void Completion::record(int level, stage::Clip& panel) {
    services_.tracking.reportLevel(level, "completed");
    services_.tracking.reportProgress(level, fullProgress);
    deletion_.recordCompletion(level);
    panel_.fill(level, panel);
    economy_.rateMe.offer();
    services_.social.levelCompleted(level);
    services_.fullScreen.levelCompleted(level);

    // Settled before the state is written, so that the cleared spending is saved together with the
    // completion.
    const int reward = rewardFor(settleSpentCoins(level));
    context_.player.markCompleted(level);
    services_.account.levelCompleted(level);
    context_.state.write();
    services_.analytics.send(services::events::logLevelEndEvent, level);
    services_.cloud.saveAfterProgress();

    // The last level offers no reward, and a replayed one offers none once its reward is claimed.
    if (level < core::lastLevel && !context_.player.hasClaimedReward(level)) rewardBox_.offer(level, reward);
    scope_.after(musicDelay, [this] { context_.sounds.playCompletionMusic(); });
}

void Completion::levelLeft() {
    // Stops the music from starting if the player leaves within the 300 ms delay.
    scope_.clear();
    panel_.forget();
    rewardBox_.dismiss();
}

int Completion::settleSpentCoins(int level) {
    // Read before the reset, since the event and the reward both need the old amount.
    const int spent = economy_.spent.in(level);
    services_.analytics.send(services::events::logSpendCoinsEvent, spent, level);
    economy_.spent.reset(level);
    return spent;
}

}  // namespace vaultmere::levelhost
