// The shell's named states, and the picture that each shows: the steps of the start-up chain, then the screens of play.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "stage/stage.h"

namespace vaultmere::core {

/// The screens of play, which follow the start-up chain.
enum class Screen { Title, LevelSelect, GamePage };

class Screens {
public:
    explicit Screens(stage::Stage& stage);

    /// Gives a screen its picture, which several may share, and the actions that run each time it is entered.
    void define(Screen screen, const stage::ClipPtr& picture, std::function<void()> enter);
    void goTo(Screen screen);
    /// For the start-up chain, which comes before every screen: shows a step's picture under the step's label.
    void showStep(std::string_view label, const stage::ClipPtr& picture);

    bool showing(Screen screen) const { return current_ == screen; }
    /// Whether the start-up chain has ended.
    bool startedUp() const { return current_.has_value(); }
    /// Empty for the two steps of the chain that have none.
    std::string_view label() const { return label_; }

    /// The layer over the screens.
    stage::Clip& panels() { return *panels_; }

private:
    struct State {
        stage::ClipPtr picture;
        std::function<void()> enter;
    };

    void show(const stage::ClipPtr& picture);

    stage::ClipPtr pictures_ = stage::Clip::group();
    stage::ClipPtr panels_ = stage::Clip::group();
    std::map<Screen, State> states_;
    std::optional<Screen> current_;
    std::string_view label_;
};

}  // namespace vaultmere::core
