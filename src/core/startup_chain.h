// The start-up chain: one table of its steps with their waits, and what the features do at each.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/screens.h"
#include "stage/scope.h"

namespace vaultmere::core {

/// The steps, in their order, each named for what it starts. Each is one of the shell's named states, entered once in
/// a launch.
enum class Step {
    Logo,             ///< The studio logo plays while the saved game is read and advert consent asked for.
    Library,          ///< The connectivity monitor, the in-level library and the level-version check.
    BackKeyAndMusic,  ///< The update check, the first write, the back key, the promotions and the music.
    GameServices,     ///< Referrals and the game services.
    LaunchCount,      ///< Tracking, the country lookup and the launch counter.
    Wait,             ///< Nothing but the wait.
    ReleasedLevels,   ///< The released-level count.
    Reports,          ///< The login report and the new-game promotion; the title page follows at once.
};

class StartupChain {
public:
    StartupChain(stage::Stage& stage, Screens& screens);

    /// Adds to what a step does when it is entered. A step does its actions in the order in which they were added.
    void at(Step step, std::function<void()> action);

    /// Enters the first step, under the logo; the others show the backdrop. The first lasts until the logo ends.
    void begin(stage::ClipPtr logo, stage::ClipPtr backdrop);
    void logoEnded();

    /// Whether the chain has entered this step, or a later one, or has ended.
    bool reached(Step step) const;

private:
    static constexpr std::size_t stepCount = static_cast<std::size_t>(Step::Reports) + 1;

    void enter(std::size_t index);

    Screens& screens_;
    stage::ClipPtr logo_;
    stage::ClipPtr backdrop_;
    std::array<std::vector<std::function<void()>>, stepCount> actions_;
    std::optional<std::size_t> entered_;
    stage::Scope scope_;
};

}  // namespace vaultmere::core
