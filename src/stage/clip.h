// A node of the display tree: a pose, a timeline of states, and a sprite, a text or other clips inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/definition.h"

namespace vaultmere::stage {

inline constexpr int statesPerSecond = 30;

class Clip;
using ClipPtr = std::shared_ptr<Clip>;

/// Press, Tap and Release bubble from the touched clip up through its parents. Tap follows Release when the pointer is
/// lifted on the clip that it pressed. Over and Out go to each clip that the pointer enters or leaves. Move and Leave
/// (the pointer left the screen) concern no clip, and only the stage's root hears them; it also hears every Release.
enum class Touch { Press, Tap, Release, Over, Out, Move, Leave };

struct TouchEvent {
    Point position;  ///< On the stage.
    Clip& target;    ///< The innermost touchable clip under the pointer, or else the stage's root.
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    static ClipPtr make(std::shared_ptr<const Definition> definition);
    /// An empty holder for other clips.
    static ClipPtr group(std::string name = {});

    explicit Clip(std::shared_ptr<const Definition> definition);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    const Definition& definition() const { return *definition_; }
    const std::string& name() const { return name_; }
    const std::string& className() const { return definition_->className; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    /// Puts a clip in front of the other children, taking it from wherever it was.
    Clip& add(ClipPtr child);
    /// Takes this clip out of its parent, which destroys it unless it is held. Safe inside the clip's own handlers.
    void remove();
    void removeChildren();
    void bringToFront();
    /// True for this clip and everything inside it.
    bool holds(const Clip& other) const;

    /// "a/b" is the nearest `b` inside the nearest `a`, by name or class. Of equally near ones, one that is present
    /// wins.
    Clip* find(std::string_view path);
    /// As find, for a part that must exist; throws std::out_of_range if the art lacks it.
    Clip& at(std::string_view path);
    /// Visits this clip and everything inside it, present or not, parents first.
    void forEach(const std::function<void(Clip&)>& visit);

    // Pose and visibility.

    /// The pose that code gives it; key frames are added on top.
    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose);
    Point position() const { return pose_.position; }
    void setPosition(Point position);
    void setOpacity(float opacity);
    void setRotation(float degrees);
    void setGlow(bool glow);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Whether it exists in the current state of the timeline that it lies on.
    bool present() const;
    /// Visible and present, as all its parents are.
    bool shown() const;

    // The timeline. States count from 1; a number out of range means the nearest state.

    int state() const { return state_; }
    int lastState() const { return definition_->states; }
    bool playing() const { return playTo_ > state_; }
    /// Stops at a state. Key-framed parts glide there, if the art asks for that.
    void goTo(int state);
    /// Throws std::out_of_range if no state has that name.
    void goTo(std::string_view stateName);
    /// Stops at a state with no glide, to restore a look.
    void jumpTo(int state);
    /// Enters a state now and plays on, 30 states a second, to stop at the last. It plays while it is on the stage.
    void play(int from) { play(from, lastState()); }
    void play(int from, int to);
    void stop();

    // Text fields.

    void setText(Text text);
    void setNumber(long long number) { setText(std::to_string(number)); }
    /// What {0}, {1}, ... in the text stand for.
    void setValues(std::vector<std::string> values);
    /// Shows the texts in this clip in a language of their own; an empty locale follows the stage again.
    void setLocale(std::string locale);
    /// The text as it is drawn; empty for a clip that is no text field.
    std::string text() const;
    const std::string& locale() const;
    /// What a text field draws: its text in its box, set at one scale with the fields shown beside it in its parent
    /// that share its font, size and weight.
    platform::TextBlock textBlock() const;

    // Geometry.

    /// Its area if it has one, else the box around the art it shows, on the stage.
    Rect bounds() const { return matrixToStage().map(localBounds()); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    Point toStage(Point local) const { return matrixToStage().map(local); }
    Point fromStage(Point point) const { return matrixToStage().inverse().map(point); }
    /// Moves it so that its pivot lies on a point of the stage.
    void moveToStage(Point point);

    // Input. Handlers are attached through a Scope.

    /// While its input is off, touches pass through this clip and all that is inside it.
    void setInput(bool on) { input_ = on; }
    bool input() const { return input_; }
    /// While its children's input is off, a touch on one of them counts as a touch on this clip.
    void setChildrenInput(bool on) { childrenInput_ = on; }
    /// The innermost clip in this one that a touch at a point of the stage reaches.
    Clip* hit(Point point);

    /// For a layer of panels: a child that takes touches over the whole stage covers the children beneath it, which
    /// are then not drawn, so that of a stack of panels only the front one shows, over its own shade.
    void setStacking(bool on);

private:
    friend class Painter;
    friend class Pointer;
    friend class Scope;
    friend class Stage;

    /// Listens for a kind of touch or, with a state above 0, for the entry of that state.
    struct Handler {
        std::weak_ptr<const void> owner;
        Touch touch = Touch::Press;
        int state = 0;
        std::function<void(const TouchEvent&)> action;
    };

    void enter(int state);
    void fire(Touch touch, int state, const TouchEvent& event);
    void changed();
    void timelineChanged();
    Clip& root();
    const Clip* timeline() const;
    Pose poseAt(float playhead) const;
    /// In a right-to-left language, inside a clip that mirrors its children.
    bool mirrored() const;
    /// One of its own boxes, where it stands in its mirror image if it is mirrored.
    Rect facing(const Rect& box) const;
    Matrix matrixToParent() const;
    Matrix matrixToStage() const;
    Rect localBounds() const;
    Clip* hitFromParent(Point point);
    /// Shown, and holding a clip that takes touches over the whole stage.
    bool coversStage() const;
    Clip* findNearest(std::string_view name);

    std::shared_ptr<const Definition> definition_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    std::vector<std::shared_ptr<Handler>> handlers_;

    Pose pose_;
    bool visible_ = true;
    bool glow_ = false;
    bool input_ = true;
    bool childrenInput_ = true;
    bool stacking_ = false;
    bool pressed_ = false;

    int state_ = 1;
    int playFrom_ = 1;
    int playTo_ = 0;       ///< 0 unless it was last told to play.
    float playhead_ = 1;   ///< Where key frames are drawn: between states while it plays or glides.
    float movedFrom_ = 1;  ///< The playhead at the start of the current play or glide.
    bool moving_ = false;
    std::optional<Duration> movingSince_;  ///< Set by the stage when it first sees the movement.

    Text text_;
    std::vector<std::string> values_;
    std::string locale_;

    // Kept on the root, for the stage.
    bool needsDrawing_ = true;
    bool needsScan_ = true;
};

}  // namespace vaultmere::stage
