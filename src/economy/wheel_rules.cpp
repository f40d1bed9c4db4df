/*
 * Turns a stopping angle into a prize, deals angles in shuffled rounds and times the wait for a
 * free spin. Using the last spin anchors the wait to the clock, each update measures the time
 * passed, and a full day grants a spin.
 */
#include "economy/wheel_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vaultmere::economy {
namespace {

constexpr int fullTurn = 360;
constexpr int sectorAngle = fullTurn / static_cast<int>(wheelPrizes.size());
constexpr double onedaytime = std::chrono::milliseconds{std::chrono::hours{24}}.count();

}  // namespace

int prizeAt(int degrees) {
    // Whole turns drop out first: 810 degrees leaves 90, which is index 2 and pays 10 coins.
    return wheelPrizes.at(static_cast<std::size_t>(degrees % fullTurn / sectorAngle));
}

int AngleBag::draw(std::mt19937& random) {
    if (angles_.empty()) {
        // Both ends are included, 720 and 1080, so the first sector comes up twice in each round
        // of nine.
        for (int angle = 2 * fullTurn; angle <= 3 * fullTurn; angle += sectorAngle) angles_.push_back(angle);
        std::shuffle(angles_.begin(), angles_.end(), random);
    }
    const int angle = angles_.back();
    angles_.pop_back();
    return angle;
}

SpinAllowance::SpinAllowance(core::SavedState& state, const platform::Clock& clock)
    : clock_(clock),
      SpinWheelCount_(state, "SpinWheelCount", 1),
      spinvalue_(state, "spinvalue"),
      spinentry_(state, "spinentry", std::numeric_limits<double>::quiet_NaN()),
      spinhrstime_(state, "spinhrstime") {}

std::optional<std::chrono::milliseconds> SpinAllowance::remaining() const {
    if (*spinhrstime_ <= 0 || *spinhrstime_ >= onedaytime) return std::nullopt;
    return std::chrono::milliseconds{std::llround(onedaytime - *spinhrstime_)};
}

void SpinAllowance::use() {
    SpinWheelCount_.set(std::max(spins() - 1, 0));
    if (spins() > 0) return;
    // Makes update take a new start time, while a wait already under way keeps its own.
    if (*spinhrstime_ <= 0) spinvalue_.set(false);
    update();
}

void SpinAllowance::update() {
    if (!waiting()) return;
    const auto now = static_cast<double>(clock_.sinceEpoch().count());
    // NaN stands for a start time never saved. Comparisons with it are false, so without this test
    // the wait would not end.
    if (!*spinvalue_ || std::isnan(*spinentry_)) {
        spinvalue_.set(true);
        spinentry_.set(now);
    }
    const double elapsed = std::floor(now - *spinentry_);
    const bool over = elapsed >= onedaytime;
    spinhrstime_.set(over ? 0 : elapsed);
    if (over) SpinWheelCount_.set(std::max(spins(), 1));
}

}  // namespace vaultmere::economy
