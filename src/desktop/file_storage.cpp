/*
 * Keeps named items as files directly in one folder and reads bundled items from a second one. A
 * name has to pass plain() before it is joined to a folder, so a refused name ends as false,
 * nullopt or no action without touching the disk. Writes and copies go through the helpers of
 * files.h, which put a file in place whole.
 */
#include "desktop/file_storage.h"

#include "desktop/files.h"

namespace vaultmere::desktop {
namespace {

// Accepts a single path component, so that the joined path stays inside its folder: "save" passes,
// while "", "..", "a/b" and "/a" do not. A zero byte is refused because the system calls would end
// the name there.
bool plain(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder, std::filesystem::path bundle)
    : folder_(std::move(folder)), bundle_(std::move(bundle)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    removeUnfinishedWrites(folder_);
}

bool FileStorage::exists(const std::string& name) const {
    std::error_code ignored;
    return plain(name) && std::filesystem::is_regular_file(folder_ / name, ignored);
}

std::optional<std::string> FileStorage::read(const std::string& name) const {
    return plain(name) ? readFile(folder_ / name) : std::nullopt;
}

bool FileStorage::write(const std::string& name, std::string_view bytes) {
    return plain(name) && replaceFile(folder_ / name, bytes);
}

void FileStorage::remove(const std::string& name) {
    std::error_code ignored;
    if (plain(name)) std::filesystem::remove(folder_ / name, ignored);
}

bool FileStorage::keepCopy(const std::string& name, const std::string& copy) {
    return plain(name) && plain(copy) && desktop::keepCopy(folder_ / name, folder_ / copy);
}

bool FileStorage::rename(const std::string& from, const std::string& to) {
    if (!plain(from) || !plain(to)) return false;
    std::error_code error;
    // An existing file called `to` is replaced; a missing `from` gives false.
    std::filesystem::rename(folder_ / from, folder_ / to, error);
    return !error;
}

std::optional<std::string> FileStorage::readBundled(const std::string& name) const {
    return plain(name) ? readFile(bundle_ / name) : std::nullopt;
}

}  // namespace vaultmere::desktop
