// The whole game: one object for each feature, and the wiring between them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/level_saves.h"
#include "room/level_entry.h"

namespace vaultmere::shell {

class Features;

class Shell {
public:
    /// Loads the saved game and starts the studio logo. Its arguments must outlive it.
    Shell(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell();

    /// The label of the named state.
    std::string_view screen() const;
    /// The room's view; nothing while no level is loaded.
    std::optional<std::string> view() const;
    /// The saved-state object.
    Json saved() const;
    /// The room's save object; null while no level is loaded.
    core::LevelSave levelSave() const;
    /// What the hint button would give now.
    room::HintPreview wouldHint() const;

private:
    std::unique_ptr<Features> features_;
};

}  // namespace vaultmere::shell
