// A thing that opens when an item is dropped on it.
//
//     use: knife
//     use: {item: crowbar, kept: true}      the item is not used up
#include "room/families.h"

namespace vaultmere::room {
namespace {

class UseTargetSkin : public Skin {
public:
    UseTargetSkin(Prop& prop, int kind, bool kept) : Skin(prop), kind_(kind), kept_(kept) {}

    std::vector<DropTarget> targets() const override { return {{kind_, &prop_.clip()}}; }

    void receive(const DropTarget& /*target*/) override {
        prop_.pass();
        if (!kept_) prop_.world().useOne(kind_);
    }

private:
    int kind_;
    bool kept_;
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
