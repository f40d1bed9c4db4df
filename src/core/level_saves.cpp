#include "core/level_saves.h"

namespace vaultmere::core {
namespace {

constexpr int levelsInRange = 20;

bool exists(int level) {
    return level >= 1 && level <= lastLevel;
}

std::size_t rangeOf(int level) {
    return static_cast<std::size_t>((level - 1) / levelsInRange);
}

}  // namespace

void LevelSaves::Range::fill(const Json& object) {
    saves.clear();
    for (const auto& entry : object.items()) {
        if (entry.value().is_object()) saves[entry.key()] = std::make_shared<Json>(entry.value());
    }
}

Json LevelSaves::Range::object() const {
    Json object = Json::object();
    for (const auto& entry : saves) object[entry.first] = *entry.second;
    return object;
}

LevelSaves::LevelSaves(platform::Storage& storage, platform::Log& log, SavedState& state, const Player& player)
    : state_(state), player_(player), watch_(state.onRestore([this] { adoptRanges(); })) {
    for (const std::string span : {"1to20", "21to40", "41to60", "61to80", "81to101"}) {
        Range& range = ranges_.emplace_back(Range{"Object" + span, {storage, log, "File" + span + ".conf"}, {}});
        range.fill(range.file.read().value_or(Json::object()));
    }
}

LevelSave LevelSaves::take(int level) const {
    if (exists(level)) {
        const auto& saves = ranges_[rangeOf(level)].saves;
        if (const auto found = saves.find(levelName(level)); found != saves.end()) return found->second;
    }
    return std::make_shared<Json>(Json::object());
}

void LevelSaves::store(int level, const LevelSave& save) {
    if (!save || !exists(level)) return;
    Range& range = ranges_[rangeOf(level)];
    range.saves[levelName(level)] = save;
    range.file.write(range.object());
    // An unfinished level travels with the state file, and so with the cloud copy.
    if (!player_.hasCompleted(level)) state_.link(range.key, [&range] { return range.object(); });
}

void LevelSaves::adoptRanges() {
    for (Range& range : ranges_) {
        const Json* adopted = state_.restorable(range.key);
        if (adopted == nullptr || !adopted->is_object()) continue;
        range.fill(*adopted);
        range.file.write(range.object());
        state_.link(range.key, [&range] { return range.object(); });
    }
}

}  // namespace vaultmere::core
