/*
 * Keeps the display tree and answers where its clips are, what they show and what a touch reaches.
 * Parents own their children through shared pointers, and children point back with a plain
 * pointer. Changes of look end in changed(), which marks the root for drawing if the clip is
 * shown, while changes of tree or movement also mark it for a scan. goTo(), jumpTo() and play()
 * all pass through enter(), which runs the state's handlers. Presence, bounds and hits follow
 * state_, while key frames are drawn at playhead_, which may lag behind it.
 */
#include "stage/clip.h"

#include <algorithm>
#include <stdexcept>

namespace vaultmere::stage {

ClipPtr Clip::make(std::shared_ptr<const Definition> definition) {
    return std::make_shared<Clip>(std::move(definition));
}

ClipPtr Clip::group(std::string name) {
    auto definition = std::make_shared<Definition>();
    definition->name = std::move(name);
    return make(std::move(definition));
}

Clip::Clip(std::shared_ptr<const Definition> definition)
    : definition_(std::move(definition)),
      name_(definition_->name),
      pose_(definition_->pose),
      visible_(!definition_->hidden) {
    if (definition_->text) text_ = definition_->text->text;
    children_.reserve(definition_->children.size());
    for (const auto& child : definition_->children) children_.emplace_back(make(child))->parent_ = this;
}

Clip::~Clip() {
    // A child may outlive this clip if it is held elsewhere, so its back pointer must not be left
    // dangling.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Clip& Clip::add(ClipPtr child) {
    // Taken out first, so that a clip is never in two lists of children. Adding a clip to the
    // parent it already has therefore moves it to the front.
    child->remove();
    child->parent_ = this;
    Clip& added = *children_.emplace_back(std::move(child));
    added.changed();
    timelineChanged();
    return added;
}

void Clip::remove() {
    if (parent_ == nullptr) return;
    // Both marks are made while the parent link still stands. Afterwards root() would be this clip
    // itself, and the tree it left would not be redrawn or scanned.
    changed();
    timelineChanged();
    // Keeps the clip alive to the end of the call, as the parent's list may hold its last other
    // owner.
    const ClipPtr self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Clip::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Clip::bringToFront() {
    if (parent_ != nullptr && parent_->children_.back().get() != this) parent_->add(shared_from_this());
}

bool Clip::holds(const Clip& other) const {
    for (const Clip* clip = &other; clip != nullptr; clip = clip->parent_) {
        if (clip == this) return true;
    }
    return false;
}

// Searches level by level, starting with the children, so this clip itself never matches. A
// present match is returned at once, an absent one only when its whole level has no present match.
// An absent clip still wins over a present one deeper down.
Clip* Clip::findNearest(std::string_view name) {
    std::vector<Clip*> level{this};
    while (!level.empty()) {
        std::vector<Clip*> below;
        Clip* absent = nullptr;
        for (const Clip* clip : level) {
            for (const auto& child : clip->children_) {
                below.push_back(child.get());
                if (child->name_ != name && child->className() != name) continue;
                if (child->present()) return child.get();
                if (absent == nullptr) absent = child.get();
            }
        }
        if (absent != nullptr) return absent;
        level = std::move(below);
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) {
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    // An empty part finds nothing, so "", "/a" and "a/" all give null. There is no way back
    // either: if the nearest "a" has no "b" inside it, a farther "a" is not tried.
    Clip* found = first.empty() ? nullptr : findNearest(first);
    return found != nullptr && slash != std::string_view::npos ? found->find(path.substr(slash + 1)) : found;
}

Clip& Clip::at(std::string_view path) {
    if (Clip* found = find(path)) return *found;
    throw std::out_of_range("no clip '" + std::string(path) + "' in '" + (name_.empty() ? className() : name_) + "'");
}

void Clip::forEach(const std::function<void(Clip&)>& visit) {
    visit(*this);
    // Goes over a copy that holds the children, so that the visitor may add or remove clips
    // without upsetting the loop.
    for (const auto& child : std::vector(children_)) child->forEach(visit);
}

void Clip::setPose(const Pose& pose) {
    if (std::exchange(pose_, pose) != pose) changed();
}

void Clip::setPosition(Point position) {
    if (std::exchange(pose_.position, position) != position) changed();
}

void Clip::setOpacity(float opacity) {
    if (std::exchange(pose_.opacity, opacity) != opacity) changed();
}

void Clip::setRotation(float degrees) {
    if (std::exchange(pose_.rotation, degrees) != degrees) changed();
}

void Clip::setGlow(bool glow) {
    if (std::exchange(glow_, glow) != glow) changed();
}

void Clip::setVisible(bool visible) {
    // The parent is marked instead of this clip, because changed() ignores a clip that is not
    // shown, and one just hidden no longer is.
    if (std::exchange(visible_, visible) != visible && parent_ != nullptr) parent_->changed();
}

// The nearest parent with more than one state, or null. A clip in a plain group inside a panel of
// five states thus follows the panel.
const Clip* Clip::timeline() const {
    const Clip* clip = parent_;
    while (clip != nullptr && clip->lastState() == 1) clip = clip->parent_;
    return clip;
}

bool Clip::present() const {
    const auto& ranges = definition_->presence;
    if (ranges.empty()) return true;
    const Clip* owner = timeline();
    // With no timeline around it the state counts as 1, so a clip with a presence of 2 to 4 is
    // then absent.
    const int state = owner != nullptr ? owner->state_ : 1;
    return std::any_of(ranges.begin(), ranges.end(),
                       [state](StateRange range) { return state >= range.first && state <= range.last; });
}

bool Clip::shown() const {
    return visible_ && present() && (parent_ == nullptr || parent_->shown());
}

void Clip::goTo(int state) {
    const int target = std::clamp(state, 1, lastState());
    // Going to the state it is already in also ends any play or glide, puts the playhead on that
    // state and runs its handlers again.
    if (definition_->glide == Duration::zero() || target == state_) return jumpTo(target);
    playTo_ = 0;
    // The glide starts from where the parts are drawn now, so that a change of direction half-way
    // causes no jump.
    movedFrom_ = playhead_;
    moving_ = true;
    movingSince_.reset();
    timelineChanged();
    // Entered last, because a handler of the state may call goTo() or play() on this clip, and
    // what that sets must not be overwritten here.
    enter(target);
}

void Clip::goTo(std::string_view stateName) {
    const auto& names = definition_->stateNames;
    const auto found = std::find(names.begin(), names.end(), stateName);
    if (found == names.end()) throw std::out_of_range("no state '" + std::string(stateName) + "' in '" + name_ + "'");
    goTo(static_cast<int>(found - names.begin()) + 1);
}

void Clip::jumpTo(int state) {
    const int target = std::clamp(state, 1, lastState());
    playTo_ = 0;
    moving_ = false;
    if (std::exchange(playhead_, static_cast<float>(target)) != static_cast<float>(target)) changed();
    enter(target);
}

void Clip::play(int from, int to) {
    const int first = std::clamp(from, 1, lastState());
    // An end before the start becomes the start: with ten states, play(7, 3) enters 7 and
    // playing() is false.
    playTo_ = std::clamp(to, first, lastState());
    movedFrom_ = definition_->glide == Duration::zero() ? static_cast<float>(first) : playhead_;
    playhead_ = movedFrom_;
    playFrom_ = first;
    moving_ = true;
    movingSince_.reset();
    timelineChanged();
    changed();
    enter(first);
}

void Clip::stop() {
    playTo_ = 0;
    moving_ = false;
    // The playhead may lie between states, so it is put back on the current one. No state is
    // entered, and no handlers run.
    playhead_ = static_cast<float>(state_);
    changed();
}

void Clip::enter(int state) {
    if (std::exchange(state_, state) != state) changed();
    // State handlers share the list with touch handlers. They are fired as Press with a state from
    // 1 up, while real touches carry state 0. They also run when the state entered is the current
    // one.
    if (!handlers_.empty()) fire(Touch::Press, state, {{}, *this});
}

void Clip::fire(Touch touch, int state, const TouchEvent& event) {
    // A handler may remove this clip, or attach and detach handlers; a detached one loses its owner.
    const ClipPtr self = shared_from_this();
    for (const auto& handler : std::vector(handlers_)) {
        if (handler->touch == touch && handler->state == state && !handler->owner.expired()) handler->action(event);
    }
}

void Clip::setText(Text text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void Clip::setValues(std::vector<std::string> values) {
    if (values_ == values) return;
    values_ = std::move(values);
    changed();
}

void Clip::setLocale(std::string locale) {
    locale_ = std::move(locale);
    changed();
}

const std::string& Clip::locale() const {
    return locale_.empty() && parent_ != nullptr ? parent_->locale() : locale_;
}

platform::TextBlock Clip::textBlock() const {
    const auto& field = definition_->text;
    if (!field) return {};
    platform::TextBlock block{text(), locale(), field->style, facing(field->box)};
    if (parent_ == nullptr || block.text.empty()) return block;
    for (const auto& sibling : parent_->children_) {
        const auto& other = sibling->definition_->text;
        if (sibling.get() == this || !other || !other->sharesScaleWith(*field) || !sibling->visible_ ||
            !sibling->present()) {
            continue;
        }
        std::string words = sibling->text();
        if (!words.empty()) block.partners.push_back({std::move(words), sibling->locale(), other->style, other->box});
    }
    return block;
}

std::string Clip::text() const {
    std::string text = text_.in(locale());
    // With the values 3 and 8, "{0} of {1}" becomes "3 of 8". A value whose mark is not in the
    // text is passed over.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values_[i]);
    }
    return text;
}

Clip& Clip::root() {
    return parent_ != nullptr ? parent_->root() : *this;
}

void Clip::changed() {
    if (shown()) root().needsDrawing_ = true;
}

void Clip::timelineChanged() {
    root().needsScan_ = true;
}

Pose Clip::poseAt(float playhead) const {
    Pose pose = definition_->keys.empty() ? pose_ : pose_.offsetBy(offsetAt(definition_->keys, playhead));
    // Turned round after the key frames are added, so that their sideways movement is mirrored
    // along with the resting place.
    if (mirrored()) pose.position.x = -pose.position.x;
    return pose;
}

bool Clip::mirrored() const {
    return parent_ != nullptr && parent_->definition_->mirrors && platform::rightToLeft(locale());
}

Rect Clip::facing(const Rect& box) const {
    // A box from 10 to 40 becomes one from -40 to -10: the right edge, negated, is the new left
    // edge.
    return mirrored() ? Rect{-box.right(), box.y, box.width, box.height} : box;
}

// Touches and overlaps go by the state, not by a glide that is still on its way there.
Matrix Clip::matrixToParent() const {
    // Without key frames the playhead makes no difference to the pose, so the search for a
    // timeline is left out.
    const Clip* owner = definition_->keys.empty() ? nullptr : timeline();
    return poseAt(owner != nullptr ? static_cast<float>(owner->state_) : 1).matrix();
}

Matrix Clip::matrixToStage() const {
    return parent_ != nullptr ? parent_->matrixToStage() * matrixToParent() : matrixToParent();
}

Rect Clip::localBounds() const {
    // An area stands alone: art, children and mask then have no say in the bounds.
    if (definition_->area) return facing(*definition_->area);
    Rect box;
    if (definition_->sprite) box = facing(definition_->sprite->box);
    if (definition_->text) box = box.united(facing(definition_->text->box));
    for (const auto& child : children_) {
        if (child->visible_ && child->present()) box = box.united(child->matrixToParent().map(child->localBounds()));
    }
    return definition_->mask ? box.intersected(facing(*definition_->mask)) : box;
}

void Clip::moveToStage(Point point) {
    setPosition(parent_ != nullptr ? parent_->fromStage(point) : point);
}

void Clip::setStacking(bool on) {
    stacking_ = on;
    changed();
}

bool Clip::coversStage() const {
    if (!visible_ || !present()) return false;
    const Matrix matrix = matrixToParent();
    return std::any_of(children_.begin(), children_.end(), [&](const ClipPtr& child) {
        if (!child->visible_ || !child->present() || !child->definition_->touchable || !child->input_) return false;
        // Measured in the coordinates of this clip's parent but compared with the stage's area, so
        // the stacking layer has to lie on the stage unmoved and unscaled. Only direct children
        // are looked at.
        const Rect area = matrix.map(child->matrixToParent().map(child->localBounds()));
        return area.x <= designArea.x && area.y <= designArea.y && area.right() >= designArea.right() &&
               area.bottom() >= designArea.bottom();
    });
}

Clip* Clip::hit(Point point) {
    return hitFromParent(parent_ != nullptr ? parent_->fromStage(point) : point);
}

// Takes the point in the parent's coordinates. Children are tried from front to back and before
// the clip itself, so the innermost clip in front wins.
Clip* Clip::hitFromParent(Point point) {
    if (!input_ || !visible_ || (children_.empty() && !definition_->touchable) || !present()) return nullptr;
    const Matrix matrix = matrixToParent();
    // A flat matrix cannot be inverted, and a clip with no extent has nothing to touch.
    if (matrix.flat()) return nullptr;
    const Point local = matrix.inverse().map(point);
    // The mask also cuts off touches on children that reach beyond it.
    if (definition_->mask && !facing(*definition_->mask).contains(local)) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // With the children's input off, this clip takes the touch even if it is not touchable
        // itself.
        if (Clip* found = (*child)->hitFromParent(local)) return childrenInput_ ? found : this;
    }
    return definition_->touchable && localBounds().contains(local) ? this : nullptr;
}

}  // namespace vaultmere::stage
