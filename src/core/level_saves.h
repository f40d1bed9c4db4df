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
    /// Reads the range files.
    LevelSaves(platform::Storage& storage, platform::Log& log, SavedState& state, const Player& player);

    /// The level's save object, or a new empty one that joins its range when it is first stored.
    LevelSave take(int level) const;

    /// Makes it the level's save object and rewrites the level's range file. Levels past the last are not kept.
    void store(int level, const LevelSave& save);

private:
    struct Range {
        std::string key;  ///< In the saved-state object.
        ObjectFile file;
        std::map<std::string, LevelSave> saves;

        void fill(const Json& object);
        Json object() const;
    };

    void adoptRanges();

    SavedState& state_;
    const Player& player_;
    std::vector<Range> ranges_;
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::core
