#include "core/saved_state.h"

#include "core/player.h"

namespace vaultmere::core {
namespace {

std::shared_ptr<void> listen(std::vector<std::weak_ptr<std::function<void()>>>& listeners, std::function<void()> call) {
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    auto handle = std::make_shared<std::function<void()>>(std::move(call));
    listeners.push_back(handle);
    return handle;
}

void callEach(const std::vector<std::weak_ptr<std::function<void()>>>& listeners) {
    for (const auto& listener : std::vector(listeners)) {
        if (const auto call = listener.lock()) (*call)();
    }
}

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

SavedState::SavedState(platform::Storage& storage, platform::Log& log, stage::Stage& stage)
    : file_(storage, log, file, [this] { writeFailed(); }), log_(log), scope_(stage) {
    auto stored = file_.read([](const Json& object) { return object.contains(tcoin); });
    if (!stored) return;
    object_ = std::move(*stored);
    if (object_.contains(tcoin)) {
        fromFile_ = true;
        restoreFields();
    } else {
        file_.clear();  // Its keys come back with the next write, and restore at the next launch.
    }
}

void SavedState::write() {
    written_ = true;
    pending_ = false;
    scope_.clear();
    if (!file_.write(contents())) changed();  // Tried again, since the disk may have room by then.
}

void SavedState::writeIfChanged() {
    pending_ = false;
    scope_.clear();
    if (!file_.writeIfChanged(contents())) changed();
}

void SavedState::changed() {
    // Before the first write of a launch, the changes are those of the start-up, which that write takes.
    if (!written_ || std::exchange(pending_, true)) return;
    scope_.after(writeBehind, [this] { writeIfChanged(); });
}

Json SavedState::contents() const {
    Json object = object_;
    for (const auto& link : links_) object[link.first] = link.second();
    return object;
}

bool SavedState::adopt(Json object) {
    if (!object.is_object() || !object.contains(tcoin)) return false;
    object_ = std::move(object);
    fromFile_ = false;
    links_.clear();
    restoreFields();
    callEach(adopters_);
    return true;
}

void SavedState::restoreFields() {
    accepted_ = true;
    upgrade(object_);
    callEach(restorers_);
}

const Json* SavedState::restorable(const std::string& key) const {
    const auto found = object_.find(key);
    return accepted_ && found != object_.end() ? &*found : nullptr;
}

const Json* SavedState::restorable(const std::string& key, const Usable& usable) {
    const auto found = object_.find(key);
    if (!accepted_ || found == object_.end()) return nullptr;
    if (usable(*found)) return &*found;
    if (!std::exchange(fromFile_, false)) {
        logUnusable(key);
        return nullptr;
    }
    if (!readGoodCopyFor(key, usable)) return nullptr;
    const auto instead = object_.find(key);
    return instead != object_.end() && usable(*instead) ? &*instead : nullptr;
}

// A file that parses can still hold what the game never wrote there. Then it is damaged like one that does not parse,
// and a value in its place would be written over the good copy with the next two writes.
bool SavedState::readGoodCopyFor(const std::string& key, const Usable& usable) {
    auto good = file_.goodCopy([&](const Json& object) {
        const auto found = object.find(key);
        return object.contains(tcoin) && (found == object.end() || usable(*found));
    });
    const std::string line = std::string(file) + " holds an unusable '" + key + "'; it is kept as " + file + ".damaged";
    if (!good) {
        file_.setAside(false);
        log_.write(line + ", and nothing can stand in for it");
        return false;
    }
    file_.setAside(true);
    log_.write(line + ", and " + file + ".good is read instead");
    object_ = std::move(*good);
    restoreFields();
    return true;
}

void SavedState::put(const std::string& key, Json value) {
    const auto found = object_.find(key);
    if (found != object_.end() && *found == value) return;
    object_[key] = std::move(value);
    changed();
}

// What a linked object holds later reaches the file with the file's next write, as the range files hold it already.
void SavedState::link(const std::string& key, std::function<Json()> value) {
    if (links_.insert_or_assign(key, std::move(value)).second) changed();
}

std::shared_ptr<void> SavedState::onRestore(std::function<void()> restore) {
    return listen(restorers_, std::move(restore));
}

std::shared_ptr<void> SavedState::onAdopt(std::function<void()> adopted) {
    return listen(adopters_, std::move(adopted));
}

void SavedState::writeFailed() {
    if (!std::exchange(failedToWrite_, true) && tellFailure_) tellFailure_();
}

void SavedState::onFirstWriteFailure(std::function<void()> tell) {
    tellFailure_ = std::move(tell);
    if (failedToWrite_) tellFailure_();
}

void SavedState::logUnusable(const std::string& key) const {
    log_.write("the saved key '" + key + "' is unusable and was skipped");
}

}  // namespace vaultmere::core
