/*
 * Runs the daily gift panel from the clock's call to the coins landing on the balance. A check
 * goes to the clock, which calls open when the gift is due; open starts both rows afresh, shows
 * the panel and has the opening recorded. Taps then drive the slots: the first of a row pays, and
 * the one it unlocks only brings up a short notice. Coins and keys share the same code, told apart
 * by a Row. The slots' clips hold the state that tap goes by, while the saved flags and the wallet
 * keep what was taken.
 */
#include "economy/daily_reward.h"

#include <string>

#include "economy/rewarded_video.h"

namespace vaultmere::economy {
namespace {

constexpr int slotsInRow = 5;
constexpr int NEW_WATCH_VIDEO_COINS = 5;  ///< What the first coin slot pays.
constexpr std::chrono::seconds noticeLength{2};

// The states of a slot.
constexpr int locked = 1;
constexpr int available = 2;
constexpr int taken = 3;

}  // namespace

struct DailyReward::Row {
    Currency currency;
    int amount;
    const char* slots;  ///< With a slot's number, its name and its saved key.
    const char* takenKeys;
    const char* bar;
    const char* flight;
    const char* analyticsItem;
};

const DailyReward::Row DailyReward::coinRow{Currency::Coins, NEW_WATCH_VIDEO_COINS, "c", "FreeCoin", "coinloader",
                                            "coin1",         "DAILYREWARD_FREECOIN"};
const DailyReward::Row DailyReward::keyRow{Currency::Keys, NEW_WATCH_VIDEO_KEYS, "k", "FreeKey", "keyloader",
                                           "key1",         "DAILYREWARD_FREEKEY"};

DailyReward::DailyReward(core::Context& context, services::Analytics& analytics, services::PromotionBlocks& promotions)
    : context_(context),
      analytics_(analytics),
      promotions_(promotions),
      wallet_(context.wallet),
      clock_(context, [this] { open(); }),
      Daily_Gift_(context, "Daily_Gift"),
      scope_(context.stage) {
    context.wallet.showIn(Daily_Gift_["txtCoins"]);
    context.wallet.showIn(Daily_Gift_["txtKeys"], Currency::Keys);
    for (const Row* row : {&coinRow, &keyRow}) {
        for (int number = 1; number <= slotsInRow; ++number) {
            // The row is captured as a pointer to a static Row, so it stays valid for as long as
            // the taps do.
            scope_.onTap(slot(*row, number), [this, row, number] { tap(*row, number); });
        }
    }
    Daily_Gift_.closeOnTap(scope_, "btnClose");
}

stage::Clip& DailyReward::slot(const Row& row, int number) const {
    return Daily_Gift_[row.slots + std::to_string(number)];
}

void DailyReward::open() {
    // The server may answer after the player has left the title page. Nothing is opened or
    // recorded then, so the gift is not used up unseen.
    if (!context_.screens.showing(core::Screen::Title)) return;
    promotions_.fillDailyGift(Daily_Gift_.clip());
    promotions_.shown();
    reset(coinRow);
    reset(keyRow);
    Daily_Gift_.show();
    // Comes after the resets, so that the cleared flags are already in the state when it is
    // written. The day is counted from the opening, whether or not a slot is then tapped.
    clock_.recordOpening();
}

void DailyReward::reset(const Row& row) {
    for (int number = 1; number <= slotsInRow; ++number) {
        context_.state.put(row.takenKeys + std::to_string(number), false);
        slot(row, number).jumpTo(number == 1 ? available : locked);
    }
    Daily_Gift_[row.bar].jumpTo(1);
}

void DailyReward::tap(const Row& row, int number) {
    context_.sounds.click();
    // A locked or taken slot clicks but does no more. This is also what stops a second payment,
    // since pay moves slot 1 out of the available state.
    if (slot(row, number).state() != available) return;
    if (number == 1) {
        pay(row);
        return;
    }
    // Reached by slot 2 once slot 1 has paid: the notice shows for two seconds and nothing is
    // added.
    Daily_Gift_["load1"].show();
    scope_.after(noticeLength, [this] { Daily_Gift_["load1"].hide(); });
}

void DailyReward::pay(const Row& row) {
    slot(row, 1).goTo(taken);
    slot(row, 2).goTo(available);
    Daily_Gift_[row.bar].goTo(2);

    // Saved at once, though the balance shows it only when it has landed.
    context_.state.put(row.takenKeys + std::to_string(1), true);
    wallet_.add(row.amount, row.currency);
    context_.state.write();

    context_.sounds.playEffect("coincollect");
    core::fly(scope_, Daily_Gift_[row.flight], [this] { wallet_.commit(); });
    analytics_.send(services::events::logDailyRewardAdEvent, row.analyticsItem);
}

}  // namespace vaultmere::economy
