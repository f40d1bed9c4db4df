/*
 * Keeps a level's tasks as flags in Data and shows them in a panel. A task has two flags: 'task2'
 * once it is done, and 'task2_show' once the panel was closed with it ticked. complete sets the
 * first and opens the panel, closePanel sets the second, and remind looks for the first without
 * the second. The panel is drawn from the flags, so they must be set before showPanel runs.
 */
#include "room/tasks.h"

namespace vaultmere::room {
namespace {

constexpr int unticked = 1;
constexpr int ticked = 2;
enum Status { NoneDone = 1, SomeDone, AllDone };

std::string doneFlag(std::size_t task) {
    return "task" + std::to_string(task);
}

std::string seenFlag(std::size_t task) {
    return doneFlag(task) + "_show";
}

std::string rowName(std::size_t task) {
    return "Mission" + std::to_string(task);
}

}  // namespace

Tasks::Tasks(core::Context& context, const std::vector<Task>& tasks, Data& data, Events events)
    : tasks_(tasks),
      data_(data),
      events_(std::move(events)),
      taskcompl_(context.library.make("taskcompl")),
      scope_(context.stage) {
    taskcompl_->setName("taskcompl");
    taskcompl_->hide();
    // Runs until the art has no further MissionN row. With 3 tasks and 5 rows, rows 4 and 5 are
    // hidden.
    for (std::size_t task = 1; stage::Clip* row = taskcompl_->find(rowName(task)); ++task) {
        row->setVisible(task <= tasks.size());
        if (row->visible()) row->at("task").setText(tasks[task - 1].text);
    }
    scope_.onPress(taskcompl_->at("btclose"), [this] { closePanel(); });
}

bool Tasks::done(std::size_t task) const {
    return data_.flag(doneFlag(task));
}

std::size_t Tasks::doneCount() const {
    std::size_t count = 0;
    for (std::size_t task = 1; task <= tasks_.size(); ++task) count += done(task) ? 1 : 0;
    return count;
}

void Tasks::complete(std::size_t task) {
    if (done(task)) return;
    data_.set(doneFlag(task));
    showPanel();
}

void Tasks::test(const Facts& facts) {
    for (std::size_t task = 1; task <= tasks_.size(); ++task) {
        if (tasks_[task - 1].when.holds(facts)) complete(task);
    }
}

void Tasks::remind() {
    for (std::size_t task = 1; task <= tasks_.size(); ++task) {
        if (done(task) && !data_.flag(seenFlag(task))) return showPanel();
    }
}

void Tasks::showPanel() {
    for (std::size_t task = 1; task <= tasks_.size(); ++task) {
        taskcompl_->at(rowName(task) + "/a1").goTo(done(task) ? ticked : unticked);
    }
    const Status unfinished = doneCount() > 0 ? SomeDone : NoneDone;
    // allDone goes first, because SomeDone would fit a finished level too: 1 of 3 gives state 2, 3
    // of 3 gives state 3. A level without tasks also counts as all done.
    taskcompl_->at("mpan/Tbtn").goTo(allDone() ? AllDone : unfinished);
    taskcompl_->show();
    events_.opened();
}

void Tasks::closePanel() {
    taskcompl_->hide();
    data_.set("task_show");
    for (std::size_t task = 1; task <= tasks_.size(); ++task) {
        if (done(task)) data_.set(seenFlag(task));
    }
    events_.closed();
}

}  // namespace vaultmere::room
