#include "desktop/standins/shared_file.h"

#include <sys/file.h>

#include <cstdio>
#include <memory>

#include "desktop/files.h"

namespace vaultmere::desktop {

std::filesystem::path sharedFolder(const Surroundings& around) {
    const std::string folder = around.settings.text("standins.folder");
    return folder.empty() ? around.folder / "standins" : std::filesystem::path(folder);
}

Json SharedFile::read() const {
    auto object = parseJson(readFile(path_).value_or(""));
    return object && object->is_object() ? std::move(*object) : Json::object();
}

bool SharedFile::edit(const std::function<void(Json&)>& change) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // The lock is on a file of its own, since writing replaces the other; closing it lets go.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock(std::fopen((path_.string() + ".lock").c_str(), "ae"),
                                                               std::fclose);
    // Waits until another holder lets go. The read has to come after this, or a change made
    // meanwhile would be overwritten with older data.
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0) return false;
    Json object = read();
    change(object);
    return replaceFile(path_, toText(object));
}

}  // namespace vaultmere::desktop
