// Makes SIGTERM and SIGINT close the game as its window's close button does.
#pragma once

#include <thread>

namespace vaultmere::desktop {

/// While it lives, the signals arrive as SDL's quit event; so does one that came since hold().
class QuitSignals {
public:
    /// To be called before any thread starts, or the signals might end the process through that thread.
    static void hold();

    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::thread listener_;
};

}  // namespace vaultmere::desktop
