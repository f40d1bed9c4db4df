/*
 * Drives the stage, the services and the shell by hand, with no real clock behind the stage's
 * time. Input, pauses, time steps and web replies go through deliver, which runs the event and
 * what it made due, notices an exit and reports the time spent. wait alternates between stage time
 * and real time spent on requests. Once ended_ is set, deliver does nothing more.
 */
#include "driver/headless_game.h"

#include "desktop/offscreen_screen.h"

namespace vaultmere::driver {

// Members are built in the order of their declaration, so the clock, log, audio and links exist
// before services_ takes them, and shell_ comes after services_.
HeadlessGame::HeadlessGame(const Setup& setup)
    : settings_(setup.settings),
      afterEvent_(setup.afterEvent),
      events_(setup.onEvent),
      clock_(stage_, setup.calendar),
      services_(
          {setup.storage, setup.bundle, setup.seed, clock_, log_, audio_, links_, setup.onEvent, setup.filterStorage},
          stage_, settings_) {}

HeadlessGame::~HeadlessGame() {
    // What was retired during the last event may still refer to the shell.
    stage_.nextDue();
}

void HeadlessGame::wait(stage::Duration time, std::chrono::milliseconds patience) {
    const stage::Duration end = stage_.now() + time;
    std::chrono::steady_clock::duration left = patience;
    // Step by step, so that a reply arrives at the moment of its request and not after the timers that follow it.
    finishRequests(left);
    // The body runs at least once, so a wait of 0 still handles what is due now. With now at 100,
    // a wait of 50 and a timer at 120, it steps to 120 and then to 150.
    do {
        deliver([&] { stage_.advanceTo(std::min(end, stage_.nextDue().value_or(end))); });
        finishRequests(left);
    } while (!ended_ && stage_.now() < end);
}

void HeadlessGame::finishRequests(std::chrono::steady_clock::duration& patience) {
    desktop::WebClient& web = services_.web();
    while (!ended_ && web.busy() && patience.count() > 0) {
        const auto start = std::chrono::steady_clock::now();
        // Rounded up, so that a remainder of 0.4 ms is waited for as 1 ms and not as zero. The
        // same patience is used up across the steps of one wait.
        web.await(std::chrono::ceil<std::chrono::milliseconds>(patience));
        patience -= std::chrono::steady_clock::now() - start;
        deliver([&] { web.poll(); });
    }
}

void HeadlessGame::down(Point position) {
    deliver([&] { stage_.pointer().down(position); });
}

void HeadlessGame::move(Point position) {
    deliver([&] { stage_.pointer().move(position); });
}

void HeadlessGame::up(Point position) {
    deliver([&] { stage_.pointer().up(position); });
}

void HeadlessGame::leave() {
    deliver([this] { stage_.pointer().leave(); });
}

void HeadlessGame::back() {
    deliver([this] { lifeCycle().back(); });
}

void HeadlessGame::pause() {
    deliver([this] { setActive(false); });
}

void HeadlessGame::resume() {
    deliver([this] { setActive(true); });
}

void HeadlessGame::quit() {
    deliver([this] { lifeCycle().exit(); });
}

bool HeadlessGame::shot(const std::filesystem::path& file) {
    if (!screen_) screen_ = std::make_unique<desktop::OffscreenScreen>();
    return screen_->savePng(stage_, file);
}

void HeadlessGame::deliver(const std::function<void()>& event) {
    if (ended_) return;
    const auto start = std::chrono::steady_clock::now();
    event();
    // Runs what the event made due at this very moment. This can itself lead to an exit, hence the
    // second look at exiting.
    if (!lifeCycle().exiting) stage_.advanceTo(stage_.now());
    if (lifeCycle().exiting) {
        // Comes before ended_ is set, so a game that exits is deactivated just as a paused one is.
        setActive(false);
        ended_ = true;
    }
    if (afterEvent_) afterEvent_(std::chrono::steady_clock::now() - start);
}

void HeadlessGame::setActive(bool active) {
    // A second pause or resume in a row changes nothing and does not reach the life cycle.
    if (std::exchange(active_, active) == active) return;
    if (active) {
        lifeCycle().activate();
    } else {
        // The pointer leaves while the game is still active, before it is told to deactivate.
        stage_.pointer().leave();
        lifeCycle().deactivate();
    }
}

}  // namespace vaultmere::driver
