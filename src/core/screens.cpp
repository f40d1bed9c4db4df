/*
 * Switches the shell between its named states, swapping the one picture shown beneath the panel
 * layer. Start-up steps only show a picture, while a screen also becomes the current one and runs
 * its enter action.
 */
#include "core/screens.h"

namespace vaultmere::core {
namespace {

std::string_view labelOf(Screen screen) {
    switch (screen) {
        case Screen::Title: return "title1";
        case Screen::LevelSelect: return "gameselection";
        case Screen::GamePage: return "game page";
    }
    return "";
}

}  // namespace

Screens::Screens(stage::Stage& stage) {
    stage.content().add(pictures_);
    stage.content().add(panels_);
    panels_->setStacking(true);
}

void Screens::define(Screen screen, const stage::ClipPtr& picture, std::function<void()> enter) {
    states_[screen] = {picture, std::move(enter)};
}

void Screens::goTo(Screen screen) {
    // Throws for a screen that was not defined, before anything has changed.
    const State& state = states_.at(screen);
    current_ = screen;
    label_ = labelOf(screen);
    show(state.picture);
    // Runs last, so that the action already finds the new screen, label and picture in place.
    state.enter();
}

void Screens::showStep(std::string_view label, const stage::ClipPtr& picture) {
    current_.reset();
    label_ = label;
    show(picture);
}

void Screens::show(const stage::ClipPtr& picture) {
    pictures_->removeChildren();
    pictures_->add(picture);
}

}  // namespace vaultmere::core
