#include "room/tables/reader.h"

#include <fmt/format.h>

namespace vaultmere::room {
namespace {

std::vector<std::string> flagNames(const Row& row) {
    std::vector<std::string> names;
    for (const Row& entry : row.list()) {
        const auto range = expandRange(entry.text());
        if (range.empty()) entry.fail("expected a flag, or a range such as obj_hit1..5");
        names.insert(names.end(), range.begin(), range.end());
    }
    if (names.empty()) row.fail("expected at least one flag");
    return names;
}

}  // namespace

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
    firstReadAt_.emplace(flag, row.pointer());
}

void Reader::checkFlags() {
    for (const auto& [flag, pointer] : firstReadAt_) {
        if (!flags_.contains(flag)) problems_.push_back({pointer, fmt::format("nothing sets the flag '{}'", flag)});
    }
}

int Reader::item(const Row& row) const {
    const int kind = level_.kindOf(row.text());
    if (kind == 0) row.fail(fmt::format("unknown item '{}'", row.text()));
    return kind;
}

ViewPlan& Reader::view(const Row& row, const std::string& name) const {
    const auto found = level_.views.find(name);
    if (found == level_.views.end()) row.fail(fmt::format("unknown view '{}'", name));
    return found->second;
}

stage::Clip& Reader::art(const Row& row, const std::string& symbol) {
    stage::ClipPtr& clip = art_[symbol];
    if (!clip) clip = level_.package->make(symbol);
    if (!clip) row.fail(fmt::format("there is no picture '{}.svg'", symbol));
    return *clip;
}

stage::Clip& Reader::part(const Row& row, stage::Clip& within, const std::string& path, int states) {
    stage::Clip* clip = within.find(path);
    const std::string& owner = within.name().empty() ? within.className() : within.name();
    if (clip == nullptr) row.fail(fmt::format("the art of '{}' has no clip '{}'", owner, path));
    if (clip->lastState() < states) row.fail(fmt::format("'{}' in '{}' needs {} states", path, owner, states));
    return *clip;
}

Condition Reader::condition(const Row& row, const std::string& text, stage::Clip* view) {
    const auto parsed = Condition::parse(text);
    if (!parsed) row.fail(fmt::format("in '{}': {}", text, parsed.reason()));
    for (const auto& flag : parsed->names(Condition::Test::Flag)) noteRead(row, flag);
    for (const auto& item : parsed->names(Condition::Test::Holding)) {
        if (level_.kindOf(item) == 0) row.fail(fmt::format("unknown item '{}'", item));
    }
    for (const auto& clip : parsed->names(Condition::Test::Closed)) {
        if (view == nullptr) row.fail(fmt::format("'{} is closed' can be asked only inside a view", clip));
        part(row, *view, clip);
    }
    return *parsed;
}

Actions Reader::actions(const std::vector<Row>& rows, stage::Clip& view) {
    Actions actions;
    for (const Row& row : rows) actions.push_back(action(row, view));
    return actions;
}

Action Reader::action(const Row& row, stage::Clip& view) {
    using Verb = Action::Verb;
    if (!row.isMap()) {
        if (row.text() == "showTasks") return {Verb::ShowTasks};
        if (row.text() == "removel") return {Verb::Removel};
        row.fail(fmt::format("unknown action '{}'", row.text()));
    }

    row.allow({"set", "task", "remove", "play", "go", "when", "after"});
    const Row object = row.oneOf({"set", "task", "remove", "play", "go"});
    Action action;
    if (object.key() == "set") {
        action = {Verb::Set, flagToSet(object)};
    } else if (object.key() == "task") {
        action = {Verb::Task, {}, object.number(1, static_cast<int>(level_.tasks.size()))};
    } else if (object.key() == "remove") {
        action = {Verb::Remove, {}, item(object)};
    } else if (object.key() == "play") {
        part(object, view, object.text(), 2);
        action = {Verb::Play, object.text()};
    } else {
        action = {Verb::Go, this->view(object).name};
        if (this->view(object).kind == ViewKind::Inspection) object.fail("only its item opens an inspection view");
    }
    if (const auto when = row.find("when")) action.when = condition(*when, &view);
    if (const auto after = row.find("after")) action.after = stage::Duration(after->number());
    return action;
}

}  // namespace vaultmere::room
