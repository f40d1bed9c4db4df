// Feeds the stage with time and input, draws it when it has changed, and otherwise sleeps.
#pragma once

#include <chrono>

#include "desktop/web_client.h"
#include "desktop/window.h"
#include "platform/device.h"
#include "stage/stage.h"

namespace vaultmere::desktop {

class EventLoop {
public:
    EventLoop(Window& window, stage::Stage& stage, platform::LifeCycle& lifeCycle, WebClient& web);

    /// Returns when the game or the player ends it, with the game deactivated.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void catchUp();
    bool wantsFrame();
    void drawIfDue();
    /// In milliseconds.
    int sleepAllowed();

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_MouseButtonEvent& event);
    void setActive(bool active);

    Window& window_;
    stage::Stage& stage_;
    platform::LifeCycle& lifeCycle_;
    WebClient& web_;

    Clock::time_point launch_ = Clock::now();
    Clock::time_point nextFrame_ = launch_;
    bool active_ = true;
};

}  // namespace vaultmere::desktop
