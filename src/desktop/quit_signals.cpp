/*
 * Turns SIGTERM and SIGINT into SDL's quit event: hold() blocks them so that they stay pending,
 * and a listener thread takes one with sigwait and pushes the event.
 */
#include "desktop/quit_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

namespace vaultmere::desktop {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

void awaitSignal() {
    const sigset_t signals = quitSignals();
    int received = 0;
    sigwait(&signals, &received);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace

void QuitSignals::hold() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::QuitSignals() : listener_(awaitSignal) {}

QuitSignals::~QuitSignals() {
    // The listener may still be in sigwait, where join() would wait for it without end, so it is
    // sent a signal of its own.
    pthread_kill(listener_.native_handle(), SIGINT);
    listener_.join();
}

}  // namespace vaultmere::desktop
