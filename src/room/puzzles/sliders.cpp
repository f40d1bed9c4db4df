// Knobs that are pulled along level tracks into their zones. Each sets a flag of its own, and the flags decide: a knob
// placed on an earlier visit is back at its start, but still counts.
//
//     sliders:
//       - {knob: v1, track: track1, zone: hitmc1, lamp: gg, sets: puzzlesolved17}
#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr int lampLit = 2;

struct Slider {
    std::string knob;
    std::string track;
    std::string zone;
    std::string lamp;
    std::string flag;
};

class SlidersSkin : public Skin {
public:
    SlidersSkin(Prop& prop, std::vector<Slider> sliders, Condition allPlaced)
        : Skin(prop), sliders_(std::move(sliders)), allPlaced_(std::move(allPlaced)) {}

    void arm() override {
        stage::Scope& touches = prop_.touches();
        for (const Slider& slider : sliders_) {
            touches.onPress(prop_.part(slider.knob), [this, &slider] {
                held_ = &slider;
                prop_.part(slider.knob).bringToFront();
            });
        }
        stage::Clip& root = touches.stage().root();
        touches.on(root, stage::Touch::Move, [this](const stage::TouchEvent& event) { follow(event.position.x); });
        touches.on(root, stage::Touch::Release, [this] { release(); });
        touches.on(root, stage::Touch::Leave, [this] { release(); });
    }

private:
    /// A pointer beyond the track's ends leaves the knob where it is.
    void follow(float x) {
        if (held_ == nullptr) return;
        const Rect track = prop_.part(held_->track).bounds();
        stage::Clip& knob = prop_.part(held_->knob);
        if (x >= track.x && x <= track.right()) knob.moveToStage({x, knob.toStage({}).y});
    }

    void release() {
        const Slider* slider = std::exchange(held_, nullptr);
        if (slider == nullptr || !prop_.part(slider->knob).overlaps(prop_.part(slider->zone))) return;
        prop_.part(slider->knob).hide();
        prop_.part(slider->zone).setOpacity(1);
        prop_.part(slider->lamp).goTo(lampLit);
        prop_.world().data().set(slider->flag);
        if (allPlaced_.holds(prop_.world())) prop_.pass();
    }

    std::vector<Slider> sliders_;
    Condition allPlaced_;
    const Slider* held_ = nullptr;
};

}  // namespace

void readSliders(const StageSource& source) {
    std::vector<Slider> sliders;
    std::vector<std::string> flags;
    for (const Row& row : source.row.list()) {
        row.allow({"knob", "track", "zone", "lamp", "sets"});
        const auto part = [&](std::string_view key, int states = 1) {
            Reader::part(row[key], source.art, row[key].text(), states);
            return row[key].text();
        };
        flags.push_back(source.reader.flagToSet(row["sets"]));
        sliders.push_back({part("knob"), part("track"), part("zone"), part("lamp", lampLit), flags.back()});
    }
    source.plan.passed = Condition::allOf(flags);
    source.plan.holdsInput = true;
    source.skin<SlidersSkin>(sliders, source.plan.passed);
}

}  // namespace vaultmere::room
