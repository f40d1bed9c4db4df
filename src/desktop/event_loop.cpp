/*
 * Runs the game on one thread: draw if a frame is due, sleep until an event or the next deadline,
 * advance the stage's time, handle the waiting events and poll the web client. Stage time counts
 * from launch_, and the sleep is worked out from the same origin. Going inactive stops the
 * drawing, while time and events go on.
 */
#include "desktop/event_loop.h"

#include <algorithm>
#include <utility>

#include "desktop/quit_signals.h"

namespace vaultmere::desktop {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds webPollPeriod{8};
constexpr milliseconds longestSleep = std::chrono::hours(1);

}  // namespace

EventLoop::EventLoop(Window& window, stage::Stage& stage, platform::LifeCycle& lifeCycle, WebClient& web)
    : window_(window), stage_(stage), lifeCycle_(lifeCycle), web_(web) {}

void EventLoop::run() {
    const QuitSignals signals;
    while (!lifeCycle_.exiting) {
        drawIfDue();
        window_.showHand(stage_.pointer().overControl());

        SDL_Event event;
        bool pending = SDL_WaitEventTimeout(&event, sleepAllowed()) != 0;
        // Time moves first, or what an input starts would be dated back to the beginning of the sleep.
        catchUp();
        // Handles all waiting events before the next drawing, so a burst of mouse movements costs
        // one frame. An exit leaves the rest of them unhandled.
        for (; pending && !lifeCycle_.exiting; pending = SDL_PollEvent(&event) != 0) handle(event);
        if (!lifeCycle_.exiting) web_.poll();
    }
    // Does nothing if the game is already inactive, so it is not deactivated twice.
    setActive(false);
    // Lets go of what the last event retired, while the game that it refers to still lives.
    stage_.nextDue();
}

void EventLoop::catchUp() {
    stage_.advanceTo(std::chrono::floor<stage::Duration>(Clock::now() - launch_));
}

bool EventLoop::wantsFrame() {
    return active_ && (stage_.needsDrawing() || window_.exposed());
}

void EventLoop::drawIfDue() {
    const auto now = Clock::now();
    if (now < nextFrame_ || !wantsFrame()) return;
    // Frames keep to a steady beat, which starts anew after a rest or a slow frame.
    const auto period = window_.refreshPeriod();
    // With a period of 16 ms and a frame due at 100, drawing at 103 sets the next to 116, which
    // keeps the beat. Drawing at 130 is more than a period late, so the next is 146.
    nextFrame_ = (now - nextFrame_ < period ? nextFrame_ : now) + period;
    window_.show(stage_);
}

int EventLoop::sleepAllowed() {
    const auto now = Clock::now();
    Clock::time_point wake = now + (web_.busy() ? webPollPeriod : longestSleep);
    // The earliest deadline wins: the web poll or the hour's limit, the stage's next event, or the
    // next frame.
    if (const auto due = stage_.nextDue()) wake = std::min(wake, launch_ + *due);
    if (wantsFrame()) wake = std::min(wake, nextFrame_);
    // A deadline already past gives 0, never a negative time, which SDL could take as no limit.
    // Rounding up turns 3.2 ms into 4; rounding down would wake the loop too early and make it
    // spin through the last fraction.
    return static_cast<int>(std::chrono::ceil<milliseconds>(std::max(wake, now) - now).count());
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: lifeCycle_.exit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_MOUSEMOTION: stage_.pointer().move(window_.toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Key repeats are skipped, so holding the key goes back only once.
            if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) lifeCycle_.back();
            break;
        }
        default: break;
    }
}

void EventLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setActive(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setActive(true); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.expose(); break;
        case SDL_WINDOWEVENT_LEAVE: stage_.pointer().leave(); break;
        default: break;
    }
}

void EventLoop::handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point position = window_.toDesign(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        stage_.pointer().down(position);
    } else if (designArea.contains(position)) {
        // A release counts only inside the design area; outside it the pointer leaves instead, and
        // no release is passed on.
        stage_.pointer().up(position);
    } else {
        stage_.pointer().leave();
    }
}

void EventLoop::setActive(bool active) {
    // Several window events can report the same change, such as minimized and hidden; only the
    // first gets past this line.
    if (std::exchange(active_, active) == active) return;
    if (active) {
        // Marks the window as exposed, so that a frame is drawn even if nothing on the stage has
        // changed.
        window_.expose();
        lifeCycle_.activate();
    } else {
        // The pointer leaves before the game is told, so it is not left over a control during the
        // pause.
        stage_.pointer().leave();
        lifeCycle_.deactivate();
    }
}

}  // namespace vaultmere::desktop
