// hints.yaml: a ladder for each view, the runs of steps that ladders share, what the scene glows lie on, and the flags
// that ladders count as set sooner than the rest of the level does.
#include <fmt/format.h>

#include <algorithm>

#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

/// A row of a ladder, with the conditions of the includes that brought it there.
struct Spliced {
    Row row;
    std::vector<Row> whens;
};

// A declared glow, kept with its row so that a fault can point there if no step shows it.
struct Glow {
    Hint hint;
    Row row;
    bool used = false;
};

// Builds the ladders of the views. The constructor gathers the glows and the names of the runs
// first, because read() looks them up and marks them as used; checkAllUsed() relies on those marks
// and so must follow the last read().
class LadderReader {
public:
    LadderReader(const Row& table, Reader& reader) : table_(table), reader_(reader) {
        for (const Row& scene : table.entriesAt("glows")) {
            if (reader.view(scene, scene.key()).kind != ViewKind::Scene) scene.fail("glows lie in scenes");
            for (const Row& row : scene.entries()) {
                Reader::part(row, reader.art(scene, scene.key()), row.key());
                for (const int number : row.numbers()) {
                    // A number is unique over the glows of all scenes, not only within its own. A
                    // row that lists 3 and 4 makes two glows with the same clip.
                    const bool taken = std::any_of(glows_.begin(), glows_.end(),
                                                   [number](const Glow& glow) { return glow.hint.number == number; });
                    if (taken) row.fail(fmt::format("another glow has the number {}", number));
                    glows_.push_back({{Hint::Kind::Glow, number, row.key(), scene.key()}, row});
                }
            }
        }
        // Each run counts as unused until spliceRun() meets it.
        for (const Row& run : table.entriesAt("runs")) runs_.emplace(run.key(), false);
    }

    void read(const Row& rows) {
        ViewPlan& view = reader_.view(rows, rows.key());
        std::vector<std::string> within;
        for (const Row& row : rows.list()) {
            // Each row has an attempt of its own, so one bad row does not hide the faults in the
            // rows after it.
            reader_.attempt([&] {
                for (const Spliced& spliced : splice(row, within)) view.ladder.push_back(step(spliced, view));
            });
        }
    }

    /// What was declared and never used does nothing, so it is most likely a mistake.
    void checkAllUsed() {
        for (const Glow& glow : glows_) {
            if (!glow.used) reader_.attempt([&] { glow.row.fail("no ladder shows this glow"); });
        }
        for (const auto& run : runs_) {
            if (!run.second) reader_.attempt([&] { table_["runs"][run.first].fail("no ladder includes this run"); });
        }
    }

private:
    // Turns one row into the steps it stands for. A plain step gives itself with no conditions; an
    // include is followed through spliceRun() or spliceLadder() into spliceAll(), which calls back
    // here for every row, so includes may be nested.
    std::vector<Spliced> splice(const Row& row, std::vector<std::string>& within) {
        if (!row.isMap() || !row.find("include")) return {{row, {}}};
        row.allow({"include"});
        const Row include = row["include"];
        if (!include.isMap()) return spliceRun(include, include, within, {});

        include.allow({"run", "ladder", "steps", "when"});
        std::vector<Row> whens;
        if (const auto when = include.find("when")) whens.push_back(*when);
        const Row source = include.oneOf({"run", "ladder"});
        if (source.key() == "run") {
            if (include.find("steps")) include["steps"].fail("a run is included whole");
            // With neither steps nor conditions the long form would mean the same as the short
            // one, so only the short one is accepted.
            if (whens.empty())
                include.fail("a run included as it is is written by its name: 'include: " + source.text() + "'");
            return spliceRun(source, source, within, whens);
        }
        return spliceLadder(include, source, within, whens);
    }

    // `at` is the row blamed if the run includes itself, and `name` the row blamed if there is no
    // such run.
    std::vector<Spliced> spliceRun(const Row& at, const Row& name, std::vector<std::string>& within,
                                   const std::vector<Row>& whens) {
        const auto run = table_["runs"].find(name.text());
        if (!run) name.fail("unknown run '" + name.text() + "'");
        runs_[name.text()] = true;
        return spliceAll(at, run->list(), "run " + name.text(), within, whens);
    }

    /// A slice of another view's ladder: {include: {ladder: zoom26, steps: 1..11}}.
    std::vector<Spliced> spliceLadder(const Row& include, const Row& name, std::vector<std::string>& within,
                                      const std::vector<Row>& whens) {
        // Fails if there is no such view at all, which keeps a misspelt name apart from a view
        // that merely has no ladder.
        reader_.view(name);
        const auto ladder = table_["ladders"].find(name.text());
        if (!ladder) name.fail("the view '" + name.text() + "' has no ladder");
        // The ladder is expanded before it is cut, so `steps` counts the steps after its includes
        // are filled in. A ladder of three rows whose second includes a run of four has six steps,
        // and its last row is step 6.
        std::vector<Spliced> whole = spliceAll(include, ladder->list(), "ladder " + name.text(), within, whens);
        const auto steps = include.find("steps");
        if (!steps) return whole;
        std::vector<Spliced> slice;
        for (const int number : steps->numbers(static_cast<int>(whole.size()))) {
            // Steps are counted from 1, the vector from 0.
            slice.push_back(whole[static_cast<std::size_t>(number) - 1]);
        }
        return slice;
    }

    // Expands a whole run or ladder. `within` holds what is being expanded at the moment,
    // outermost first, and meeting one of those names again means a circle that would never end.
    // The prefix in `what` keeps a run and a ladder of the same name apart.
    std::vector<Spliced> spliceAll(const Row& at, const std::vector<Row>& rows, const std::string& what,
                                   std::vector<std::string>& within, const std::vector<Row>& whens) {
        if (std::find(within.begin(), within.end(), what) != within.end()) at.fail("the " + what + " includes itself");
        within.push_back(what);
        std::vector<Spliced> all;
        for (const Row& row : rows) {
            for (Spliced spliced : splice(row, within)) {
                // Outer conditions go before inner ones: when an include under A brings in a run
                // that includes another under B, the innermost steps carry A, then B.
                spliced.whens.insert(spliced.whens.begin(), whens.begin(), whens.end());
                all.push_back(std::move(spliced));
            }
        }
        // Taken off again so that the same run may be included twice side by side; only nesting
        // inside itself is refused.
        within.pop_back();
        return all;
    }

    // Joins the conditions of the includes with the step's own, so the step counts only when all
    // of them hold. They are checked against the art of the view whose ladder is being built, not
    // of the view they were written for, so a clip that they ask about must exist here too.
    HintStep step(const Spliced& spliced, const ViewPlan& view) {
        HintStep step = plainStep(spliced.row, view);
        if (spliced.whens.empty()) return step;
        std::vector<Condition> all;
        for (const Row& when : spliced.whens) all.push_back(reader_.condition(when, &reader_.art(when, view.name)));
        all.push_back(std::move(step.when));
        step.when = Condition::all(std::move(all));
        return step;
    }

    HintStep plainStep(const Row& row, const ViewPlan& view) {
        if (!row.isMap()) {
            if (row.text() != "back") row.fail("expected a step, or 'back'");
            if (view.kind == ViewKind::Scene) row.fail("a scene has no back button");
            // A default step stands for pressing the back button.
            return {};
        }
        row.allow({"when", "item", "glow", "hand", "number", "picture", "go", "goFirst"});
        HintStep step;
        if (const auto when = row.find("when")) step.when = reader_.condition(*when, &reader_.art(row, view.name));
        const Row what = row.oneOf({"item", "glow", "hand", "picture", "go"});
        // Items, pictures and moves are fully named by their own value, so a number beside them
        // would be ignored.
        if (const auto number = row.find("number"); number && what.key() != "hand" && what.key() != "glow") {
            number->fail("only a hand or a glow has a number");
        }
        if (const auto first = row.find("goFirst")) {
            // These two already name or imply the view they lead to, so a first move would compete
            // with it.
            if (what.key() == "glow" || what.key() == "go") first->fail("the step goes to a view of its own");
            step.goFirst = destination(*first, view);
            if (step.goFirst == lastFrame && what.key() == "hand") {
                first->fail("where lastFrame leads is known only in play, so no hand can be placed there");
            }
        }
        // A hand is placed in the view the player has reached by then. With goFirst naming another
        // view, the clip is looked for in that view's art; without it, or with lastFrame, in the
        // art of the ladder's own view.
        const std::string& shownIn = step.goFirst.empty() || step.goFirst == lastFrame ? view.name : step.goFirst;
        step.hint = hint(row, what, view, reader_.view(row, shownIn));
        return step;
    }

    /// A scene or a close-up, or lastFrame from an inspection view.
    std::string destination(const Row& row, const ViewPlan& from) const {
        // Compared before the lookup because lastFrame is a word of the tables and not the name of
        // a view.
        if (row.text() == lastFrame) {
            if (from.kind != ViewKind::Inspection) row.fail("only an inspection view has a lastFrame");
            return std::string(lastFrame);
        }
        // The lookup also fails on a name that no view has.
        if (reader_.view(row).kind == ViewKind::Inspection) row.fail("expected a scene or a close-up");
        return row.text();
    }

    /// `shownIn` is the view in which a hand is shown.
    Hint hint(const Row& row, const Row& what, const ViewPlan& view, const ViewPlan& shownIn) {
        // The hint holds the item's kind as its number and the item's own name as its target.
        if (what.key() == "item") return {Hint::Kind::Item, reader_.item(what), what.text()};
        if (what.key() == "go") return {Hint::Kind::Move, 0, destination(what, view)};
        if (what.key() == "hand") {
            // The game adds a close-up's back button, so a hand may show the way out of a view that holds nothing
            // more to do.
            const bool backButton = what.text() == "backbtn" && shownIn.kind == ViewKind::CloseUp;
            // Called for its check alone: it fails if the art has no such clip.
            if (!backButton) Reader::part(what, reader_.art(row, shownIn.name), what.text());
            return {Hint::Kind::Hand, row["number"].number(), what.text()};
        }
        if (what.key() == "picture") {
            const std::string symbol = "hint" + std::to_string(what.number());
            // Called for its check alone, so that a missing picture is found while reading. The
            // picture 3 needs the symbol hint3.
            reader_.art(what, symbol);
            return {Hint::Kind::Picture, what.number(), symbol};
        }
        return glow(row, what);
    }

    /// A clip may glow under several numbers, in one scene or in several: then the step gives the number.
    Hint glow(const Row& row, const Row& what) {
        const auto number = row.find("number");
        std::vector<Glow*> found;
        // Collects every glow that fits, since the choice must come down to exactly one. If a clip
        // glows under 3 and 4, a step without a number finds two and fails, while one with number
        // 4 finds just the second.
        for (Glow& glow : glows_) {
            if (glow.hint.target == what.text() && (!number || glow.hint.number == number->number())) {
                found.push_back(&glow);
            }
        }
        // With a number given, the clip may still be listed under another one, so this message
        // comes before the general one.
        if (found.empty() && number) number->fail(fmt::format("'{}' has no glow of this number", what.text()));
        if (found.empty()) what.fail("'" + what.text() + "' is not listed under 'glows'");
        if (found.size() > 1) what.fail("'" + what.text() + "' has several glows: give the step a 'number'");
        found.front()->used = true;
        return found.front()->hint;
    }

    Row table_;
    Reader& reader_;
    std::vector<Glow> glows_;
    std::map<std::string, bool> runs_;  ///< Whether a ladder includes it.
};

/// counts: {Clue1_saw: puzzlesolved1}. Only ladder steps see it, so a hint that waits for a clue seen is not dead
/// once the clue's puzzle is solved some other way.
void readCounts(const Row& table, Reader& reader) {
    Level& level = reader.level();
    for (const Row& entry : table.entriesAt("counts")) {
        reader.attempt([&] {
            // The key must expand to itself alone, so a range such as obj_hit1..5 is refused, and
            // so is anything with a space in it.
            if (expandRange(entry.key()) != std::vector{entry.key()} || entry.key().find(' ') != std::string::npos) {
                entry.fail("expected a flag");
            }
            // Reading the key as a condition notes its flag as read, so checkFlags() will complain
            // if nothing sets it. The null view refuses a question about a clip.
            reader.condition(entry, entry.key(), nullptr);
            level.ladderCounts.emplace(entry.key(), reader.condition(entry));
            // Searches the finished ladders of all views, conditions of includes among them, so
            // the ladders must have been read by now.
            const bool asked = std::any_of(level.views.begin(), level.views.end(), [&](const auto& view) {
                return std::any_of(view.second.ladder.begin(), view.second.ladder.end(), [&](const HintStep& step) {
                    const auto flags = step.when.names(Condition::Test::Flag);
                    return std::find(flags.begin(), flags.end(), entry.key()) != flags.end();
                });
            });
            if (!asked) entry.fail("no ladder asks about this flag");
        });
    }
}

}  // namespace

// The order matters: all ladders are read before the check for unused glows and runs, and before
// readCounts(), which searches them. The views, their art and the items must be in the level
// already, because the steps are checked against them.
void readHints(const Row& tables, Reader& reader) {
    const Row table = tables["hints"];
    table.allow({"glows", "runs", "ladders", "counts"});
    LadderReader ladders(table, reader);
    for (const Row& rows : table["ladders"].entries()) reader.attempt([&] { ladders.read(rows); });
    ladders.checkAllUsed();
    readCounts(table, reader);
}

}  // namespace vaultmere::room
