// The shell's named states, and the screen that each shows.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "stage/stage.h"

namespace vaultmere::core {

/// 1 to 8 are the steps of the start-up chain; the rest are the screens of play.
enum class Screen {
    Logo = 1,
    Declaration,
    Step3,
    Ganalytics,
    Admob,
    Promote,
    Coremob,
    Native,
    Title = 10,
    LevelSelect,
    GamePage,
};

class Screens {
public:
    explicit Screens(stage::Stage& stage);

    /// Gives a state its picture, which several may share, and the actions that run each time it is entered.
    void define(Screen screen, const stage::ClipPtr& picture, std::function<void()> enter);
    void goTo(Screen screen);

    Screen current() const { return current_; }
    bool showing(Screen screen) const { return current_ == screen; }
    bool startedUp() const { return current_ >= Screen::Title; }
    /// Empty for the two states that have none.
    std::string_view label() const;

    /// The layer over the screens.
    stage::Clip& panels() { return *panels_; }

private:
    struct State {
        stage::ClipPtr picture;
        std::function<void()> enter;
    };

    stage::ClipPtr pictures_ = stage::Clip::group();
    stage::ClipPtr panels_ = stage::Clip::group();
    std::map<Screen, State> states_;
    Screen current_ = Screen::Logo;
};

}  // namespace vaultmere::core
