/*
 * Builds a Level by running the reading passes in order over the package's tables, with one Reader
 * gathering the problems, and answers lookups on the result. The level is handed out only if no
 * problem was found.
 */
#include "room/level.h"

#include "room/tables/tables.h"

namespace vaultmere::room {

int Level::kindOf(const std::string& id) const {
    for (const auto& [kind, item] : items) {
        if (item.id == id) return kind;
    }
    return 0;
}

// The clip's bare name is tried first, then paths from the nearest holder outwards, each holder by
// name before class. A clip "key" inside "drawer" is thus looked up as "key", then as
// "drawer/key". The result points into pickUps and lasts only as long as its entry there.
const std::pair<const std::string, PickUp>* Level::pickUpOf(const stage::Clip& clip) const {
    if (const auto named = pickUps.find(clip.name()); named != pickUps.end()) return &*named;
    for (const stage::Clip* holder = clip.parent(); holder != nullptr; holder = holder->parent()) {
        for (const std::string& holderId : {holder->name(), holder->className()}) {
            if (holderId.empty()) continue;
            const auto part = pickUps.find(holderId + "/" + clip.name());
            if (part != pickUps.end()) return &*part;
        }
    }
    return nullptr;
}

LoadedLevel loadLevel(std::shared_ptr<const package::Package> package, Proof proof) {
    const auto level = std::make_shared<Level>();
    level->package = std::move(package);
    const Row tables(level->package->tables());
    Reader reader(*level, proof);
    reader.attempt([&] { tables.allow({"package", "level", "items", "views", "hints", "milestones"}); });

    // Each pass relies on the names that those before it declare, so one that fails ends the reading.
    for (const auto pass : {declareViews, readItems, readSettings, readViews, readHints, readMilestones}) {
        reader.attempt([&] { pass(tables, reader); });
        if (!reader.problems().empty()) return {nullptr, reader.problems()};
    }
    // Reached only when every pass has succeeded; the problems are tested once more after it.
    reader.checkFlags();
    return {reader.problems().empty() ? level : nullptr, reader.problems()};
}

}  // namespace vaultmere::room
