// The unchanging description of a clip, from which any number of clips are made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stage/pose.h"
#include "stage/text.h"

namespace vaultmere::stage {

struct StateRange {
    int first = 1;
    int last = 1;
};

struct Sprite {
    std::shared_ptr<const platform::Image> image;
    Rect box;
};

struct TextField {
    Text text;
    platform::TextStyle style;
    Rect box;

    /// Fields side by side in one clip that are set at one scale: those of one type, whatever their colours.
    bool sharesScaleWith(const TextField& other) const {
        return style.font == other.style.font && style.size == other.style.size && style.bold == other.style.bold;
    }
};

/// Boxes and children are in the clip's own coordinates, whose origin is its pivot.
struct Definition {
    std::string name;
    std::string className;

    // Its place in its parent. `presence` and `keys` follow the states of the nearest clip around it that has states.
    Pose pose;
    std::vector<StateRange> presence;  ///< Empty: present in every state.
    std::vector<KeyFrame> keys;
    bool hidden = false;
    std::string when;  ///< A condition for being shown; the stage only carries it for whoever hosts the clip.

    // Its own timeline.
    int states = 1;
    std::vector<std::string> stateNames;  ///< Empty, or one for each state.
    Duration glide{0};                    ///< How long its key-framed parts take to follow a change of state.
    bool loops = false;

    /// In a language written from right to left its children stand in mirror image about its pivot, so that a row
    /// such as a tick box and its label, or No and Yes, runs in the reading order. Each child is still drawn as it is.
    bool mirrors = false;

    std::optional<Rect> area;  ///< Its bounds, where they are not simply those of its art.
    std::optional<Rect> mask;
    bool touchable = false;  ///< Takes touches within its bounds.
    bool button = false;     ///< Looks pressed while it is held.

    std::optional<Sprite> sprite;
    std::optional<TextField> text;
    std::vector<std::shared_ptr<const Definition>> children;  ///< From back to front.
};

}  // namespace vaultmere::stage
