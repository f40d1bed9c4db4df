/*
 * Turns rows of the tables into conditions, actions and lookups that are checked against the
 * level. A fault is thrown as a Problem, and attempt() collects it so that reading can go on with
 * the next row. Flags are handled in two halves: setting one declares it, reading one only notes
 * where, and checkFlags() compares the two at the end, so tables may read a flag before another
 * table sets it. Items, views and tasks are checked on the spot and must therefore be in the level
 * first.
 */
#include "room/tables/reader.h"

#include <fmt/format.h>

#include <array>

namespace vaultmere::room {
namespace {

std::vector<std::string> flagNames(const Row& row) {
    std::vector<std::string> names;
    for (const Row& entry : row.list()) {
        // One entry may stand for several flags: obj_hit1..5 gives five names, obj_hit1 to
        // obj_hit5.
        const auto range = expandRange(entry.text());
        if (range.empty()) entry.fail("expected a flag, or a range such as obj_hit1..5");
        names.insert(names.end(), range.begin(), range.end());
    }
    if (names.empty()) row.fail("expected at least one flag");
    return names;
}

}  // namespace

// Catches a Problem only; any other exception goes on to the caller. What `read` did to the level
// before it failed is not undone.
void Reader::attempt(const std::function<void()>& read) {
    try {
        read();
    } catch (const Problem& problem) {
        problems_.push_back(problem);
    }
}

std::string Reader::flagToSet(const Row& row) {
    declareFlag(row.text());
    return row.text();
}

std::vector<std::string> Reader::flagsToSet(const Row& row) {
    auto names = flagNames(row);
    for (const auto& name : names) declareFlag(name);
    return names;
}

std::vector<std::string> Reader::flagsToRead(const Row& row) {
    auto names = flagNames(row);
    for (const auto& name : names) noteRead(row, name);
    return names;
}

void Reader::noteRead(const Row& row, const std::string& flag) {
    // emplace() keeps the first place noted, so a flag read in many rows is reported once, where
    // it was first read.
    firstReadAt_.emplace(flag, row.pointer());
}

// To be called when all tables are read, or a flag set by a later table would be reported as set
// by nothing.
void Reader::checkFlags() {
    for (const auto& [flag, pointer] : firstReadAt_) {
        if (!flags_.contains(flag)) problems_.push_back({pointer, fmt::format("nothing sets the flag '{}'", flag)});
    }
}

int Reader::item(const Row& row) const {
    // Kind 0 means that no item has this name, which fits with kinds starting at 1.
    const int kind = level_.kindOf(row.text());
    if (kind == 0) row.fail(fmt::format("unknown item '{}'", row.text()));
    return kind;
}

// `row` only says where to report a fault; the name may come from elsewhere, such as the row's
// key.
ViewPlan& Reader::view(const Row& row, const std::string& name) const {
    const auto found = level_.views.find(name);
    if (found == level_.views.end()) row.fail(fmt::format("unknown view '{}'", name));
    return found->second;
}

stage::Clip& Reader::art(const Row& row, const std::string& symbol) {
    // Art is made once for each symbol, and later calls get the same clip. After a failure the
    // entry stays null, so the next call tries again.
    stage::ClipPtr& clip = art_[symbol];
    if (!clip) clip = level_.package->make(symbol);
    if (!clip) row.fail(fmt::format("there is no picture '{}.svg'", symbol));
    return *clip;
}

// Finds a clip inside a piece of art and makes sure that it has at least `states` states.
stage::Clip& Reader::part(const Row& row, stage::Clip& within, const std::string& path, int states) {
    stage::Clip* clip = within.find(path);
    // A clip without an instance name is reported by its class name.
    const std::string& owner = within.name().empty() ? within.className() : within.name();
    if (clip == nullptr) row.fail(fmt::format("the art of '{}' has no clip '{}'", owner, path));
    if (clip->lastState() < states) row.fail(fmt::format("'{}' in '{}' needs {} states", path, owner, states));
    return *clip;
}

Condition Reader::condition(const Row& row, const std::string& text, stage::Clip* view) {
    const auto parsed = Condition::parse(text);
    if (!parsed) row.fail(fmt::format("in '{}': {}", text, parsed.reason()));
    // Flags are only noted here, since the table that sets one may not have been read yet.
    for (const auto& flag : parsed->names(Condition::Test::Flag)) noteRead(row, flag);
    for (const auto& item : parsed->names(Condition::Test::Holding)) {
        if (level_.kindOf(item) == 0) row.fail(fmt::format("unknown item '{}'", item));
    }
    for (const auto& [clip, state] : parsed->states()) {
        // Without a view there is no art in which to look the clip up.
        if (view == nullptr) row.fail(fmt::format("'{}' can be asked about only inside a view", clip));
        // The state asked about doubles as the least number of states: a question about state 3
        // needs a clip with three or more.
        part(row, *view, clip, state);
    }
    return *parsed;
}

Actions Reader::actions(const std::vector<Row>& rows, stage::Clip* view, ViewKind kind) {
    Actions actions;
    for (const Row& row : rows) actions.push_back(action(row, view, kind));
    return actions;
}

namespace {

using Verb = Action::Verb;

/// The actions that need no object, written alone or as {removel, when: ...}.
constexpr std::array<std::pair<std::string_view, Verb>, 3> plainVerbs{{
    {"showTasks", Verb::ShowTasks},
    {"removel", Verb::Removel},
    {"giveBack", Verb::GiveBack},
}};

}  // namespace

// A row that is not a map is a bare word from plainVerbs. A map names one verb, and may add
// `when`, `after` and, where they make sense, `from` and `inView`.
Action Reader::action(const Row& row, stage::Clip* view, ViewKind kind) {
    if (!row.isMap()) {
        for (const auto& [word, verb] : plainVerbs) {
            if (row.text() == word) return {verb};
        }
        row.fail(fmt::format("unknown action '{}'", row.text()));
    }

    row.allow(
        {"set", "task", "remove", "play", "go", "showTasks", "removel", "giveBack", "when", "after", "from", "inView"});
    const Row object = row.oneOf({"set", "task", "remove", "play", "go", "showTasks", "removel", "giveBack"});
    Action action;
    if (object.key() == "set") {
        action = {Verb::Set, flagToSet(object)};
    } else if (object.key() == "task") {
        // Tasks are numbered from 1, and the upper end is the number of tasks read so far.
        action = {Verb::Task, {}, object.number(1, static_cast<int>(level_.tasks.size()))};
    } else if (object.key() == "remove") {
        action = {Verb::Remove, {}, item(object)};
    } else if (object.key() == "play") {
        if (view == nullptr) object.fail("only a view's tables can play one of its clips");
        // Needs two states at least, because playing starts at state 2 unless `from` names
        // another, up to the clip's last.
        const int last = part(object, *view, object.text(), 2).lastState();
        action = {Verb::Play, object.text(), 2};
        if (const auto from = row.find("from")) action.number = from->number(1, last);
    } else if (object.key() == "go") {
        action = goTo(object, view, kind);
    } else {
        // In {removel, when: ...} the verb is a key without a value, so a value here is a mistake.
        if (!object.isNull()) object.fail(fmt::format("'{}' takes no value", object.key()));
        for (const auto& [word, verb] : plainVerbs) {
            if (object.key() == word) action = {verb};
        }
    }
    if (row.find("from") && action.verb != Verb::Play) row["from"].fail("only 'play' starts from a state");
    if (const auto when = row.find("when")) action.when = condition(*when, view);
    if (const auto after = row.find("after")) action.after = stage::Duration(after->number());
    // An action without `after`, or with a delay of zero, happens at once and leaves no time in
    // which the view could change.
    if (row.says("inView") && action.after == stage::Duration::zero()) {
        row["inView"].fail("only a delayed action can lapse");
    }
    action.inView = row.says("inView");
    return action;
}

Action Reader::goTo(const Row& object, stage::Clip* view, ViewKind kind) const {
    // Handled before the lookup, as lastFrame is not the name of a view. It needs both an
    // inspection view and that view's art.
    if (object.text() == lastFrame) {
        if (kind != ViewKind::Inspection || view == nullptr) object.fail("only an inspection view has a lastFrame");
        return {Verb::Go, std::string(lastFrame)};
    }
    if (view == nullptr) object.fail("only a view's tables can leave it");
    const ViewPlan& destination = this->view(object);
    if (destination.kind == ViewKind::Inspection) object.fail("only its item opens an inspection view");
    return {Verb::Go, destination.name};
}

}  // namespace vaultmere::room
