/*
 * Plays the studio logo as the first step of the start-up chain and reports its end, so that the
 * chain can move on. It also keeps a saved count that goes round with the launches.
 */
#include "shell/startup.h"

namespace vaultmere::shell {
namespace {

using core::Step;

constexpr int firstMovingLogoState = 2;
constexpr int launchesInRound = 4;

}  // namespace

Startup::Startup(core::Context& context)
    : context_(context),
      studioLogo_(context.library.make("Kestrow")),
      backdrop_(context.library.make("startup")),
      Loadstaticcount_(context.state, "Loadstaticcount"),
      scope_(context.stage) {
    backdrop_->at("vtxt").setText("v" + context.platform.version);
    context.startup.at(Step::Logo, [this] { playLogo(); });
    context.startup.at(Step::Reports,
                       [this] { Loadstaticcount_.set((std::max(*Loadstaticcount_, 0) + 1) % launchesInRound); });
}

void Startup::begin() {
    context_.startup.begin(studioLogo_, backdrop_);
}

void Startup::playLogo() {
    scope_.onState(*studioLogo_, studioLogo_->lastState(), [this] {
        context_.sounds.stopAll();
        context_.startup.logoEnded();
    });
    studioLogo_->play(firstMovingLogoState);
}

}  // namespace vaultmere::shell
