// A lock of wheels s1, s2, ..., each of which a tap turns one face on.
//
//     wheels: [3, 8, 2, 1, 4]      the faces that open it
#include "room/puzzles/wheels.h"

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{200};

class WheelsSkin : public Skin {
public:
    WheelsSkin(Prop& prop, Wheels rules)
        : Skin(prop), rules_(std::move(rules)), drums_(prop.parts("s", rules_.size())) {}

    void arm() override {
        for (std::size_t i = 0; i < drums_.size(); ++i) prop_.touches().onTap(*drums_[i], [this, i] { turn(i); });
    }

private:
    void turn(std::size_t wheel) {
        prop_.world().play("but2");
        drums_[wheel]->goTo(rules_.turn(wheel));
        if (rules_.solved() && prop_.ready()) prop_.pass();
    }

    Wheels rules_;
    std::vector<stage::Clip*> drums_;
};

}  // namespace

void readWheels(const StageSource& source) {
    std::vector<Wheels::Wheel> wheels;
    for (const int target : source.row.numbers()) {
        wheels.push_back({source.part(numbered("s", wheels.size() + 1), target).lastState(), target});
    }
    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    source.skin<WheelsSkin>(Wheels(wheels));
}

}  // namespace vaultmere::room
