// The saved-state object and its file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/object_file.h"
#include "stage/scope.h"

namespace vaultmere::core {

/// Features reach their keys through Saved<T>. Keys that the game does not know are kept.
class SavedState {
public:
    static constexpr const char* file = "vaultmere3.conf";
    /// The coin balance. An object without it is not a saved game.
    static constexpr const char* tcoin = "tcoin";
    /// How long a change may wait to be written, so that several are written together.
    static constexpr stage::Duration writeBehind{1000};

    /// Reads the file.
    SavedState(platform::Storage& storage, platform::Log& log, stage::Stage& stage);

    /// Writes the state file. A failure is only logged, and the write tried again after writeBehind. From the first
    /// one on, every change is written within writeBehind, even if nothing calls it.
    void write();
    /// Writes the state file if it would change.
    void writeIfChanged();

    /// The whole object, as the file and the cloud copy hold it.
    Json contents() const;

    /// Puts the cloud copy in the object's place and restores every field from it; fields whose keys it lacks keep
    /// their values. Refuses, changing nothing, what is not a saved game.
    bool adopt(Json object);

    /// Whether a stored value is one that a field could hold.
    using Usable = std::function<bool(const Json& stored)>;
    /// The stored value to restore a field from, or null if there is none.
    const Json* restorable(const std::string& key) const;
    /// The same for a field that can tell a usable value. One that it refuses is damage: the file is set aside and
    /// its good copy read instead, if that holds a usable value, and every field restored from it; otherwise the
    /// field keeps its value, and the good copy is left alone.
    const Json* restorable(const std::string& key, const Usable& usable);
    /// For a key that nothing reads back, and so needs no field.
    void put(const std::string& key, Json value);
    /// Makes a key follow a live object, which is then saved as it is at each write.
    void link(const std::string& key, std::function<Json()> value);

    /// Calls `restore` whenever the object is replaced, by a cloud copy or by the file's good copy, in the order of
    /// asking, for as long as the handle is held.
    [[nodiscard]] std::shared_ptr<void> onRestore(std::function<void()> restore);
    /// Calls `adopted` after a cloud copy has been adopted and every field restored from it.
    [[nodiscard]] std::shared_ptr<void> onAdopt(std::function<void()> adopted);

    void logUnusable(const std::string& key) const;

    /// For the game's files: one of them could not be written, so the progress shown may be lost.
    void writeFailed();
    bool failedToWrite() const { return failedToWrite_; }
    /// Called at the first failed write, or at once if there has been one.
    void onFirstWriteFailure(std::function<void()> tell);

private:
    void restoreFields();
    void changed();
    bool readGoodCopyFor(const std::string& key, const Usable& usable);

    ObjectFile file_;
    platform::Log& log_;
    Json object_{{"data", Json::object()}};
    bool accepted_ = false;
    bool fromFile_ = false;  ///< The object is the one read at launch, not yet found damaged.
    bool written_ = false;   ///< The file has been written in this launch.
    bool pending_ = false;   ///< A change waits to be written.
    bool failedToWrite_ = false;
    std::function<void()> tellFailure_;
    std::map<std::string, std::function<Json()>> links_;
    std::vector<std::weak_ptr<std::function<void()>>> restorers_;
    std::vector<std::weak_ptr<std::function<void()>>> adopters_;
    stage::Scope scope_;
};

}  // namespace vaultmere::core
