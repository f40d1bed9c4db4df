// The level's tasks and the panel that shows them.
#pragma once

#include "core/context.h"
#include "room/data.h"
#include "room/level.h"

namespace vaultmere::room {

class Tasks {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void()> closed;
    };

    Tasks(core::Context& context, const std::vector<Task>& tasks, Data& data, Events events);

    const stage::ClipPtr& panel() const { return taskcompl_; }
    bool allDone() const { return doneCount() == tasks_.size(); }

    /// Tasks count from 1. Opens the panel, unless the task was done before.
    void complete(std::size_t task);
    /// Completes each task whose condition holds.
    void test(const Facts& facts);
    /// Opens the panel if a task is done that the player has not yet seen ticked.
    void remind();
    void showPanel();

private:
    bool done(std::size_t task) const;
    std::size_t doneCount() const;
    void closePanel();

    const std::vector<Task>& tasks_;
    Data& data_;
    Events events_;
    stage::ClipPtr taskcompl_;
    stage::Scope scope_;
};

}  // namespace vaultmere::room
