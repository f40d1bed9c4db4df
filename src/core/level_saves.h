// The rooms' save objects, kept twenty levels to a file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player.h"

namespace vaultmere::core {

/// A room's save object. The room, the shell and the range that holds it share the one object.
using LevelSave = std::shared_ptr<Json>;

class LevelSaves {
public:
    /// Reads the range files, and finishes storing a completion that a kill interrupted.
    LevelSaves(platform::Storage& storage, platform::Log& log, SavedState& state, const Player& player);

    /// The level's save object, or a new empty one that joins its range when it is first stored.
    LevelSave take(int level) const;

    /// Makes it the level's save object and rewrites the level's range file. Levels past the last are not kept.
    void store(int level, const LevelSave& save);
    /// Whether the level's range file holds this save object as it is now.
    bool stored(int level, const LevelSave& save) const;

    /// The level is being completed, and its emptied save comes next. Until that is stored, a launch that finds the
    /// level completed empties its save itself, so that a completed level never offers a game from before.
    void completing(int level);

private:
    struct Range {
        std::string key;  ///< In the saved-state object.
        ObjectFile file;
        std::map<std::string, LevelSave> saves;
        Json written;  ///< What the file holds.

        void fill(const Json& object);
        Json object() const;
        bool write();
    };

    void adoptRanges();
    void finishCompletion();

    platform::Storage& storage_;
    SavedState& state_;
    const Player& player_;
    std::vector<Range> ranges_;
    int completing_ = 0;  ///< The level whose emptied save is still to be stored.
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::core
