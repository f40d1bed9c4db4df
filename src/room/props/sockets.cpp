// Sockets s1, s2, ... that each take one unit of an item, in any order. The stage is passed when all are filled.
//
//     sockets: {item: cog, flags: obj_hit6..10}
//     sockets: {mirror: obj_hit15..19}            only shows sockets that are filled in another view
#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr int noItem = 0;

class SocketsSkin : public Skin {
public:
    SocketsSkin(Prop& prop, int kind, std::vector<std::string> flags)
        : Skin(prop), kind_(kind), flags_(std::move(flags)), sockets_(prop.parts("s", flags_.size())) {
        for (std::size_t i = 0; i < sockets_.size(); ++i) {
            if (filled(i)) sockets_[i]->jumpTo(sockets_[i]->lastState());
        }
    }

    std::vector<DropTarget> targets() const override {
        std::vector<DropTarget> empty;
        for (std::size_t i = 0; kind_ != noItem && i < sockets_.size(); ++i) {
            if (!filled(i)) empty.push_back({kind_, sockets_[i]});
        }
        return empty;
    }

    void receive(stage::Clip& target) override {
        for (std::size_t i = 0; i < sockets_.size(); ++i) {
            if (sockets_[i] == &target) prop_.world().data().set(flags_[i]);
        }
        prop_.world().useOne(kind_);
        target.play(2);
        if (targets().empty()) prop_.pass();
    }

private:
    bool filled(std::size_t socket) const { return prop_.world().flag(flags_[socket]); }

    int kind_;
    std::vector<std::string> flags_;
    std::vector<stage::Clip*> sockets_;
};

}  // namespace

void readSockets(const StageSource& source) {
    const Row& row = source.row;
    const auto mirror = row.find("mirror");
    row.allow(mirror ? Row::Keys{"mirror"} : Row::Keys{"item", "flags"});
    const auto flags = mirror ? source.reader.flagsToRead(*mirror) : source.reader.flagsToSet(row["flags"]);
    for (std::size_t number = 1; number <= flags.size(); ++number) source.part(numbered("s", number), 2);
    source.plan.passed = Condition::allOf(flags);
    source.plan.usesUp = mirror ? noItem : source.reader.item(row["item"]);
    source.skin<SocketsSkin>(source.plan.usesUp, flags);
}

}  // namespace vaultmere::room
