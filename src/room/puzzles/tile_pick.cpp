// A panel of tiles s1, s2, ..., of two states, of which the player presses the right ones in any order. A tile shows
// pressed at once; a wrong press clears the panel, and a moment later every tile is up again.
//
//     tilePick: {tiles: 16, right: 1..7}
#include "room/puzzles/tile_pick.h"

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{200};
constexpr stage::Duration wrongTilesStayDown{100};
constexpr int tileUp = 1;
constexpr int tileDown = 2;
constexpr const char* stem = "s";

class TilePickSkin : public Skin {
public:
    TilePickSkin(Prop& prop, std::size_t count, const std::set<int>& right)
        : Skin(prop), tiles_(prop.parts(stem, count)), rules_(right) {
        for (stage::Clip* tile : tiles_) tile->jumpTo(tileUp);
    }

    void arm() override {
        for (std::size_t i = 0; i < tiles_.size(); ++i) prop_.touches().onTap(*tiles_[i], [this, i] { press(i); });
    }

private:
    void press(std::size_t tile) {
        prop_.world().play("but2");
        tiles_[tile]->goTo(tileDown);
        const auto result = rules_.press(static_cast<int>(tile) + 1, prop_.ready());
        if (result == TilePick::Result::Solved) return prop_.pass();
        if (result != TilePick::Result::Wrong) return;
        // Right tiles pressed meanwhile still count, though they go up with the rest.
        prop_.visit().after(wrongTilesStayDown, [this] {
            for (stage::Clip* each : tiles_) each->goTo(tileUp);
        });
    }

    std::vector<stage::Clip*> tiles_;
    TilePick rules_;
};

/// A wrong tile first, if there is one, clears whatever the panel holds from earlier presses.
std::vector<Move> pickTiles(std::size_t count, const std::set<int>& right) {
    std::vector<Move> moves;
    for (std::size_t tile = 1; tile <= count; ++tile) {
        if (right.contains(static_cast<int>(tile))) continue;
        moves.push_back({numbered(stem, tile), {}, wrongTilesStayDown + stage::Duration(50)});
        break;
    }
    for (const int tile : right) moves.push_back({numbered(stem, static_cast<std::size_t>(tile))});
    return moves;
}

}  // namespace

void readTilePick(const StepSource& source) {
    source.row.allow({"tiles", "right"});
    source.takesNeeds();
    const int count = source.row["tiles"].number(1, Row::largestNumber);
    const std::vector<int> listed = source.row["right"].numbers(count);
    const std::set<int> right(listed.begin(), listed.end());
    if (right.size() != listed.size()) source.row["right"].fail("a right tile is listed twice");
    for (std::size_t number = 1; number <= static_cast<std::size_t>(count); ++number) {
        source.part(numbered(stem, number), tileDown);
    }
    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    const auto tiles = static_cast<std::size_t>(count);
    source.plan.solve = [tiles, right](stage::Clip& /*prop*/) { return pickTiles(tiles, right); };
    source.skin<TilePickSkin>(tiles, right);
}

}  // namespace vaultmere::room
