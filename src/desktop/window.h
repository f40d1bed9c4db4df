// The game's window, with the design area stretched to fill it.
#pragma once

#include <SDL.h>

#include <chrono>

#include "desktop/compositor.h"

namespace vaultmere::desktop {

class Window {
public:
    /// Throws, with a line for the player, when there is no display.
    Window();

    void show(stage::Stage& stage);
    /// The system has lost the window's pixels, or changed its size.
    void expose() { exposed_ = true; }
    bool exposed() const { return exposed_; }

    void showHand(bool hand);
    Point toDesign(int x, int y) const;
    std::chrono::microseconds refreshPeriod() const;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    Compositor compositor_;
    bool exposed_ = true;
};

}  // namespace vaultmere::desktop
