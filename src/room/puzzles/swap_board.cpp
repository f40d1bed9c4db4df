// Tiles a1, a2, ..., whose state is the picture that they show. Pressing a tile and then a neighbour swaps the two.
// The layout is kept in a board store; the flag `dealt` says that the store holds one.
//
//     swapBoard: {columns: 3, start: [2, 6, 1, 5, 3, 4], store: 15, dealt: swapvar4}
#include "room/puzzles/swap_board.h"

#include <numeric>
#include <optional>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration moveLength{500};
constexpr stage::Duration timeToAdmire{800};

class SwapBoardSkin : public Skin {
public:
    SwapBoardSkin(Prop& prop, SwapBoard board, int store, const std::string& dealt)
        : Skin(prop), board_(std::move(board)), store_(store), tiles_(prop.parts("a", board_.pictures().size())) {
        Data& data = prop.world().data();
        if (!data.flag(dealt) || !board_.adopt(data.board(store, tiles_.size()))) {
            data.setBoard(store, board_.pictures());
            data.set(dealt);
        }
        showPictures();
    }

    void arm() override {
        for (std::size_t i = 0; i < tiles_.size(); ++i) prop_.touches().onPress(*tiles_[i], [this, i] { press(i); });
        // A save may hold the finished picture without its flag.
        if (board_.solved()) prop_.pass();
    }

private:
    void showPictures() {
        for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->jumpTo(board_.pictures()[i]);
    }

    void press(std::size_t tile) {
        if (moving_) return;
        if (!selected_) {
            selected_ = tile;
            showChoice(tile, true);
            return;
        }
        const std::size_t first = *std::exchange(selected_, std::nullopt);
        showChoice(first, false);
        if (!board_.swap(first, tile)) return;
        prop_.world().data().setBoard(store_, board_.pictures());
        showMove(*tiles_[first], *tiles_[tile]);
        if (board_.solved()) prop_.pass();
    }

    /// The picked tile rises well out of the board, and the tiles that it may change places with rise a little: only
    /// those take it.
    void showChoice(std::size_t tile, bool shown) {
        constexpr float pickedScale = 1.16F;
        constexpr float neighbourScale = 1.08F;
        for (const std::size_t neighbour : board_.neighbours(tile))
            lift(*tiles_[neighbour], shown ? neighbourScale : 1);
        lift(*tiles_[tile], shown ? pickedScale : 1);
    }

    /// A glow alone is lost on pale tiles, so a lifted one also stands out from the board.
    static void lift(stage::Clip& tile, float scale) {
        stage::Pose change;
        change.scaleX = change.scaleY = scale;
        tile.setPose(tile.definition().pose.offsetBy(change));
        tile.setGlow(scale != 1);
        tile.bringToFront();
    }

    /// Each tile takes its new picture at once, and brings it home from the other's place.
    void showMove(stage::Clip& one, stage::Clip& other) {
        showPictures();
        const stage::Pose homeOfOne = one.pose();
        const stage::Pose homeOfOther = other.pose();
        one.setPose(homeOfOther);
        other.setPose(homeOfOne);
        other.bringToFront();
        moving_ = true;
        prop_.visit().tween(one, homeOfOne, moveLength);
        prop_.visit().tween(other, homeOfOther, moveLength, [this] { moving_ = false; });
    }

    SwapBoard board_;
    int store_;
    std::vector<stage::Clip*> tiles_;
    std::optional<std::size_t> selected_;
    bool moving_ = false;
};

}  // namespace

void readSwapBoard(const StageSource& source) {
    const Row& row = source.row;
    row.allow({"columns", "start", "store", "dealt"});
    const std::vector<int> start = row["start"].numbers(Data::cellsInStore);
    const int tiles = static_cast<int>(start.size());
    const auto columns = static_cast<std::size_t>(row["columns"].number(1, tiles));

    std::vector<int> goal(start.size());
    std::iota(goal.begin(), goal.end(), 1);
    SwapBoard board(columns, goal);
    if (!board.adopt(start) || board.solved()) row["start"].fail("expected each picture once, out of order");
    for (std::size_t number = 1; number <= start.size(); ++number) source.part(numbered("a", number), tiles);

    source.plan.pause = moveLength + timeToAdmire;
    source.skin<SwapBoardSkin>(board, row["store"].number(1, Data::boardStores), source.reader.flagToSet(row["dealt"]));
}

}  // namespace vaultmere::room
