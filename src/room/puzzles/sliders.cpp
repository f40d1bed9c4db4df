// Knobs that are pulled along tracks into their zones. A track runs the long way of its area, across or up and down.
//
//     sliders:                         each placed knob stays in its zone, and sets a flag of its own; the flags
//       - {knob: v1, track: track1, zone: hitmc1, lamp: gg, sets: puzzlesolved17}     decide, so a knob placed on an
//                                                                                     earlier visit is back at its
//                                                                                     start, but still counts
//     sliders:
//       reveal:                        each knob springs back; reaching its zone shows its picture alone and sets
//         - {knob: v3, track: track3, zone: hitmc3, picture: ss3, sets: Clue21_saw}   a flag. It is never passed
//     sliders:
//       latch:                         each knob springs back; reaching its zone starts its lamp, which stays lit
//         - {knob: v1, track: track1, zone: hitmc1, lamp: ss1}                        for the visit; all lit pass
//
// A knob in the first form follows the pointer along its track, and stays where it is while the pointer is beyond an
// end. In the other two it keeps the point at which it was taken, and stops at the ends.
#include <algorithm>
#include <set>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr int lampLit = 2;
constexpr stage::Duration pauseAfterLatch{200};

enum class Mode { Place, Reveal, Latch };

struct Slider {
    std::string knob;
    std::string track;
    std::string zone;
    std::string lamp;  ///< Or the picture of a reveal.
    std::string flag;
};

class SlidersSkin : public Skin {
public:
    SlidersSkin(Prop& prop, Mode mode, std::vector<Slider> sliders, Condition allPlaced)
        : Skin(prop), mode_(mode), sliders_(std::move(sliders)), allPlaced_(std::move(allPlaced)) {}

    void arm() override {
        stage::Scope& touches = prop_.touches();
        for (const Slider& slider : sliders_) {
            touches.on(prop_.part(slider.knob), stage::Touch::Press,
                       [this, &slider](const stage::TouchEvent& event) { take(slider, event.position); });
        }
        stage::Clip& root = touches.stage().root();
        touches.on(root, stage::Touch::Move, [this](const stage::TouchEvent& event) { follow(event.position); });
        touches.on(root, stage::Touch::Release, [this] { release(); });
        touches.on(root, stage::Touch::Leave, [this] { release(); });
    }

private:
    void take(const Slider& slider, Point pointer) {
        held_ = &slider;
        stage::Clip& knob = prop_.part(slider.knob);
        knob.bringToFront();
        takenAt_ = knob.toStage({});
        grip_ = {takenAt_.x - pointer.x, takenAt_.y - pointer.y};
    }

    void follow(Point pointer) {
        if (held_ == nullptr) return;
        const Rect track = prop_.part(held_->track).bounds();
        const bool upright = track.height > track.width;
        stage::Clip& knob = prop_.part(held_->knob);
        Point at = knob.toStage({});
        if (mode_ == Mode::Place) {
            // A pointer beyond the track's ends leaves the knob where it is.
            const float along = upright ? pointer.y : pointer.x;
            if (along < (upright ? track.y : track.x) || along > (upright ? track.bottom() : track.right())) return;
            (upright ? at.y : at.x) = along;
        } else if (upright) {
            at.y = std::clamp(pointer.y + grip_.y, track.y, track.bottom());
        } else {
            at.x = std::clamp(pointer.x + grip_.x, track.x, track.right());
        }
        knob.moveToStage(at);
    }

    void release() {
        const Slider* slider = std::exchange(held_, nullptr);
        if (slider == nullptr) return;
        stage::Clip& knob = prop_.part(slider->knob);
        const bool reached = knob.overlaps(prop_.part(slider->zone));
        if (mode_ != Mode::Place) knob.moveToStage(takenAt_);
        if (!reached) return;
        switch (mode_) {
            case Mode::Place:
                knob.hide();
                prop_.part(slider->zone).setOpacity(1);
                prop_.part(slider->lamp).goTo(lampLit);
                prop_.world().data().set(slider->flag);
                if (allPlaced_.holds(prop_.world())) prop_.pass();
                break;
            case Mode::Reveal:
                for (const Slider& other : sliders_) prop_.part(other.lamp).setVisible(&other == slider);
                prop_.part(slider->lamp).play(lampLit);
                prop_.world().data().set(slider->flag);
                break;
            case Mode::Latch:
                prop_.part(slider->lamp).play(lampLit);
                lit_.insert(slider);
                if (lit_.size() == sliders_.size()) prop_.pass();
                break;
        }
    }

    Mode mode_;
    std::vector<Slider> sliders_;
    Condition allPlaced_;
    const Slider* held_ = nullptr;
    Point takenAt_;
    Point grip_;
    std::set<const Slider*> lit_;
};

Mode readMode(const Row& row) {
    if (!row.isMap()) return Mode::Place;
    row.allow({"reveal", "latch"});
    return row.oneOf({"reveal", "latch"}).key() == "reveal" ? Mode::Reveal : Mode::Latch;
}

}  // namespace

void readSliders(const StepSource& source) {
    const Mode mode = readMode(source.row);
    const Row list = mode == Mode::Place ? source.row : source.row.oneOf({"reveal", "latch"});
    std::vector<Slider> sliders;
    std::vector<std::string> flags;
    for (const Row& row : list.list()) {
        const char* shown = mode == Mode::Reveal ? "picture" : "lamp";
        if (mode == Mode::Latch) {
            row.allow({"knob", "track", "zone", shown});
        } else {
            row.allow({"knob", "track", "zone", shown, "sets"});
        }
        const auto part = [&](std::string_view key, int states = 1) {
            Reader::part(row[key], source.art, row[key].text(), states);
            return row[key].text();
        };
        const Rect track = Reader::part(row["track"], source.art, row["track"].text()).bounds();
        if (track.width == track.height) row["track"].fail("a track's area must be longer one way than the other");
        if (mode != Mode::Latch) flags.push_back(source.reader.flagToSet(row["sets"]));
        sliders.push_back({part("knob"), part("track"), part("zone"), part(shown, lampLit),
                           flags.empty() ? std::string() : flags.back()});
    }

    switch (mode) {
        case Mode::Place:
            source.plan.passed = Condition::allOf(flags);
            source.plan.holdsInput = true;
            break;
        case Mode::Reveal:
            if (!source.plan.sets.empty()) source.row.fail("a reveal is never passed: its knobs set their own flags");
            source.neverPassed();
            source.plan.marks = flags;
            break;
        case Mode::Latch:
            if (source.plan.sets.empty()) source.row.fail("a latch of sliders needs its stage to say what it sets");
            source.plan.pause = pauseAfterLatch;
            source.plan.holdsInput = true;
            break;
    }
    source.plan.solve = [sliders](stage::Clip& /*prop*/) {
        std::vector<Move> moves;
        moves.reserve(sliders.size());
        for (const Slider& slider : sliders) moves.push_back({slider.knob, slider.zone});
        return moves;
    };
    source.skin<SlidersSkin>(mode, sliders, source.plan.passed);
}

}  // namespace vaultmere::room
