// Tiles a1, a2, ..., whose state is the picture that they show. Pressing a tile and then another swaps the two: a
// neighbour on a `swapBoard`, any tile at all, itself too, on a `swapAnyTwo`. It is solved when the pictures stand in
// the order of their numbers.
//
//     swapBoard: {columns: 3, start: [2, 6, 1, 5, 3, 4], store: 15, dealt: swapvar4}
//     swapAnyTwo: {start: [3, 3, 1, 2, 1, 2]}            a picture may be on several tiles
//     swapAnyTwo: {start: [9, 8, 7, 6, 5, 4, 3, 2, 1], store: 2}
//
// A board store keeps the layout; the flag `dealt` says that the store holds one. Without `dealt`, each visit lays the
// start afresh, and the store only records the moves.
#include "room/puzzles/swap_board.h"

#include <numeric>
#include <optional>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration moveLength{500};
constexpr stage::Duration timeToAdmire{800};
constexpr stage::Duration swapLength{600};  ///< For the explorer: a swap and a little more.

struct Keeping {
    int store = 0;  ///< 0 if the layout is not kept.
    std::string dealt;
};

class SwapBoardSkin : public Skin {
public:
    SwapBoardSkin(Prop& prop, SwapBoard board, const Keeping& keeping)
        : Skin(prop),
          board_(std::move(board)),
          store_(keeping.store),
          tiles_(prop.parts("a", board_.pictures().size())) {
        Data& data = prop.world().data();
        const bool dealt = !keeping.dealt.empty() && data.flag(keeping.dealt);
        if (store_ != 0 && (!dealt || !board_.adopt(data.board(store_, tiles_.size())))) {
            data.setBoard(store_, board_.pictures());
            if (!keeping.dealt.empty()) data.set(keeping.dealt);
        }
        showPictures();
    }

    void arm() override {
        for (std::size_t i = 0; i < tiles_.size(); ++i) prop_.touches().onPress(*tiles_[i], [this, i] { press(i); });
        // A save may hold the finished picture without its flag.
        if (board_.solved() && prop_.ready()) prop_.pass();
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
        if (store_ != 0) prop_.world().data().setBoard(store_, board_.pictures());
        showMove(*tiles_[first], *tiles_[tile]);
        if (board_.solved() && prop_.ready()) prop_.pass();
    }

    /// The picked tile rises well out of the board, and the tiles that it may change places with rise a little: only
    /// those take it. Where every tile takes it, only the picked one rises.
    void showChoice(std::size_t tile, bool shown) {
        constexpr float pickedScale = 1.16F;
        constexpr float neighbourScale = 1.08F;
        if (board_.columns() != SwapBoard::anyTwo) {
            for (const std::size_t neighbour : board_.neighbours(tile)) {
                lift(*tiles_[neighbour], shown ? neighbourScale : 1);
            }
        }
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

std::vector<int> shownPictures(stage::Clip& prop, std::size_t count) {
    std::vector<int> shown;
    for (std::size_t number = 1; number <= count; ++number) shown.push_back(prop.at(numbered("a", number)).state());
    return shown;
}

void addSwap(std::vector<Move>& moves, std::size_t one, std::size_t other) {
    moves.push_back({numbered("a", one + 1)});
    moves.push_back({numbered("a", other + 1), {}, swapLength});
}

/// Brings each picture home in turn, along its row and then up its column, which disturbs none that is already home.
std::vector<Move> swapNeighbours(const SwapBoard& rules, stage::Clip& prop) {
    std::vector<int> pictures = shownPictures(prop, rules.pictures().size());
    const std::size_t columns = rules.columns();
    std::vector<Move> moves;
    for (std::size_t home = 0; home < pictures.size(); ++home) {
        const auto found = std::find(pictures.begin(), pictures.end(), static_cast<int>(home) + 1);
        auto place = static_cast<std::size_t>(found - pictures.begin());
        while (place < pictures.size() && place > home) {
            std::size_t next = place - columns;
            if (place % columns != home % columns) next = place % columns < home % columns ? place + 1 : place - 1;
            addSwap(moves, place, next);
            std::swap(pictures[place], pictures[next]);
            place = next;
        }
    }
    return moves;
}

/// Puts the right picture on each place in turn, taking it from a place that wants another.
std::vector<Move> swapAny(const SwapBoard& rules, stage::Clip& prop) {
    std::vector<int> pictures = shownPictures(prop, rules.pictures().size());
    std::vector<int> goal = rules.pictures();
    std::sort(goal.begin(), goal.end());
    std::vector<Move> moves;
    for (std::size_t place = 0; place < pictures.size(); ++place) {
        if (pictures[place] == goal[place]) continue;
        std::size_t from = place + 1;
        while (from < pictures.size() && (pictures[from] != goal[place] || pictures[from] == goal[from])) ++from;
        if (from == pictures.size()) return moves;
        addSwap(moves, place, from);
        std::swap(pictures[place], pictures[from]);
    }
    return moves;
}

/// A swapBoard is always kept and dealt once; for a swapAnyTwo both are a choice.
Keeping readKeeping(const StepSource& source, bool always) {
    const Row& row = source.row;
    Keeping keeping;
    if (always || row.find("store")) keeping.store = row["store"].number(1, Data::boardStores);
    if (always || row.find("dealt")) {
        if (keeping.store == 0) row["dealt"].fail("only a board that is kept in a store is dealt");
        keeping.dealt = source.reader.flagToSet(row["dealt"]);
    }
    return keeping;
}

void readTiles(const StepSource& source, const SwapBoard& board, const Keeping& keeping) {
    const int pictures = *std::max_element(board.pictures().begin(), board.pictures().end());
    for (std::size_t number = 1; number <= board.pictures().size(); ++number) {
        source.part(numbered("a", number), pictures);
    }
    source.plan.moveLength = moveLength;
    source.plan.pause = timeToAdmire;
    source.takesNeeds();
    source.skin<SwapBoardSkin>(board, keeping);
}

}  // namespace

void readSwapBoard(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"columns", "start", "store", "dealt"});
    const std::vector<int> start = row["start"].numbers(Data::cellsInStore);
    const int tiles = static_cast<int>(start.size());
    const auto columns = static_cast<std::size_t>(row["columns"].number(1, tiles));

    std::vector<int> goal(start.size());
    std::iota(goal.begin(), goal.end(), 1);
    SwapBoard board(columns, goal);
    if (!board.adopt(start) || board.solved()) row["start"].fail("expected each picture once, out of order");
    source.plan.solve = [board](stage::Clip& prop) { return swapNeighbours(board, prop); };
    readTiles(source, board, readKeeping(source, true));
}

void readSwapAnyTwo(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"start", "store", "dealt"});
    const SwapBoard board(SwapBoard::anyTwo, row["start"].numbers(Data::cellsInStore));
    if (board.solved()) row["start"].fail("the start is already in order");
    source.plan.solve = [board](stage::Clip& prop) { return swapAny(board, prop); };
    readTiles(source, board, readKeeping(source, false));
}

}  // namespace vaultmere::room
