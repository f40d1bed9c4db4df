// A locked door or crate that rattles at a tap on its part `mc`, and opens when an item is dropped on it, even in the
// middle of a rattle. A rattle plays a run of states and comes back to the first; the opening starts after the run.
//
//     rattle: {item: key, shakes: 2..28, tapSets: open5}
//     rattle: {item: crowbar, kept: true, shakes: 2..28, tapSets: open16, clearsHints: true, onPress: true}
//
// `tapSets` is set at every tap. `clearsHints` takes the hint overlays away at a tap, and `onPress` answers the finger
// going down rather than a whole tap.
#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr const char* handle = "mc";

struct Rattle {
    int kind = 0;
    bool kept = false;
    int first = 2;
    int last = 2;
    std::string flag;
    bool clearsHints = false;
    bool onPress = false;
};

class RattleSkin : public Skin {
public:
    RattleSkin(Prop& prop, const Rattle& rattle) : Skin(prop), rattle_(rattle) {}

    void arm() override {
        stage::Clip& clip = prop_.clip();
        auto shake = [this, &clip] {
            if (clip.state() != 1) return;
            if (rattle_.clearsHints) prop_.world().clearHints();
            prop_.world().play("draw");
            prop_.world().data().set(rattle_.flag);
            clip.play(rattle_.first, rattle_.last);
        };
        stage::Clip& mc = prop_.part(handle);
        rattle_.onPress ? prop_.touches().onPress(mc, shake) : prop_.touches().onTap(mc, shake);
        prop_.touches().onState(clip, rattle_.last, [&clip] { clip.jumpTo(1); });
    }

    std::vector<DropTarget> targets() const override { return {{rattle_.kind, &prop_.clip()}}; }

    void receive(const DropTarget& /*target*/) override {
        prop_.pass();
        if (!rattle_.kept) prop_.world().useOne(rattle_.kind);
    }

private:
    Rattle rattle_;
};

}  // namespace

void readRattle(const StepSource& source) {
    const Row& row = source.row;
    source.takesNeeds();
    row.allow({"item", "kept", "shakes", "tapSets", "clearsHints", "onPress"});
    Rattle rattle{source.reader.item(row["item"]), row.says("kept")};
    const std::vector<int> shakes = row["shakes"].numbers(source.art.lastState());
    rattle.first = shakes.front();
    rattle.last = shakes.back();
    if (rattle.first < 2 || rattle.last <= rattle.first || rattle.last >= source.plan.to) {
        row["shakes"].fail("expected a run of states, such as 2..28, after the first and before the opening");
    }
    rattle.flag = source.reader.flagToSet(row["tapSets"]);
    rattle.clearsHints = row.says("clearsHints");
    rattle.onPress = row.says("onPress");
    source.part(handle);
    source.plan.from = rattle.last + 1;
    source.plan.usesUp = rattle.kept ? 0 : rattle.kind;
    source.skin<RattleSkin>(rattle);
}

}  // namespace vaultmere::room
