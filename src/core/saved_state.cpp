#include "core/saved_state.h"

#include "core/player.h"

namespace vaultmere::core {
namespace {

/// Older saved games have a key for each level where there is now one list.
void upgrade(Json& object) {
    Json entered{0};
    Json walkthroughs{0};
    for (int level = 1; level <= lastLevel; ++level) {
        const std::string number = std::to_string(level);
        if (object.contains("isAllreadyEnter_level_" + number)) entered.push_back(level);
        if (object.contains("isWalkthroughEnabled_level_id_" + number)) walkthroughs[level] = level;
    }
    object.emplace("isAllreadyEnter_level", std::move(entered));
    object.emplace("arrWalkthroughEnabled", std::move(walkthroughs));
}

}  // namespace

SavedState::SavedState(platform::Storage& storage, platform::Log& log) : file_(storage, log, file), log_(log) {
    auto stored = file_.read();
    if (!stored) return;
    object_ = std::move(*stored);
    if (object_.contains(tcoin)) {
        restoreFields();
    } else {
        storage.write(file, "");  // Its keys come back with the next write, and restore at the next launch.
    }
}

void SavedState::write() {
    file_.write(contents());
}

Json SavedState::contents() const {
    Json object = object_;
    for (const auto& link : links_) object[link.first] = link.second();
    return object;
}

bool SavedState::adopt(Json object) {
    if (!object.is_object() || !object.contains(tcoin)) return false;
    object_ = std::move(object);
    links_.clear();
    restoreFields();
    return true;
}

void SavedState::restoreFields() {
    accepted_ = true;
    upgrade(object_);
    for (const auto& restorer : std::vector(restorers_)) {
        if (const auto restore = restorer.lock()) (*restore)();
    }
}

const Json* SavedState::restorable(const std::string& key) const {
    const auto found = object_.find(key);
    return accepted_ && found != object_.end() ? &*found : nullptr;
}

void SavedState::put(const std::string& key, Json value) {
    object_[key] = std::move(value);
}

void SavedState::link(const std::string& key, std::function<Json()> value) {
    links_[key] = std::move(value);
}

std::shared_ptr<void> SavedState::onRestore(std::function<void()> restore) {
    std::erase_if(restorers_, [](const auto& restorer) { return restorer.expired(); });
    auto handle = std::make_shared<std::function<void()>>(std::move(restore));
    restorers_.push_back(handle);
    return handle;
}

void SavedState::logUnusable(const std::string& key) const {
    log_.write("the saved key '" + key + "' is unusable and was skipped");
}

}  // namespace vaultmere::core
