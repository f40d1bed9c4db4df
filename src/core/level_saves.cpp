#include "core/level_saves.h"

#include <algorithm>

namespace vaultmere::core {
namespace {

constexpr int levelsInRange = 20;
/// Names the level whose completion is being stored, while it is.
constexpr const char* completionFile = "completing";

bool exists(int level) {
    return level >= 1 && level <= lastLevel;
}

std::size_t rangeOf(int level) {
    return static_cast<std::size_t>((level - 1) / levelsInRange);
}

/// What the game writes in a range file: the save objects of at least one of its levels, and nothing else.
bool holdsSavesOfRange(const Json& object, std::size_t range) {
    const auto ofRange = [range](const auto& entry) {
        for (int level = 1; level <= lastLevel; ++level) {
            if (entry.key() == levelName(level)) return rangeOf(level) == range && entry.value().is_object();
        }
        return false;
    };
    const auto entries = object.items();
    return !object.empty() && std::all_of(entries.begin(), entries.end(), ofRange);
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

bool LevelSaves::Range::write() {
    Json content = object();
    if (!file.write(content)) return false;
    written = std::move(content);
    return true;
}

LevelSaves::LevelSaves(platform::Storage& storage, platform::Log& log, SavedState& state, const Player& player)
    : storage_(storage), state_(state), player_(player), watch_(state.onAdopt([this] { adoptRanges(); })) {
    for (const std::string span : {"1to20", "21to40", "41to60", "61to80", "81to101"}) {
        const std::string key = "Object" + span;
        Range& range = ranges_.emplace_back(
            Range{key, {storage, log, "File" + span + ".conf", [&state] { state.writeFailed(); }}, {}, {}});
        const auto accept = [index = ranges_.size() - 1](const Json& object) {
            return holdsSavesOfRange(object, index);
        };
        // The state file carries the range of an unfinished level.
        const ObjectFile::Fallback inStateFile{std::string(SavedState::file) + "'s " + key, [&state, key, accept] {
                                                   const Json* copy = state.restorable(key);
                                                   return copy != nullptr && accept(*copy) ? std::optional(*copy)
                                                                                           : std::nullopt;
                                               }};
        range.fill(range.file.read(accept, inStateFile).value_or(Json::object()));
        range.written = range.object();
    }
    finishCompletion();
}

void LevelSaves::finishCompletion() {
    const auto named = storage_.read(completionFile);
    if (!named) return;
    int level = 0;
    if (convert(parseJson(*named).value_or(Json()), level) && exists(level) && player_.hasCompleted(level)) {
        Range& range = ranges_[rangeOf(level)];
        const auto found = range.saves.find(levelName(level));
        if (found != range.saves.end() && !found->second->empty()) {
            found->second = std::make_shared<Json>(Json::object());
            range.write();
            // The state file's copy of the range is the last resort of a damaged range file, so it is emptied too.
            if (state_.restorable(range.key) != nullptr) {
                state_.link(range.key, [&range] { return range.object(); });
                state_.write();
            }
        }
    }
    storage_.remove(completionFile);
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
    if (range.write() && completing_ == level) {
        completing_ = 0;
        storage_.remove(completionFile);
    }
    // An unfinished level travels with the state file, and so with the cloud copy.
    if (!player_.hasCompleted(level)) state_.link(range.key, [&range] { return range.object(); });
}

bool LevelSaves::stored(int level, const LevelSave& save) const {
    if (!exists(level)) return true;
    const Range& range = ranges_[rangeOf(level)];
    const auto found = range.saves.find(levelName(level));
    const auto written = range.written.find(levelName(level));
    return found != range.saves.end() && found->second == save && written != range.written.end() && *written == *save;
}

void LevelSaves::completing(int level) {
    if (!exists(level)) return;
    completing_ = level;
    storage_.write(completionFile, std::to_string(level));
}

void LevelSaves::adoptRanges() {
    for (Range& range : ranges_) {
        const Json* adopted = state_.restorable(range.key);
        // An empty range would read as damage at the next launch, and the saves it replaced would come back.
        if (adopted == nullptr || !adopted->is_object() || adopted->empty()) continue;
        range.fill(*adopted);
        range.write();
        state_.link(range.key, [&range] { return range.object(); });
    }
}

}  // namespace vaultmere::core
