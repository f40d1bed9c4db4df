// Blocks N1, N2, ... on a board closed in by fixed blocks. A press selects a movable block, which glows, and the
// buttons u, d, l and r push it one step; a step that brings its part `hit` over another block is taken back at once.
// The puzzle opens once each goal block overlaps its zone. The blocks start afresh at each visit.
//
//     slidingBlocks:
//       blocks: 14
//       fixed: 11..14                       they never move, and must close the others in
//       step: [50, 99]                      across, and up or down
//       goal: {10: pipe1, 9: pipe2, 8: pipe3}
//
// The stage's `stem` names the blocks.
#include "room/puzzles/sliding_blocks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>

#include "room/families.h"

namespace vaultmere::room {

// Plays a sliding-block puzzle on rectangles, with each block's place kept as whole steps from
// where it was laid out. `layoutOf` builds these rules from the clips. `readSlidingBlocks` uses
// them to check the board, `SlidingBlocksSkin` to play it, and `pushToGoal` to plan a way through
// from the blocks as they stand. In play a block must be selected before a push has any effect,
// and the skin then moves the clip to wherever the rules say it is.
SlidingBlocks::SlidingBlocks(std::vector<Block> blocks, Point step, std::vector<Goal> goals)
    : blocks_(std::move(blocks)), step_(step), goals_(std::move(goals)), at_(blocks_.size(), {0, 0}) {}

bool SlidingBlocks::select(int block) {
    if (fixed(block)) return false;
    selected_ = block;
    return true;
}

// Steps across and down; y grows downwards, so Up is -1.
std::pair<int, int> SlidingBlocks::delta(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, -1};
        case Direction::Down: return {0, 1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
    }
    return {0, 0};
}

// Worked out from the laid-out area each time, so rounding does not build up over many moves. With
// a step of 50 by 99, a block at {2, -1} lies 100 to the right of its start and 99 above it.
Rect SlidingBlocks::placed(const Places& at, std::size_t block, bool hit) const {
    Rect area = hit ? blocks_[block].hit : blocks_[block].bounds;
    area.x += static_cast<float>(at[block].first) * step_.x;
    area.y += static_cast<float>(at[block].second) * step_.y;
    return area;
}

// The test is one-sided: the hit area of `block` against the full bounds of the others. It suits
// movable blocks only, since `layoutOf` gives a fixed one an empty hit area. With `fixedOnly`,
// other movable blocks are ignored.
bool SlidingBlocks::fits(const Places& at, std::size_t block, bool fixedOnly) const {
    const Rect hit = placed(at, block, true);
    for (std::size_t other = 0; other < blocks_.size(); ++other) {
        if (other == block || (fixedOnly && !blocks_[other].fixed)) continue;
        if (placed(at, other, false).overlaps(hit)) return false;
    }
    return true;
}

// Touching the zone is enough; a goal block need not lie wholly inside it. With no goals at all
// this is true.
bool SlidingBlocks::solved(const Places& at) const {
    return std::all_of(goals_.begin(), goals_.end(),
                       [&](const Goal& goal) { return placed(at, index(goal.block), false).overlaps(goal.zone); });
}

// `place` refers into `at_`, so `fits` sees the step already made, and a step that does not fit is
// undone by subtracting it. The goal is tested after either outcome, so Solved does not by itself
// mean that the block moved.
SlidingBlocks::Result SlidingBlocks::move(Direction direction) {
    if (selected_ == 0) return Result::Unchanged;
    auto& place = at_[index(selected_)];
    const auto [across, down] = delta(direction);
    place = {place.first + across, place.second + down};
    const bool moved = fits(at_, index(selected_));
    if (!moved) place = {place.first - across, place.second - down};
    if (solved()) return Result::Solved;
    return moved ? Result::Moved : Result::Unchanged;
}

Point SlidingBlocks::offset(int block) const {
    const auto& place = at_[index(block)];
    return {static_cast<float>(place.first) * step_.x, static_cast<float>(place.second) * step_.y};
}

namespace {

// `push` picks from this array by a button's position in `buttons`, while `pushToGoal` picks from
// `buttons` by the direction's own value. Both work only while this array, `buttons` and the enum
// share one order.
constexpr std::array directions{SlidingBlocks::Direction::Up, SlidingBlocks::Direction::Down,
                                SlidingBlocks::Direction::Left, SlidingBlocks::Direction::Right};

}  // namespace

// Gives the number of the first movable block that can get outside the area spanned by the fixed
// blocks, or 0 if none can. Each block is tried by itself, spreading out step by step from its
// laid-out place.
int SlidingBlocks::stray() const {
    Rect board;
    for (const Block& block : blocks_) {
        if (block.fixed) board = board.united(block.bounds);
    }
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        if (blocks_[block].fixed) continue;
        // Alone among the fixed blocks, it goes at least wherever it can go among all of them.
        Places at(blocks_.size(), {0, 0});
        std::set<std::pair<int, int>> reached{{0, 0}};
        std::queue<std::pair<int, int>> next;
        for (next.push({0, 0}); !next.empty(); next.pop()) {
            for (const Direction direction : directions) {
                const auto [across, down] = delta(direction);
                at[block] = {next.front().first + across, next.front().second + down};
                if (reached.contains(at[block]) || !fits(at, block, true)) continue;
                const Rect there = placed(at, block, false);
                // The union equals the board only if the block lies wholly within it. Returning
                // here, before the place is queued, also keeps the search finite, as only places
                // inside the board are ever explored.
                if (there.united(board) != board) return static_cast<int>(block) + 1;
                reached.insert(at[block]);
                next.push(at[block]);
            }
        }
    }
    return 0;
}

// Breadth first over layouts. Movable blocks of one size and hit area that no goal names are alike, so layouts that
// differ only in which of them stands where are one.
std::optional<std::vector<SlidingBlocks::Step>> SlidingBlocks::wayToGoal(std::size_t mostLayouts) const {
    // A block that a goal names cannot be swapped for another, since the goal asks for that very
    // one.
    const auto named = [&](std::size_t block) {
        return std::any_of(goals_.begin(), goals_.end(), [&](const Goal& goal) { return index(goal.block) == block; });
    };
    // The hit area is compared by its offset from the block's own corner, so two blocks match
    // wherever they stand.
    const auto sameShape = [&](const Block& one, const Block& other) {
        return one.bounds.width == other.bounds.width && one.bounds.height == other.bounds.height &&
               one.hit.x - one.bounds.x == other.hit.x - other.bounds.x &&
               one.hit.y - one.bounds.y == other.hit.y - other.bounds.y && one.hit.width == other.hit.width &&
               one.hit.height == other.hit.height;
    };
    std::vector<std::vector<std::size_t>> alike;
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        if (blocks_[block].fixed) continue;
        // A named block always gets a group of its own. Comparing with the first of a group is
        // enough, because all its members share that shape.
        const auto group =
            named(block) ? alike.end() : std::find_if(alike.begin(), alike.end(), [&](const auto& others) {
                return !named(others.front()) && sameShape(blocks_[others.front()], blocks_[block]);
            });
        if (group != alike.end()) {
            group->push_back(block);
        } else {
            alike.push_back({block});
        }
    }
    // Alike blocks are told apart by where they stand, not by how far each has come.
    std::vector<std::pair<float, float>> places;
    // Sorting makes the order within a group irrelevant: alike blocks at x 0 and 100 give the same
    // key when they trade places. Group sizes never change during a search, so the bytes need no
    // separators. Equal places that differ in their bytes through rounding would only count as
    // separate layouts, which costs time but gives no wrong step.
    const auto key = [&](const Places& at) {
        std::string text;
        text.reserve(at.size() * sizeof(places.front()));
        for (const auto& group : alike) {
            places.clear();
            for (const std::size_t block : group) {
                const Rect there = placed(at, block, false);
                places.emplace_back(there.x, there.y);
            }
            std::sort(places.begin(), places.end());
            const auto* bytes = reinterpret_cast<const char*>(places.data());
            text.append(bytes, places.size() * sizeof(places.front()));
        }
        return text;
    };

    // `before` is an index rather than a pointer because the vector moves its contents as it
    // grows. Entry 0 is the start, where the walk back ends.
    struct Reached {
        Places at;
        std::size_t before;
        Step step;
    };
    std::vector<Reached> reached{{at_, 0, {}}};
    std::unordered_map<std::string, std::size_t> known{{key(at_), 0}};
    // `reached` is both the queue and the record of how each layout was come by. Layouts are taken
    // in the order they were found, so the first solved one has the fewest steps; if that is the
    // start, the way is empty.
    for (std::size_t here = 0; here < reached.size(); ++here) {
        if (solved(reached[here].at)) {
            std::vector<Step> steps;
            for (std::size_t at = here; at != 0; at = reached[at].before) steps.push_back(reached[at].step);
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        // At the limit the search gives up, and layouts found but not yet taken go untested. No
        // result can therefore mean either that there is no way or that the limit came first. The
        // count is checked between layouts, so it can run a little past the limit.
        if (reached.size() >= mostLayouts) break;
        // A copy, since the `push_back` below may move the entries.
        Places next = reached[here].at;
        for (std::size_t block = 0; block < blocks_.size(); ++block) {
            if (blocks_[block].fixed) continue;
            const auto was = next[block];
            for (const Direction direction : directions) {
                const auto [across, down] = delta(direction);
                next[block] = {was.first + across, was.second + down};
                // `fits` must come first, so that only possible layouts become known. The index
                // stored is the one that the `push_back` on the next line fills, so the two must
                // stay together.
                if (!fits(next, block) || !known.emplace(key(next), reached.size()).second) continue;
                reached.push_back({next, here, {static_cast<int>(block) + 1, direction}});
            }
            // Put back before the next block is tried, so that each new layout differs from `here`
            // by one step of one block.
            next[block] = was;
        }
    }
    return std::nullopt;
}

namespace {

using Direction = SlidingBlocks::Direction;

constexpr stage::Duration pauseBeforeOpening{500};
constexpr std::array<const char*, 4> buttons{"u", "d", "l", "r"};  // In the order of the directions.

// Holds names, not clips, so the plan can keep a copy and look the clips up afresh in whichever
// prop it is given.
struct Board {
    int blocks = 0;
    std::set<int> fixed;
    Point step;
    std::vector<std::pair<int, std::string>> goal;  ///< A block and the zone it must reach.
    std::string stem;
};

/// The blocks as the clip shows them.
SlidingBlocks layoutOf(const Board& board, stage::Clip& root) {
    std::vector<SlidingBlocks::Block> blocks;
    for (int block = 1; block <= board.blocks; ++block) {
        stage::Clip& clip = root.at(numbered(board.stem, static_cast<std::size_t>(block)));
        const bool fixed = board.fixed.contains(block);
        // A fixed block never moves, so its hit area is never tested and it needs no `hit` part.
        blocks.push_back({clip.bounds(), fixed ? Rect{} : clip.at("hit").bounds(), fixed});
    }
    std::vector<SlidingBlocks::Goal> goals;
    for (const auto& [block, zone] : board.goal) goals.push_back({block, root.at(zone).bounds()});
    return {std::move(blocks), board.step, std::move(goals)};
}

class SlidingBlocksSkin : public Skin {
public:
    SlidingBlocksSkin(Prop& prop, const Board& board)
        : Skin(prop),
          blocks_(prop.parts(board.stem, static_cast<std::size_t>(board.blocks))),
          rules_(layoutOf(board, prop.root())) {
        for (stage::Clip* block : blocks_) {
            block->setGlow(false);
            // Taken before any push, in stage coordinates, because `push` places a block by its
            // home plus its whole offset and not by adding to where it is.
            homes_.push_back(block->parent()->toStage(block->position()));
        }
    }

    // Blocks and buttons answer as the finger comes down.
    void arm() override {
        for (int block = 1; block <= rules_.count(); ++block) {
            if (rules_.fixed(block)) continue;
            prop_.touches().onPress(clip(block), [this, block] { select(block); });
        }
        for (std::size_t button = 0; button < buttons.size(); ++button) {
            prop_.touches().onPress(prop_.part(buttons[button]), [this, button] { push(directions[button]); });
        }
    }

private:
    stage::Clip& clip(int block) const { return *blocks_[static_cast<std::size_t>(block) - 1]; }

    void select(int block) {
        // The old glow goes out before the new one is lit, so pressing the selected block again
        // leaves it glowing.
        if (rules_.selected() != 0) clip(rules_.selected()).setGlow(false);
        rules_.select(block);
        clip(block).setGlow(true);
    }

    void push(Direction direction) {
        const SlidingBlocks::Result result = rules_.move(direction);
        // This also covers a push with nothing selected, so the block number below is never 0.
        if (result == SlidingBlocks::Result::Unchanged) return;
        const int block = rules_.selected();
        clip(block).moveToStage(homes_[static_cast<std::size_t>(block) - 1] + rules_.offset(block));
        if (result == SlidingBlocks::Result::Solved) prop_.pass();
    }

    std::vector<stage::Clip*> blocks_;
    std::vector<Point> homes_;  ///< Where each block's origin lies on the stage, as laid out.
    SlidingBlocks rules_;
};

/// From the blocks as they stand, the fewest steps to the goal, each block selected as its turn comes.
std::vector<Move> pushToGoal(const Board& board, const std::string& within, stage::Clip& prop) {
    // Moves are named from the prop itself, so blocks and buttons inside a nested clip need its
    // path in front.
    const std::string prefix = within.empty() ? "" : within + "/";
    std::vector<Move> moves;
    int selected = 0;
    // The layout is read from the clips as they are now, so their present places count as zero
    // steps. If no way is found, the list of moves is empty.
    const auto way = layoutOf(board, within.empty() ? prop : prop.at(within)).wayToGoal();
    for (const auto& [block, direction] : way.value_or(std::vector<SlidingBlocks::Step>{})) {
        // `exchange` stores the new block and returns the one before, so a block is pressed only
        // when it changes. Steps 3 up, 3 up, 5 left become N3, u, u, N5, l with the stem N.
        // Starting from 0 makes the first step select its block too.
        if (block != std::exchange(selected, block)) {
            moves.push_back({prefix + numbered(board.stem, static_cast<std::size_t>(block))});
        }
        moves.push_back({prefix + buttons[static_cast<std::size_t>(direction)]});
    }
    return moves;
}

}  // namespace

void readSlidingBlocks(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"blocks", "fixed", "step", "goal"});
    Board board;
    board.blocks = row["blocks"].number(2, 99);
    const std::vector<int> fixed = row["fixed"].numbers(board.blocks);
    board.fixed = std::set<int>(fixed.begin(), fixed.end());
    if (board.fixed.size() == static_cast<std::size_t>(board.blocks)) row["fixed"].fail("no block is left to move");
    const std::vector<Row> step = row["step"].list();
    if (step.size() != 2) row["step"].fail("expected how far a block moves across, and up or down");
    // Steps of at least 1 matter to `stray`: with a step of 0 a block could count new places for
    // ever without moving.
    board.step = {static_cast<float>(step[0].number(1, 1280)), static_cast<float>(step[1].number(1, 720))};
    board.stem = source.stem("N");
    for (int block = 1; block <= board.blocks; ++block) {
        const std::string name = numbered(board.stem, static_cast<std::size_t>(block));
        // Movable blocks must have the `hit` part that `layoutOf` reads; fixed ones need only
        // themselves.
        source.part(board.fixed.contains(block) ? name : name + "/hit");
    }
    for (const char* button : buttons) source.part(button);
    for (const Row& entry : row["goal"].entries()) {
        const int block = entry.keyAsNumber(board.blocks);
        if (board.fixed.contains(block)) entry.fail("a fixed block cannot reach a goal");
        Reader::part(entry, source.art, entry.text());
        board.goal.emplace_back(block, entry.text());
    }

    const SlidingBlocks start = layoutOf(board, source.art);
    if (const int stray = start.stray(); stray != 0) {
        row["fixed"].fail(fmt::format("{} can leave the board: the fixed blocks must close it in",
                                      numbered(board.stem, static_cast<std::size_t>(stray))));
    }
    // Also turns away an empty goal, which counts as solved from the start.
    if (start.solved()) row["goal"].fail("the blocks are laid out at the goal");
    // The search can be long, so it runs only when the reader is asked to prove everything. Giving
    // up at the layout limit fails here as well.
    if (source.reader.provesAll() && !start.wayToGoal())
        row["goal"].fail("no way leads from the laid-out blocks to the goal");

    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    const std::string within = source.plan.within;
    // `board` and `within` are captured by value, so the plan does not depend on this function's
    // locals.
    source.plan.solve = [board, within](stage::Clip& prop) { return pushToGoal(board, within, prop); };
    source.skin<SlidingBlocksSkin>(board);
}

}  // namespace vaultmere::room
