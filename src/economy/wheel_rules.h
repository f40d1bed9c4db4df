// The prize wheel without its picture: what it pays, where it stops and when it may be spun.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <vector>

#include "core/saved.h"
#include "platform/device.h"

namespace vaultmere::economy {

/// The coins of sectors 1 to 8, which come under the pointer in this order as the wheel turns clockwise.
inline constexpr std::array wheelPrizes{5, 15, 10, 5, 20, 10, 5, 10};

int prizeAt(int degrees);

/// The nine angles from two turns to three, drawn without putting back.
class AngleBag {
public:
    int draw(std::mt19937& random);

private:
    std::vector<int> angles_;
};

/// One free spin a day, by the device's clock. Nothing here writes the state file.
class SpinAllowance {
public:
    SpinAllowance(core::SavedState& state, const platform::Clock& clock);

    int spins() const { return std::max(*SpinWheelCount_, 0); }
    bool waiting() const { return spins() == 0 || *spinhrstime_ > 0; }
    /// As of the last update; nothing while there is no countdown to show.
    std::optional<std::chrono::milliseconds> remaining() const;

    /// Using the last spin starts the wait.
    void use();
    /// Reads the clock, and gives a spin if the wait is over.
    void update();

private:
    const platform::Clock& clock_;
    core::Saved<int> SpinWheelCount_;
    core::Saved<bool> spinvalue_;      ///< The wait has been anchored.
    core::Saved<double> spinentry_;    ///< When it began, in milliseconds since the epoch.
    core::Saved<double> spinhrstime_;  ///< How many milliseconds of it have passed; 0 while none runs.
};

}  // namespace vaultmere::economy
