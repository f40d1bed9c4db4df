/*
 * Keeps the downloaded level packages, reads levels from them or from the built-in ones, and
 * tracks which versions are installed. Downloads enter through store(), which checks the bytes
 * before writing them. dropOutdated() compares installed versions with the server's and deletes
 * old files; onChange_ runs whenever a file has been written or deleted.
 */
#include "levelhost/level_files.h"

namespace vaultmere::levelhost {
namespace {

constexpr int firstVersion = 1;

Result<std::shared_ptr<const room::Level>> readLevel(std::string bytes) {
    const auto package = package::Package::open(std::move(bytes), "level");
    if (!package) return Error{package.reason()};
    const room::LoadedLevel loaded = room::loadLevel(*package);
    // The message names the first problem alone: where it is, then what it is.
    if (!loaded.level) return Error{loaded.problems.front().pointer + ": " + loaded.problems.front().message};
    return loaded.level;
}

}  // namespace

std::string levelFileName(int level) {
    return core::levelName(level) + std::string(package::extension);
}

LevelFiles::LevelFiles(core::Context& context, std::function<void()> onChange)
    : context_(context),
      onChange_(std::move(onChange)),
      download_completedArr_(context.state, "download_completedArr") {
    // Filled in level order, since installedVersion() finds level 1 at index 0.
    for (int level = 1; level <= core::lastLevel; ++level) {
        installed_.emplace_back(context.state, "L" + std::to_string(level), firstVersion);
    }
}

bool LevelFiles::stored(int level) const {
    return context_.platform.storage.exists(levelFileName(level));
}

Result<std::shared_ptr<const room::Level>> LevelFiles::open(int level) const {
    if (!context_.library.tryMake("fGamePlayUI")) return Error{"the in-level library did not load"};
    const platform::Storage& storage = context_.platform.storage;
    // Built-in levels are read from the application, even if storage holds a file of the same
    // name.
    auto bytes = builtIn(level) ? storage.readBundled(levelFileName(level)) : storage.read(levelFileName(level));
    if (!bytes) return Error{"it cannot be read"};
    return readLevel(std::move(*bytes));
}

bool LevelFiles::store(int level, const std::string& bytes) {
    const std::string name = levelFileName(level);
    // Checked before the write, so bytes that are no level cannot replace a good file.
    if (const auto checked = readLevel(bytes); !checked) {
        context_.platform.log.write("the download of " + name + " is no level: " + checked.reason());
        return false;
    }
    if (!context_.platform.storage.write(name, bytes)) {
        context_.platform.log.write(name + " could not be written");
        return false;
    }
    // Raised only after the write has succeeded. With 1 installed and 3 current it becomes 3; a
    // level without a listed version keeps its number.
    if (outdated(level)) installedVersion(level).set(versions_.at(level));
    onChange_();
    return true;
}

void LevelFiles::removeFile(int level) {
    // Nothing is deleted for a built-in or absent level, so onChange_ is not called either.
    if (builtIn(level) || !stored(level)) return;
    context_.platform.storage.remove(levelFileName(level));
    onChange_();
}

void LevelFiles::removeDownload(int level) {
    download_completedArr_.remove(level);
    removeFile(level);
}

void LevelFiles::dropOutdated(Versions current) {
    versions_ = std::move(current);
    for (int level = 1; level <= core::lastLevel; ++level) {
        // The installed version stays at its old number until store() raises it, and the note that
        // the player fetched the level stays too.
        if (outdated(level)) removeFile(level);
    }
}

bool LevelFiles::outdated(int level) {
    const auto current = versions_.find(level);
    // A level that the server does not list is never outdated, and neither is any before the
    // versions have arrived.
    return current != versions_.end() && *installedVersion(level) < current->second;
}

}  // namespace vaultmere::levelhost
