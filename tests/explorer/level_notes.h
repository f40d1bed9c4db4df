// What the explorer looks up in a level's tables: the answers to its locks, and where its items go.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "package/json.h"
#include "room/level.h"
#include "room/level_entry.h"
#include "room/tables/row.h"

namespace vaultmere::explorer {

/// One stage of a prop.
struct Lock {
    std::string clip;
    std::string family;
    const room::StepPlan* plan;
    std::vector<std::string> flags;  ///< All are set once it is passed, or worked out.
};

class LevelNotes {
public:
    explicit LevelNotes(std::shared_ptr<const room::Level> level);

    const room::Level& level() const { return *level_; }
    const std::vector<Lock>& locksIn(const std::string& view) const { return locks_.at(view); }
    /// The flags that the steps of a view's ladder ask about before they show this picture.
    std::vector<std::string> flagsBehindPicture(const std::string& view, const std::string& picture) const;
    /// The clip that a glow or a hand of a view's ladder is meant for; empty for any other hint.
    std::string targetOf(const std::string& view, const room::HintPreview& hint) const;

    /// Empty if the save's slots hold just what its flags say was picked up and not yet used.
    std::string miscount(const Json& save) const;
    /// Empty if each prop of the view rests in the state that a new visit with the save's flags brings it to: that
    /// of the last of its stages that the flags show passed, or its first.
    std::string misdrawnProp(const std::string& view, const Json& save,
                             const std::function<int(const std::string& clip)>& shown) const;

private:
    int unitsUsed(int kind, const Json& save) const;
    bool mayBeGone(int kind, const Json& save) const;

    std::shared_ptr<const room::Level> level_;
    std::map<std::string, std::vector<Lock>> locks_;
};

bool isSet(const Json& save, const std::string& flag);
std::size_t flagsSet(const Json& save);
bool passed(const Lock& lock, const Json& save);

}  // namespace vaultmere::explorer
