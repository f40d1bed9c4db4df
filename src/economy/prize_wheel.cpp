/*
 * Runs the prize wheel from the press to the prize landing on the shown balance, and the wait
 * between spins. A spin draws its angle first, turns the wheel to it, plays the prize popup, pays,
 * and ends when the coins have flown. One flag covers that whole chain and blocks a second spin.
 * The allowance says how many spins are left and how long the wait is; a one-second timer follows
 * it and brings the wheel up when the wait ends.
 */
#include "economy/prize_wheel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vaultmere::economy {
namespace {

constexpr std::chrono::milliseconds spinLength{1500};
constexpr std::chrono::milliseconds buttonHeld{100};
constexpr std::chrono::seconds tick{1};
constexpr int jackpot = *std::max_element(wheelPrizes.begin(), wheelPrizes.end());

std::string twoDigits(long long number) {
    return fmt::format("{:02}", number);
}

}  // namespace

PrizeWheel::PrizeWheel(core::Context& context, EarnPanel& earnPanel, const Hooks& hooks)
    : context_(context),
      wallet_(context.wallet),
      hooks_(hooks),
      allowance_(context.state, context.platform.clock),
      spinmc_(context, "spinmc"),
      scope_(context.stage) {
    int sector = 0;
    // The sectors are named from h1 upwards in the order of the prizes, so the clip and the table
    // must agree.
    for (const int prize : wheelPrizes) spinmc_[fmt::format("h{}/prize", ++sector)].setNumber(prize);

    scope_.onPress(earnPanel["spwheel"], [this] { show(); });
    scope_.onPress(spinmc_["spinner"], [this] { spin(); });
    scope_.onPress(spinmc_["sbtnClose"], [this, &earnPanel] {
        context_.sounds.click();
        spinmc_.hide();
        earnPanel.openOnCoins();
    });
}

void PrizeWheel::titleEntered() {
    bag_ = {};
    spinmc_.hide();
    checkWait();
}

void PrizeWheel::show() {
    context_.sounds.click();
    spinmc_.show();
    // During a spin the prize may already be in the wallet while its coins still fly. Leaving here
    // keeps the shown balance from running ahead of them.
    if (spinning_) return;
    spinmc_["sctxt"].setNumber(wallet_.balance());
    checkWait();
}

void PrizeWheel::spin() {
    context_.sounds.click();
    if (spinning_ || allowance_.spins() == 0) return;
    spinning_ = true;

    stage::Clip& button = spinmc_["spinner"];
    button.setInput(false);
    button.goTo("pressed");
    scope_.after(buttonHeld, [this, &button] {
        button.goTo("up");
        context_.sounds.playEffect("spinwheelrotate");
    });

    // Whole turns are dropped first, so that the wheel always runs forwards.
    stage::Clip& wheel = spinmc_["spinner1"];
    // A rotation of 750 becomes 30, and 350 becomes -10: the same position, within half a turn of
    // zero.
    wheel.setRotation(std::remainder(wheel.pose().rotation, 360.F));
    const int angle = bag_.draw(context_.random);
    stage::Pose stop = wheel.pose();
    stop.rotation = static_cast<float>(angle);
    // The prize follows from the drawn angle, so it is settled before the wheel moves and the
    // tween only shows it.
    scope_.tween(wheel, stop, spinLength, [this, angle] { stopped(prizeAt(angle)); });
}

void PrizeWheel::stopped(int prize) {
    context_.sounds.playEffect(prize == jackpot ? "spingift" : "rrpop");
    stage::Clip& popup = spinmc_["s1"];
    popup.at("ssb1").setNumber(prize);
    // Set before the popup plays, so that its last state is not missed; reaching that state is
    // what pays.
    scope_.onState(popup, popup.lastState(), [this, prize] { pay(prize); });
    popup.play(1);
}

// The prize, the used spin and the start of the wait share one write.
void PrizeWheel::pay(int prize) {
    allowance_.use();
    wallet_.add(prize);
    wallet_.commit();
    // Updates the spins and the countdown but not the balance text, which waits for the coins to
    // land.
    refresh();
    context_.sounds.playEffect("coinsmovement");
    core::fly(scope_, spinmc_["gemanimationspin"], [this] { collected(); });
}

void PrizeWheel::collected() {
    // Must be cleared before the show below, which would otherwise leave early and not start the
    // countdown.
    spinning_ = false;
    spinmc_["spinner"].setInput(true);
    spinmc_["s1"].jumpTo(1);
    spinmc_["sctxt"].setNumber(wallet_.balance());
    if (allowance_.spins() == 0) show();
}

void PrizeWheel::checkWait() {
    allowance_.update();
    if (!allowance_.waiting()) {
        // Taking the id out leaves 0 behind, which lets the next wait start a timer. While one is
        // running, the branch below adds no second.
        scope_.cancel(std::exchange(dailyTimer_, 0));
    } else if (dailyTimer_ == 0) {
        dailyTimer_ = scope_.every(tick, [this] { countDown(); });
    }
    refresh();
}

void PrizeWheel::countDown() {
    checkWait();
    // The check has just stopped the timer, so this opens the wheel once for each wait, even if
    // the player had closed it.
    if (!allowance_.waiting()) show();
}

void PrizeWheel::refresh() {
    // Comes before the test for visibility, because the title page's button needs it while the
    // wheel is hidden.
    hooks_.showSpinReady(allowance_.spins() > 0);
    // Nothing is drawn while nothing moves, and a hidden countdown must not spoil that.
    if (!spinmc_.visible()) return;
    const auto remaining = allowance_.remaining();
    spinmc_["ssr/sptxt"].setNumber(allowance_.spins());
    spinmc_["spinner/face"].goTo(allowance_.spins() > 0 ? "ready" : "spent");
    // The invitation and the countdown exclude each other: no remaining time shows the first, any
    // remaining time the second.
    spinmc_["invitation"].setVisible(!remaining);
    spinmc_["timebox"].setVisible(remaining.has_value());
    spinmc_["nextspin"].setVisible(remaining.has_value());
    if (!remaining) return;
    // Splits the wait into clock fields: 3725 seconds show as 01, 02 and 05.
    const std::chrono::hh_mm_ss left(*remaining);
    spinmc_["hrtxt"].setText(twoDigits(left.hours().count()));
    spinmc_["mintxt"].setText(twoDigits(left.minutes().count()));
    spinmc_["sectxt"].setText(twoDigits(left.seconds().count()));
}

}  // namespace vaultmere::economy
