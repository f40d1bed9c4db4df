// A lock of wheels s1, s2, ..., each of which a tap turns one face on.
//
//     wheels: [3, 8, 2, 1, 4]                    the faces that open it
//     wheels: {targets: [3, 9], buttons: s}, stem: m
//
// The second form turns each wheel by a button of its own (s1 turns m1, ...), here with the wheels named by another
// stem. The lock opens 200 ms after the deciding turn, and the room takes no input meanwhile.
#include "room/puzzles/wheels.h"

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{200};

struct Parts {
    std::string wheels = "s";
    std::string buttons = "s";
};

class WheelsSkin : public Skin {
public:
    WheelsSkin(Prop& prop, Wheels rules, const Parts& parts)
        : Skin(prop),
          rules_(std::move(rules)),
          drums_(prop.parts(parts.wheels.c_str(), rules_.size())),
          buttons_(prop.parts(parts.buttons.c_str(), rules_.size())) {}

    void arm() override {
        for (std::size_t i = 0; i < drums_.size(); ++i) prop_.touches().onTap(*buttons_[i], [this, i] { turn(i); });
    }

private:
    void turn(std::size_t wheel) {
        prop_.world().play("but2");
        drums_[wheel]->goTo(rules_.turn(wheel));
        if (rules_.solved() && prop_.ready()) prop_.pass();
    }

    Wheels rules_;
    std::vector<stage::Clip*> drums_;
    std::vector<stage::Clip*> buttons_;
};

/// A wheel that was turned past its face stays at its end, as the tapping that the player sees would leave it.
std::vector<Move> turnWheels(const std::vector<int>& targets, const Parts& parts, stage::Clip& prop) {
    std::vector<Move> moves;
    for (std::size_t wheel = 1; wheel <= targets.size(); ++wheel) {
        const stage::Clip& drum = prop.at(numbered(parts.wheels.c_str(), wheel));
        const int target = targets[wheel - 1];
        const int taps = drum.state() <= target ? target - drum.state() : drum.lastState();
        moves.insert(moves.end(), static_cast<std::size_t>(taps), Move{numbered(parts.buttons.c_str(), wheel)});
    }
    return moves;
}

}  // namespace

void readWheels(const StepSource& source) {
    const Row& row = source.row;
    Parts parts;
    parts.wheels = parts.buttons = source.stem();
    Row targets = row;
    // Wheels that are their own buttons are written as a list of their faces alone.
    if (row.isMap()) {
        row.allow({"targets", "buttons"});
        targets = row["targets"];
        parts.buttons = row["buttons"].text();
        if (parts.buttons == parts.wheels) row["buttons"].fail("the wheels are their own buttons: list their faces");
    }
    std::vector<Wheels::Wheel> wheels;
    std::vector<int> faces;
    for (const int target : targets.numbers()) {
        const std::size_t number = wheels.size() + 1;
        wheels.push_back({source.part(numbered(parts.wheels.c_str(), number), target).lastState(), target});
        if (parts.buttons != parts.wheels) source.part(numbered(parts.buttons.c_str(), number));
        faces.push_back(target);
    }
    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    source.takesNeeds();
    source.plan.solve = [faces, parts](stage::Clip& prop) { return turnWheels(faces, parts, prop); };
    source.skin<WheelsSkin>(Wheels(wheels), parts);
}

}  // namespace vaultmere::room
