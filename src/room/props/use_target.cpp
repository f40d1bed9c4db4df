// A thing that opens when an item is dropped on it: the clip, or the part of it that the stage names `within`.
//
//     use: knife
//     use: {item: crowbar, kept: true}      the item is not used up
#include "room/families.h"

namespace vaultmere::room {
namespace {

class UseTargetSkin : public Skin {
public:
    UseTargetSkin(Prop& prop, int kind, bool kept) : Skin(prop), kind_(kind), kept_(kept), target_(prop.root()) {}

    std::vector<DropTarget> targets() const override { return {{kind_, &target_}}; }

    void receive(const DropTarget& /*target*/) override {
        prop_.pass();
        if (!kept_) prop_.world().useOne(kind_);
    }

private:
    int kind_;
    bool kept_;
    stage::Clip& target_;  ///< The clip, or the part of it that the stage names `within`.
};

}  // namespace

void readUseTarget(const StageSource& source) {
    const Row& row = source.row;
    source.takesNeeds();
    if (row.isMap()) row.allow({"item", "kept"});
    const int kind = source.reader.item(row.isMap() ? row["item"] : row);
    const bool kept = row.isMap() && row.says("kept");
    source.plan.usesUp = kept ? 0 : kind;
    source.skin<UseTargetSkin>(kind, kept);
}

}  // namespace vaultmere::room
