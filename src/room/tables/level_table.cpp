// level.yaml and milestones.yaml: the title, the tasks, the hooks, the rules in which the room differs from level 1's,
// and how progress is counted.
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

constexpr std::size_t mostTasks = 2;  ///< The task panel has two rows.
constexpr double wholeGame = 100;

template <typename Choice>
void choose(const Row& rules, std::string_view key, const Row::Keys& words, Choice& choice) {
    // The position of the word in `words` becomes the value of the enum, so the words must stand
    // in the order of its enumerators. A missing key leaves `choice` as it was, which keeps the
    // default.
    if (const auto row = rules.find(key)) choice = static_cast<Choice>(row->word(words));
}

// Starts from a default RoomRules and changes only what the table mentions: each call hands over
// the current value as the one to keep.
RoomRules readRules(const Row& rules, const Level& level) {
    rules.allow({"continueOn", "recountAtPickUp", "recountAfterUse", "recountAtSlotPress", "tasksDoneAtSetup",
                 "remindAtSetup", "handGivesSlotBack", "leaveClearsHints", "landingClearsHints", "removelTakesTaps",
                 "nameBoxUpTo"});
    RoomRules read;
    choose(rules, "continueOn", {"saveCheck", "saved", "both"}, read.continueOn);
    if (const auto recount = rules.find("recountAtPickUp")) {
        // Position 0 is beforeFlag, so that word gives true and afterFlag gives false.
        read.recountBeforeFlag = recount->word({"beforeFlag", "afterFlag"}) == 0;
    }
    read.recountAfterUse = rules.says("recountAfterUse", read.recountAfterUse);
    read.recountAtSlotPress = rules.says("recountAtSlotPress", read.recountAtSlotPress);
    choose(rules, "tasksDoneAtSetup", {"endAfterStart", "end", "endReporting", "play"}, read.tasksDoneAtSetup);
    read.remindAtSetup = rules.says("remindAtSetup", read.remindAtSetup);
    read.handGivesSlotBack = rules.says("handGivesSlotBack", read.handGivesSlotBack);
    choose(rules, "leaveClearsHints", {"never", "whileDragging", "always"}, read.leaveClearsHints);
    read.landingClearsHints = rules.says("landingClearsHints", read.landingClearsHints);
    read.removelTakesTaps = rules.says("removelTakesTaps", read.removelTakesTaps);
    if (const auto upTo = rules.find("nameBoxUpTo")) {
        read.nameBoxUpTo = upTo->number();
        // Items are ordered by kind, so the last one has the highest. If that is 9, then 8 is
        // accepted and 9 refused. There must be at least one item, so the items are read before
        // the rules.
        if (read.nameBoxUpTo >= level.items.rbegin()->first) upTo->fail("no item lies above it, so it changes nothing");
    }
    return read;
}

}  // namespace

// Needs the views and the items in the level, as the start view, the conditions and the rules are
// checked against them.
void readSettings(const Row& tables, Reader& reader) {
    const Row table = tables["level"];
    table.allow({"title", "start", "tasks", "rules", "onSetup", "onLanding"});
    Level& level = reader.level();
    level.title = reader.text(table["title"]);

    const ViewPlan& start = reader.view(table["start"]);
    if (start.kind != ViewKind::Scene) table["start"].fail("a game must start in a scene");
    level.start = start.name;

    for (const Row& row : table["tasks"].list()) {
        row.allow({"text", "when"});
        Task& task = level.tasks.emplace_back(Task{reader.text(row["text"])});
        if (const auto when = row.find("when")) task.when = reader.condition(*when);
        // The size already counts the new task, so the flags run from task1.
        reader.declareFlag("task" + std::to_string(level.tasks.size()));
    }
    if (level.tasks.empty() || level.tasks.size() > mostTasks) table["tasks"].fail("a level has one task or two");

    if (const auto rules = table.find("rules")) level.rules = readRules(*rules, level);
    // Read after the tasks, because an action on a task checks its number against how many there
    // are. The null view means that these actions cannot play a clip or go to a view.
    level.onSetup = reader.actions(table.listAt("onSetup"), nullptr);
    level.onLanding = reader.actions(table.listAt("onLanding"), nullptr);
}

void readMilestones(const Row& tables, Reader& reader) {
    const Row table = tables["milestones"];
    table.allow({"percentEach", "milestones"});
    Level& level = reader.level();
    level.incval = table["percentEach"].real();
    // Written as a negation so that a value that is not a number is refused too, since every
    // comparison with it is false.
    if (!(level.incval > 0 && level.incval <= wholeGame)) table["percentEach"].fail("expected a percentage");
    for (const Row& row : table["milestones"].list()) {
        // Each milestone is attempted by itself, so all faulty ones are reported at once.
        reader.attempt([&] { level.milestones.push_back(reader.condition(row)); });
    }
}

}  // namespace vaultmere::room
