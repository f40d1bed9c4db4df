// Cells a1, a2, ..., whose state is a token or the gap, and tokens that slide along links into the gaps. A tap on a
// token next to a gap moves it there; with `pick`, the player taps a token and then the gap it is to go to. The moving
// token rides on the part `piece` (t1).
//
//     tokenSlide:
//       start: [4, 4, 1, 4, 5, 2]       a state for each cell
//       gap: 5                          the state of an empty cell
//       goal: {1: 1, 3: 2}              these cells must show these states; or a state for each cell
//       links: {1: [2, 4], 2: [1, 3, 5], ...}    or grid: 3, for the neighbours on a board of 3 columns
//       pick: token                     or: token and gaps, which also lights the gaps that it can go to
//       store: 5                        a board store keeps the layout, and `dealt` says that it holds one
//       dealt: swapvar4
//       paths: {1-2: {clip: tw, states: 2..22}, ...}     a run of a clip's states draws each move, and the part
//                                                        `piece` inside that clip carries the token
//
// The stage's `stem` names the cells (q1, q2, ...). The opening comes 800 ms after the last move has ended.
#include "room/puzzles/token_slide.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>

#include "room/families.h"

namespace vaultmere::room {

TokenSlide::TokenSlide(std::vector<int> layout, Links links, int gap, std::vector<int> goal)
    : layout_(std::move(layout)), links_(std::move(links)), gap_(gap), goal_(std::move(goal)) {}

bool TokenSlide::matches(const std::vector<int>& layout) const {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (goal_[i] != anything && goal_[i] != layout[i]) return false;
    }
    return true;
}

bool TokenSlide::adopt(const std::vector<int>& layout) {
    if (!std::is_permutation(layout.begin(), layout.end(), layout_.begin(), layout_.end())) return false;
    layout_ = layout;
    return true;
}

int TokenSlide::gapFor(int cell) const {
    if (isGap(cell)) return 0;
    for (const int into : links_[index(cell)]) {
        if (isGap(into)) return into;
    }
    return 0;
}

bool TokenSlide::canMove(int from, int into) const {
    const auto& links = links_[index(from)];
    return !isGap(from) && isGap(into) && std::find(links.begin(), links.end(), into) != links.end();
}

bool TokenSlide::move(int from, int into) {
    if (!canMove(from, into)) return false;
    std::swap(layout_[index(from)], layout_[index(into)]);
    return true;
}

namespace {

using Layout = std::string;             ///< A state a character, which makes a layout cheap to keep and to look up.
constexpr int unreachable = 1'000'000;  ///< More than the steps of any board, and far from overflowing when added.
constexpr int infinite = std::numeric_limits<int>::max();

/// The fewest steps from each cell to each other, along the links.
std::vector<std::vector<int>> distances(const TokenSlide::Links& links) {
    const std::size_t cells = links.size();
    std::vector<std::vector<int>> apart(cells, std::vector<int>(cells, unreachable));
    for (std::size_t from = 0; from < cells; ++from) {
        std::queue<std::size_t> next;
        apart[from][from] = 0;
        for (next.push(from); !next.empty(); next.pop()) {
            for (const int into : links[next.front()]) {
                const auto to = static_cast<std::size_t>(into) - 1;
                if (apart[from][to] != unreachable) continue;
                apart[from][to] = apart[from][next.front()] + 1;
                next.push(to);
            }
        }
    }
    return apart;
}

/// The least that the rows' costs add up to when each row takes a column of its own; there are no more rows than
/// columns. The Hungarian method, with potentials.
int cheapestMatching(const std::vector<std::vector<int>>& cost) {
    const std::size_t rows = cost.size();
    const std::size_t columns = cost.front().size();
    std::vector<int> rowPotential(rows + 1, 0);
    std::vector<int> columnPotential(columns + 1, 0);
    std::vector<std::size_t> rowOf(columns + 1, 0);  // Rows and columns count from 1 here; 0 is none.
    std::vector<std::size_t> way(columns + 1, 0);
    for (std::size_t row = 1; row <= rows; ++row) {
        rowOf[0] = row;
        std::size_t column = 0;
        std::vector<int> least(columns + 1, infinite);
        std::vector<bool> used(columns + 1, false);
        do {
            used[column] = true;
            const std::size_t from = rowOf[column];
            int delta = infinite;
            std::size_t next = 0;
            for (std::size_t other = 1; other <= columns; ++other) {
                if (used[other]) continue;
                const int reduced = cost[from - 1][other - 1] - rowPotential[from] - columnPotential[other];
                if (reduced < least[other]) {
                    least[other] = reduced;
                    way[other] = column;
                }
                if (least[other] < delta) {
                    delta = least[other];
                    next = other;
                }
            }
            for (std::size_t other = 0; other <= columns; ++other) {
                if (used[other]) {
                    rowPotential[rowOf[other]] += delta;
                    columnPotential[other] -= delta;
                } else {
                    least[other] -= delta;
                }
            }
            column = next;
        } while (rowOf[column] != 0);
        do {
            const std::size_t previous = way[column];
            rowOf[column] = rowOf[previous];
            column = previous;
        } while (column != 0);
    }
    return -columnPotential[0];
}

}  // namespace

// A* over layouts. Each cell that the goal wants filled needs a token of its kind of its own to travel there, so the
// cheapest way of sharing the tokens out among those cells never overestimates, and weight 1 finds the fewest steps.
// Where there are too many layouts for that, a heavier weight finds a longer way much sooner.
std::optional<std::vector<TokenSlide::Step>> TokenSlide::wayToGoal(bool byTaps, std::size_t mostLayouts) const {
    const std::size_t cells = layout_.size();
    const auto apart = distances(links_);
    std::vector<std::vector<std::size_t>> into(cells);  // Which cells link into each.
    for (std::size_t from = 0; from < cells; ++from) {
        for (const int to : links_[from]) into[index(to)].push_back(from);
    }
    std::map<int, std::vector<std::size_t>> wanted;  // The cells that the goal wants each kind of token on.
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (goal_[cell] != anything && goal_[cell] != gap_) wanted[goal_[cell]].push_back(cell);
    }
    const auto estimate = [&](const Layout& layout) {
        int steps = 0;
        for (const auto& [kind, goals] : wanted) {
            std::vector<std::vector<int>> cost(goals.size());
            for (std::size_t from = 0; from < cells; ++from) {
                if (layout[from] != kind) continue;
                for (std::size_t row = 0; row < goals.size(); ++row) cost[row].push_back(apart[from][goals[row]]);
            }
            if (cost.front().size() < goals.size()) return unreachable;
            steps += cheapestMatching(cost);
        }
        return std::min(steps, unreachable);
    };
    const auto done = [&](const Layout& layout) {
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (goal_[cell] != anything && goal_[cell] != layout[cell]) return false;
        }
        return true;
    };

    Layout start(cells, '\0');
    for (std::size_t cell = 0; cell < cells; ++cell) start[cell] = static_cast<char>(layout_[cell]);
    // As many layouts as there are ways of arranging these tokens and gaps on the cells.
    double layouts = 1;
    std::map<int, int> alike;
    for (std::size_t cell = 0; cell < cells; ++cell)
        layouts = layouts * static_cast<double>(cell + 1) / ++alike[layout_[cell]];
    const bool small = layouts <= static_cast<double>(mostLayouts);
    for (const int weight : {1, 2, 4, 8}) {
        if (weight == 1 && !small) continue;
        struct Reached {
            std::size_t before;
            Step step;
            int steps;
        };
        std::vector<Reached> reached{{0, {}, 0}};
        std::vector<Layout> layouts{start};
        std::unordered_map<Layout, std::size_t> known{{start, 0}};
        using Entry = std::tuple<int, int, std::size_t>;  // Estimated length, minus the steps made, and the layout.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        open.emplace(weight * estimate(start), 0, 0);
        while (!open.empty() && layouts.size() < mostLayouts) {
            const std::size_t here = std::get<2>(open.top());
            open.pop();
            if (done(layouts[here])) {
                std::vector<Step> steps;
                for (std::size_t at = here; at != 0; at = reached[at].before) steps.push_back(reached[at].step);
                std::reverse(steps.begin(), steps.end());
                return steps;
            }
            const auto consider = [&](std::size_t from, std::size_t gap) {
                Layout next = layouts[here];
                std::swap(next[from], next[gap]);
                const int steps = reached[here].steps + 1;
                const auto seen = known.find(next);
                if (seen != known.end() && reached[seen->second].steps <= steps) return;
                const int left = estimate(next);
                if (left >= unreachable) return;
                const Step step{static_cast<int>(from) + 1, static_cast<int>(gap) + 1};
                std::size_t at = layouts.size();
                if (seen == known.end()) {
                    known.emplace(next, at);
                    reached.push_back({here, step, steps});
                    layouts.push_back(std::move(next));
                } else {
                    at = seen->second;
                    reached[at] = {here, step, steps};
                }
                open.emplace(steps + weight * left, -steps, at);
            };
            for (std::size_t from = 0; byTaps && from < cells; ++from) {
                if (layouts[here][from] == gap_) continue;
                const auto gap = std::find_if(links_[from].begin(), links_[from].end(),
                                              [&](int into) { return layouts[here][index(into)] == gap_; });
                if (gap != links_[from].end()) consider(from, index(*gap));
            }
            for (std::size_t gap = 0; !byTaps && gap < cells; ++gap) {
                if (layouts[here][gap] != gap_) continue;
                for (const std::size_t from : into[gap]) {
                    if (layouts[here][from] != gap_) consider(from, gap);
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

constexpr stage::Duration moveLength{500};
constexpr stage::Duration timeToAdmire{800};
constexpr stage::Duration settled{650};  ///< For the explorer: a move and a little more.

enum class Pick { None, Token, TokenAndGaps };

/// A run of a clip's states that draws a move, as along a curve, while its part `piece` carries the token.
struct Path {
    std::string clip;
    int first = 1;
    int last = 1;

    stage::Duration length() const { return stage::Duration((last - first + 1) * 1000 / stage::statesPerSecond); }
};

struct Board {
    TokenSlide rules;
    std::string cells;
    std::string piece;
    Pick pick = Pick::None;
    int store = 0;  ///< 0 if the layout is not kept.
    std::string dealt;
    std::map<TokenSlide::Step, Path> paths;  ///< Empty, or one for each link; otherwise `piece` glides straight.
};

class TokenSlideSkin : public Skin {
public:
    TokenSlideSkin(Prop& prop, const Board& board)
        : Skin(prop),
          board_(board),
          cells_(prop.parts(board.cells.c_str(), board.rules.layout().size())),
          piece_(board.paths.empty() ? &prop.part(board.piece) : nullptr) {
        Data& data = prop.world().data();
        if (board_.store != 0) {
            if (board_.dealt.empty() || !data.flag(board_.dealt) ||
                !board_.rules.adopt(data.board(board_.store, cells_.size()))) {
                data.setBoard(board_.store, board_.rules.layout());
                if (!board_.dealt.empty()) data.set(board_.dealt);
            }
        }
        if (piece_ != nullptr) piece_->hide();
        for (const auto& [step, path] : board_.paths) prop.part(path.clip).hide();
        showLayout();
    }

    void arm() override {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            prop_.touches().onPress(*cells_[i], [this, i] { press(static_cast<int>(i) + 1); });
        }
        // A save may hold the goal without its flag.
        if (board_.rules.solved() && prop_.ready()) prop_.pass();
    }

private:
    stage::Clip& cell(int number) const { return *cells_[static_cast<std::size_t>(number) - 1]; }

    void showLayout() {
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->jumpTo(board_.rules.layout()[i]);
    }

    void press(int number) {
        if (moving_) return;
        if (board_.pick == Pick::None) {
            if (const int gap = board_.rules.gapFor(number); gap != 0) slide(number, gap);
            return;
        }
        if (picked_ == 0) return choose(number);
        const int from = std::exchange(picked_, 0);
        for (stage::Clip* each : cells_) each->setGlow(false);
        if (board_.rules.canMove(from, number)) slide(from, number);
    }

    /// A gap cannot be picked.
    void choose(int number) {
        if (board_.rules.isGap(number)) return;
        picked_ = number;
        cell(number).setGlow(true);
        if (board_.pick != Pick::TokenAndGaps) return;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (board_.rules.canMove(number, static_cast<int>(i) + 1)) cells_[i]->setGlow(true);
        }
    }

    /// The token rides from one cell to the other, and the cell that it left shows the gap at once. The move counts
    /// from its start, so that leaving the view in the middle loses nothing.
    void slide(int from, int into) {
        const int token = board_.rules.state(from);
        board_.rules.move(from, into);
        if (board_.store != 0) prop_.world().data().setBoard(board_.store, board_.rules.layout());
        if (board_.rules.solved() && prop_.ready()) prop_.pass();
        cell(from).jumpTo(board_.rules.state(from));
        moving_ = true;
        if (piece_ == nullptr) return ride(board_.paths.at({from, into}), token, into);
        piece_->jumpTo(token);
        piece_->moveToStage(cell(from).bounds().centre());
        piece_->show();
        piece_->bringToFront();
        prop_.visit().slide(*piece_, cell(into).bounds().centre(), moveLength, [this, into] {
            piece_->hide();
            arrive(into);
        });
    }

    void ride(const Path& path, int token, int into) {
        stage::Clip& clip = prop_.part(path.clip);
        clip.at(board_.piece).jumpTo(token);
        clip.show();
        clip.bringToFront();
        // The clip may draw other moves later, whose runs could pass through this one's end.
        prop_.visit().onState(clip, path.last, [this, &clip, into, ride = ++rides_] {
            if (ride != rides_) return;
            clip.hide();
            arrive(into);
        });
        clip.play(path.first, path.last);
    }

    void arrive(int into) {
        moving_ = false;
        cell(into).jumpTo(board_.rules.state(into));
    }

    Board board_;
    std::vector<stage::Clip*> cells_;
    stage::Clip* piece_;
    int picked_ = 0;
    bool moving_ = false;
    int rides_ = 0;
};

/// The layout that the prop shows, and the steps from there to the goal as taps.
std::vector<Move> slideToGoal(const Board& board, stage::Clip& prop) {
    TokenSlide shown = board.rules;
    std::vector<int> layout;
    for (std::size_t number = 1; number <= shown.layout().size(); ++number) {
        layout.push_back(prop.at(numbered(board.cells.c_str(), number)).state());
    }
    std::vector<Move> moves;
    if (!shown.adopt(layout)) return moves;
    for (const auto& [from, into] :
         shown.wayToGoal(board.pick == Pick::None).value_or(std::vector<TokenSlide::Step>{})) {
        const std::string token = numbered(board.cells.c_str(), static_cast<std::size_t>(from));
        const auto path = board.paths.find({from, into});
        const stage::Duration wait = path == board.paths.end() ? settled : path->second.length() + settled - moveLength;
        if (board.pick == Pick::None) {
            moves.push_back({token, {}, wait});
        } else {
            moves.push_back({token});
            moves.push_back({numbered(board.cells.c_str(), static_cast<std::size_t>(into)), {}, wait});
        }
    }
    return moves;
}

TokenSlide::Links readLinks(const Row& row, std::size_t cells) {
    const int most = static_cast<int>(cells);
    TokenSlide::Links links(cells);
    if (const auto grid = row.find("grid")) {
        const int columns = grid->number(1, most);
        if (cells % static_cast<std::size_t>(columns) != 0) grid->fail("the cells do not fill the rows");
        for (int cell = 1; cell <= most; ++cell) {
            const int column = (cell - 1) % columns;
            auto& own = links[static_cast<std::size_t>(cell) - 1];
            if (cell > columns) own.push_back(cell - columns);
            if (cell + columns <= most) own.push_back(cell + columns);
            if (column > 0) own.push_back(cell - 1);
            if (column < columns - 1) own.push_back(cell + 1);
        }
        return links;
    }
    std::vector<bool> given(cells, false);
    for (const Row& entry : row["links"].entries()) {
        const int cell = entry.keyAsNumber(most);
        auto& own = links[static_cast<std::size_t>(cell) - 1];
        own = entry.numbers(most);
        given[static_cast<std::size_t>(cell) - 1] = true;
        if (std::find(own.begin(), own.end(), cell) != own.end()) entry.fail("a cell cannot link to itself");
    }
    const auto missing = std::find(given.begin(), given.end(), false);
    if (missing != given.end()) row["links"].fail(fmt::format("cell {} has no links", missing - given.begin() + 1));
    return links;
}

std::vector<int> readGoal(const Row& row, const std::vector<int>& start) {
    const int cells = static_cast<int>(start.size());
    const int states = *std::max_element(start.begin(), start.end());
    std::vector<int> goal(start.size(), TokenSlide::anything);
    if (row.isMap()) {
        for (const Row& entry : row.entries()) {
            goal[static_cast<std::size_t>(entry.keyAsNumber(cells)) - 1] = entry.number(1, states);
        }
    } else {
        goal = row.numbers(states);
        if (goal.size() != start.size()) row.fail(fmt::format("expected a state for each of the {} cells", cells));
    }
    for (int state = 1; state <= states; ++state) {
        if (std::count(goal.begin(), goal.end(), state) > std::count(start.begin(), start.end(), state)) {
            row.fail(fmt::format("the goal asks for more cells in state {} than the start has", state));
        }
    }
    return goal;
}

/// For each link, `{from-into: {clip, states: first..last}}`.
std::map<TokenSlide::Step, Path> readPaths(const StepSource& source, const TokenSlide::Links& links,
                                           const std::string& piece, int tokens) {
    std::map<TokenSlide::Step, Path> paths;
    const auto listed = source.row.find("paths");
    if (!listed) return paths;
    for (const Row& entry : listed->entries()) {
        const std::string& key = entry.key();
        const auto dash = key.find('-');
        int from = 0;
        int into = 0;
        if (dash != std::string::npos) {
            std::from_chars(key.data(), key.data() + dash, from);
            std::from_chars(key.data() + dash + 1, key.data() + key.size(), into);
        }
        const bool linked = from >= 1 && static_cast<std::size_t>(from) <= links.size() &&
                            std::count(links[static_cast<std::size_t>(from) - 1].begin(),
                                       links[static_cast<std::size_t>(from) - 1].end(), into) != 0;
        if (!linked) entry.fail("expected a link, written as from-into, such as 1-2");
        entry.allow({"clip", "states"});
        const std::string clip = entry["clip"].text();
        const stage::Clip& drawn = Reader::part(entry["clip"], source.art, clip);
        Reader::part(entry["clip"], source.art, fmt::format("{}/{}", clip, piece), tokens);
        const std::vector<int> states = entry["states"].numbers(drawn.lastState());
        if (states.back() <= states.front()) entry["states"].fail("expected a run of states, such as 2..22");
        paths[{from, into}] = {clip, states.front(), states.back()};
    }
    for (std::size_t from = 1; from <= links.size(); ++from) {
        for (const int into : links[from - 1]) {
            if (!paths.contains({static_cast<int>(from), into})) {
                listed->fail(fmt::format("the move from {} to {} has no path", from, into));
            }
        }
    }
    return paths;
}

Pick readPick(const Row& row) {
    const auto pick = row.find("pick");
    if (!pick) return Pick::None;
    if (pick->text() == "token") return Pick::Token;
    if (pick->text() == "token and gaps") return Pick::TokenAndGaps;
    pick->fail("a player picks either a 'token' or a 'token and gaps'");
}

}  // namespace

void readTokenSlide(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"start", "gap", "goal", "links", "grid", "piece", "paths", "pick", "store", "dealt"});
    source.takesNeeds();
    const std::vector<int> start = row["start"].numbers(Data::cellsInStore);
    const int states = *std::max_element(start.begin(), start.end());
    const int gap = row["gap"].number(1, states);
    if (std::find(start.begin(), start.end(), gap) == start.end()) row["gap"].fail("the start has no gap");
    if (row.find("grid") && row.find("links")) row["grid"].fail("a board has either a grid or links");

    const TokenSlide::Links links = readLinks(row, start.size());
    Board board{TokenSlide(start, links, gap, readGoal(row["goal"], start)), source.stem("a"),
                row.find("piece") ? row["piece"].text() : "t1", readPick(row)};
    if (board.rules.solved()) row["start"].fail("the start is already at the goal");
    for (std::size_t number = 1; number <= start.size(); ++number) {
        source.part(numbered(board.cells.c_str(), number), states);
    }
    board.paths = readPaths(source, links, board.piece, states);
    if (board.paths.empty()) source.part(board.piece, states);
    if (const auto store = row.find("store")) board.store = store->number(1, Data::boardStores);
    if (const auto dealt = row.find("dealt")) {
        if (board.store == 0) dealt->fail("only a board that is kept in a store is dealt");
        board.dealt = source.reader.flagToSet(*dealt);
    }

    // The stage is passed as the last move begins, which may be the longest.
    stage::Duration longest = board.paths.empty() ? moveLength : stage::Duration(0);
    for (const auto& [step, path] : board.paths) longest = std::max(longest, path.length());
    source.plan.moveLength = longest;
    source.plan.pause = timeToAdmire;
    source.plan.solve = [board](stage::Clip& prop) { return slideToGoal(board, prop); };
    source.skin<TokenSlideSkin>(board);
}

}  // namespace vaultmere::room
