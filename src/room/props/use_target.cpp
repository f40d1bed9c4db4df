// A thing that opens when an item is dropped on it: the clip, or the part of it that the stage names `within`.
//
//     use: knife
//     use: {item: crowbar, kept: true}      the item is not used up
//     use: {item: lens, everyTime: true}    it takes the item, and keeps it, whenever it rests
//
// A target that takes its item every time is never passed. Each drop sets the stage's flag and plays the clip on to
// the stage's last state, from which it comes back to rest and waits for the next.
#include "room/families.h"

namespace vaultmere::room {
namespace {

struct Use {
    int kind = 0;
    bool kept = false;
    bool everyTime = false;
    std::string flag;  ///< Set at each drop on a target that takes its item every time.
    int to = 1;
};

class UseTargetSkin : public Skin {
public:
    UseTargetSkin(Prop& prop, const Use& use)
        : Skin(prop), use_(use), target_(prop.root()), rest_(prop.clip().state()) {}

    void arm() override {
        if (!use_.everyTime) return;
        stage::Clip& clip = prop_.clip();
        prop_.touches().onState(clip, use_.to, [this, &clip] { clip.jumpTo(rest_); });
    }

    std::vector<DropTarget> targets() const override { return {{use_.kind, &target_}}; }

    /// One that takes its item every time waits while it plays.
    bool busy() const override { return use_.everyTime && prop_.clip().state() != rest_; }

    void receive(const DropTarget& /*target*/) override {
        if (use_.everyTime) {
            prop_.world().data().set(use_.flag);
            prop_.clip().play(rest_ + 1, use_.to);
            return;
        }
        prop_.pass();
        if (!use_.kept) prop_.world().useOne(use_.kind);
    }

private:
    Use use_;
    stage::Clip& target_;  ///< The clip, or the part of it that the stage names `within`.
    int rest_;             ///< The state in which the stage came up.
};

}  // namespace

void readUseTarget(const StepSource& source) {
    const Row& row = source.row;
    source.takesNeeds();
    if (row.isMap()) row.allow({"item", "kept", "everyTime"});
    Use use{source.reader.item(row.isMap() ? row["item"] : row)};
    if (row.isMap()) {
        if (!row.find("kept") && !row.find("everyTime")) row.fail("an item alone is written as it is: 'use: knife'");
        use.kept = row.says("kept");
        use.everyTime = row.says("everyTime");
        if (use.everyTime && row.find("kept")) row["kept"].fail("an item that is taken every time is always kept");
    }
    if (use.everyTime) {
        if (source.plan.to < 2) row.fail("a target that takes its item every time needs states to play");
        use.kept = true;
        use.flag = source.plan.sets;
        use.to = source.plan.to;
        source.neverPassed();
    }
    source.plan.usesUp = use.kept ? 0 : use.kind;
    source.skin<UseTargetSkin>(use);
}

}  // namespace vaultmere::room
