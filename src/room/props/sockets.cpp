// Sockets s1, s2, ... that each take one unit of an item, in any order. The stage is passed when all are filled.
//
//     sockets: {item: cog, flags: obj_hit6..10}
//     sockets: {items: [ruby, leaf], flags: obj_hit20..21}       each socket takes an item of its own
//     sockets: {item: coin, flags: obj_hit6..9, anywhere: true}  a drop anywhere on the group fills the first empty one
//     sockets: {mirror: obj_hit15..19}            only shows sockets that are filled in another view
//     sockets: {item: diamond, flags: obj_hit13..16, replays: true}
//                                                 a spare unit dropped on the full group plays its opening again, and
//                                                 is kept
#include <algorithm>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr int noItem = 0;

struct Socket {
    int kind;
    std::string flag;
    stage::Clip* clip = nullptr;
};

class SocketsSkin : public Skin {
public:
    SocketsSkin(Prop& prop, std::vector<Socket> sockets, const std::string& stem, bool anywhere)
        : Skin(prop), sockets_(std::move(sockets)), anywhere_(anywhere) {
        const auto clips = prop.parts(stem, sockets_.size());
        for (std::size_t i = 0; i < sockets_.size(); ++i) {
            sockets_[i].clip = clips[i];
            if (filled(sockets_[i])) clips[i]->jumpTo(clips[i]->lastState());
        }
        group_ = &prop.root();
    }

    /// A socket waits under its own place, or, with `anywhere`, the group waits once for each item that it takes.
    std::vector<DropTarget> targets() const override {
        std::vector<DropTarget> empty;
        for (const Socket& socket : sockets_) {
            if (socket.kind == noItem || filled(socket)) continue;
            const DropTarget target{socket.kind, anywhere_ ? group_ : socket.clip};
            const auto same = [&](const DropTarget& other) { return other.kind == target.kind; };
            if (!anywhere_ || std::none_of(empty.begin(), empty.end(), same)) empty.push_back(target);
        }
        return empty;
    }

    void receive(const DropTarget& target) override {
        const auto taker = std::find_if(sockets_.begin(), sockets_.end(), [&](const Socket& socket) {
            return !filled(socket) && socket.kind == target.kind && (anywhere_ || socket.clip == target.clip);
        });
        prop_.world().data().set(taker->flag);
        prop_.world().useOne(target.kind);
        taker->clip->play(2);
        if (targets().empty()) prop_.pass();
    }

private:
    bool filled(const Socket& socket) const { return prop_.world().flag(socket.flag); }

    std::vector<Socket> sockets_;
    bool anywhere_;
    stage::Clip* group_ = nullptr;
};

std::vector<int> kindsOf(const StepSource& source, std::size_t sockets) {
    const Row& row = source.row;
    if (const auto one = row.find("item")) {
        if (row.find("items")) row.fail("expected 'item' or 'items', not both");
        return std::vector(sockets, source.reader.item(*one));
    }
    std::vector<int> kinds;
    for (const Row& item : row["items"].list()) kinds.push_back(source.reader.item(item));
    if (kinds.size() != sockets) row["items"].fail("expected an item for each socket");
    if (std::all_of(kinds.begin(), kinds.end(), [&](int kind) { return kind == kinds.front(); })) {
        row["items"].fail("sockets that all take one item say 'item'");
    }
    return kinds;
}

}  // namespace

void readSockets(const StepSource& source) {
    const Row& row = source.row;
    const auto mirror = row.find("mirror");
    row.allow(mirror ? Row::Keys{"mirror"} : Row::Keys{"item", "items", "flags", "anywhere", "replays"});
    const auto flags = mirror ? source.reader.flagsToRead(*mirror) : source.reader.flagsToSet(row["flags"]);
    const std::string stem = source.stem();
    for (std::size_t number = 1; number <= flags.size(); ++number) source.part(numbered(stem, number), 2);
    const std::vector<int> kinds = mirror ? std::vector(flags.size(), noItem) : kindsOf(source, flags.size());
    if (!mirror) source.takesNeeds();

    std::vector<Socket> sockets;
    for (std::size_t i = 0; i < flags.size(); ++i) sockets.push_back({kinds[i], flags[i]});
    source.plan.passed = Condition::allOf(flags);
    // The explorer counts the units that the filled sockets took, by the kind of each.
    const bool oneKind = std::all_of(kinds.begin(), kinds.end(), [&](int kind) { return kind == kinds.front(); });
    source.plan.usesUp = oneKind ? kinds.front() : noItem;
    if (!oneKind) {
        for (std::size_t i = 0; i < flags.size(); ++i) source.plan.usesUpEach[flags[i]] = kinds[i];
    }
    if (row.says("replays")) {
        if (!oneKind) row["replays"].fail("only sockets that all take one item can replay for a spare unit");
        source.plan.replaysFor = kinds.front();
    }
    source.skin<SocketsSkin>(sockets, stem, row.says("anywhere"));
}

}  // namespace vaultmere::room
