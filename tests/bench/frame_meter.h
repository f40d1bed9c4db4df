// Draws a windowless game as the event loop would, and times its frames.
#pragma once

#include <algorithm>
#include <vector>

#include "desktop/offscreen_screen.h"
#include "stage/scope.h"
#include "support/game.h"

namespace vaultmere::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline double percentile(std::vector<Milliseconds> times, double share) {
    if (times.empty()) throw std::runtime_error("nothing was measured");
    std::sort(times.begin(), times.end());
    return times[static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size()))) - 1].count();
}

/// To be made before the game is launched, once. Each time is that of an event and of the frame that follows it.
class FrameMeter {
public:
    explicit FrameMeter(test::Game& game) : game_(game) {
        game.afterEvent = [this](std::chrono::nanoseconds spent) { draw(spent); };
    }

    std::vector<Milliseconds> frames;  ///< Those that do not bring a new screen or view.
    std::vector<Milliseconds> viewChanges;
    std::vector<Milliseconds> levelOpenings;

private:
    static constexpr stage::Duration framePeriod{16};

    void draw(Milliseconds spent) {
        // The timer does nothing but make a wait stop at every frame.
        if (!beat_) beat_.emplace(game_.stage()).every(framePeriod, [] {});
        if (!game_.stage().needsDrawing()) return;

        const auto start = std::chrono::steady_clock::now();
        screen_.frame(game_.stage());
        spent += std::chrono::steady_clock::now() - start;

        const std::string earlierView = std::exchange(view_, game_.view());
        const std::string earlierScreen = std::exchange(label_, game_.screen());
        if (view_ == earlierView && label_ == earlierScreen) {
            frames.push_back(spent);
        } else if (!view_.empty()) {
            (earlierView.empty() ? levelOpenings : viewChanges).push_back(spent);
        }
    }

    test::Game& game_;
    desktop::OffscreenScreen screen_;
    std::optional<stage::Scope> beat_;
    std::string view_;
    std::string label_;
};

}  // namespace vaultmere::bench
