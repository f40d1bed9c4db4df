#include "core/screens.h"

namespace vaultmere::core {

Screens::Screens(stage::Stage& stage) {
    stage.content().add(pictures_);
    stage.content().add(panels_);
}

void Screens::define(Screen screen, const stage::ClipPtr& picture, std::function<void()> enter) {
    states_[screen] = {picture, std::move(enter)};
}

void Screens::goTo(Screen screen) {
    const State& state = states_.at(screen);
    current_ = screen;
    pictures_->removeChildren();
    pictures_->add(state.picture);
    state.enter();
}

std::string_view Screens::label() const {
    switch (current_) {
        case Screen::Declaration: return "declaration";
        case Screen::Ganalytics: return "ganalytics";
        case Screen::Admob: return "admob";
        case Screen::Promote: return "promote";
        case Screen::Coremob: return "coremob";
        case Screen::Native: return "native";
        case Screen::Title: return "title1";
        case Screen::LevelSelect: return "gameselection";
        case Screen::GamePage: return "game page";
        case Screen::Logo:
        case Screen::Step3: break;
    }
    return "";
}

}  // namespace vaultmere::core
