// Decides, by the time server's clock and never the device's, when the daily gift is due.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/context.h"

namespace vaultmere::economy {

/// The seconds in a time reply; nothing unless the body is wholly a finite number.
std::optional<double> parseServerTime(std::string_view body);

class DailyClock {
public:
    /// `due` runs when a check finds the gift due, at once or when the server has answered.
    DailyClock(core::Context& context, std::function<void()> due);

    void check();
    /// The gift has been opened: the next is due a day from now. Writes the state file.
    void recordOpening();

private:
    void askServerTime(std::function<void(double seconds)> onTime);
    void record(double seconds);

    core::Context& context_;
    std::function<void()> due_;
    core::Saved<bool> gift_Timer_checked_;  ///< The gift is due, with no need to ask.
    core::Saved<double> gift_opened_server_Time_;
    core::Saved<bool> openingUnrecorded_;  ///< The server has not answered since the last opening.
    std::optional<double> dueAt_;          ///< The time of the reply that made the gift due.
    std::unique_ptr<platform::Transfer> timeLoader_;
    bool recording_ = false;  ///< The request in flight is for an opening's time.
};

}  // namespace vaultmere::economy
