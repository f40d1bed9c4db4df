#include "shell/startup.h"

#include <array>

namespace vaultmere::shell {
namespace {

using core::Screen;
using namespace std::chrono_literals;

struct Step {
    Screen screen;
    stage::Duration wait;
    Screen next;
};

constexpr std::array<Step, 6> waitingSteps{{
    {Screen::Declaration, 500ms, Screen::Step3},
    {Screen::Step3, 500ms, Screen::Ganalytics},
    {Screen::Ganalytics, 500ms, Screen::Admob},
    {Screen::Admob, 1000ms, Screen::Promote},
    {Screen::Promote, 1000ms, Screen::Coremob},
    {Screen::Coremob, 500ms, Screen::Native},
}};

constexpr int firstMovingLogoState = 2;
constexpr int launchesInRound = 4;

}  // namespace

Startup::Startup(core::Context& context, std::function<void(Screen)> runStep)
    : context_(context),
      runStep_(std::move(runStep)),
      Kestrow_(context.library.make("Kestrow")),
      Loadstaticcount_(context.state, "Loadstaticcount"),
      scope_(context.stage) {
    context.screens.define(Screen::Logo, Kestrow_, [this] {
        playLogo();
        runStep_(Screen::Logo);
    });

    const stage::ClipPtr backdrop = context.library.make("startup");
    backdrop->at("vtxt").setText("v" + context.platform.version);
    for (const Step& step : waitingSteps) {
        context.screens.define(step.screen, backdrop, [this, step] {
            scope_.after(step.wait, [this, step] { context_.screens.goTo(step.next); });
            runStep_(step.screen);
        });
    }
    context.screens.define(Screen::Native, backdrop, [this] {
        Loadstaticcount_.set((std::max(*Loadstaticcount_, 0) + 1) % launchesInRound);
        runStep_(Screen::Native);
        context_.screens.goTo(Screen::Title);
    });
}

void Startup::playLogo() {
    scope_.onState(*Kestrow_, Kestrow_->lastState(), [this] {
        context_.sounds.stopAll();
        context_.screens.goTo(Screen::Declaration);
    });
    Kestrow_->play(firstMovingLogoState);
}

}  // namespace vaultmere::shell
