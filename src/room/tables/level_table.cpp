// level.yaml and milestones.yaml: the title, the tasks and how progress is counted.
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

constexpr std::size_t mostTasks = 2;  ///< The task panel has two rows.
constexpr double wholeGame = 100;

}  // namespace

void readSettings(const Row& tables, Reader& reader) {
    const Row table = tables["level"];
    table.allow({"title", "start", "tasks"});
    Level& level = reader.level();
    level.title = reader.text(table["title"]);

    const ViewPlan& start = reader.view(table["start"]);
    if (start.kind != ViewKind::Scene) table["start"].fail("a game must start in a scene");
    level.start = start.name;

    for (const Row& row : table["tasks"].list()) {
        row.allow({"text", "when"});
        Task& task = level.tasks.emplace_back(Task{reader.text(row["text"])});
        if (const auto when = row.find("when")) task.when = reader.condition(*when);
        reader.declareFlag("task" + std::to_string(level.tasks.size()));
    }
    if (level.tasks.empty() || level.tasks.size() > mostTasks) table["tasks"].fail("a level has one task or two");
}

void readMilestones(const Row& tables, Reader& reader) {
    const Row table = tables["milestones"];
    table.allow({"percentEach", "milestones"});
    Level& level = reader.level();
    level.incval = table["percentEach"].real();
    if (!(level.incval > 0 && level.incval <= wholeGame)) table["percentEach"].fail("expected a percentage");
    for (const Row& row : table["milestones"].list()) {
        reader.attempt([&] { level.milestones.push_back(reader.condition(row)); });
    }
}

}  // namespace vaultmere::room
