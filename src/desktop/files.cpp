#include "desktop/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vaultmere::desktop {
namespace {

namespace fs = std::filesystem;

/// Ends the name of every file that is still being written.
constexpr std::string_view unfinishedMark = ".part-";

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A rename survives a power cut only once its folder has been synced.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

/// A new file beside `path`, with a name of its own, since two running games may share a folder. Closed at once
/// unless `open` is given.
std::optional<std::string> unfinishedBeside(const fs::path& path, int* open = nullptr) {
    std::string name = path.string() + std::string(unfinishedMark) + "XXXXXX";
    const int file = ::mkostemp(name.data(), O_CLOEXEC);
    if (file < 0) return std::nullopt;
    if (open != nullptr) {
        *open = file;
    } else {
        ::close(file);
    }
    return name;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    int file = -1;
    const auto temporary = unfinishedBeside(path, &file);
    if (!temporary) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    if (::close(file) != 0 || !written || ::rename(temporary->c_str(), path.c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

bool keepCopy(const fs::path& path, const fs::path& copy) {
    const auto temporary = unfinishedBeside(copy);
    if (!temporary) return false;
    ::unlink(temporary->c_str());
    if (::link(path.c_str(), temporary->c_str()) != 0) {
        if (errno == ENOENT) return false;
        const auto bytes = readFile(path);
        return bytes && replaceFile(copy, *bytes);
    }
    const bool renamed = ::rename(temporary->c_str(), copy.c_str()) == 0;
    // Where the copy is already another name of the same file, the rename leaves both names in place.
    ::unlink(temporary->c_str());
    return renamed;
}

int removeUnfinishedWrites(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        if (name.find(unfinishedMark) != std::string::npos && entry.is_regular_file(error)) {
            removed += fs::remove(entry.path(), error) ? 1 : 0;
        }
    }
    return removed;
}

std::optional<std::string> unwritableFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return "it is not a folder";
    fs::create_directories(folder, error);
    if (error) return error.message();
    // Only a file written there shows that files can be written there.
    const auto probe = unfinishedBeside(folder / "probe");
    if (!probe) return std::string("no file can be made there (") + std::strerror(errno) + ")";
    ::unlink(probe->c_str());
    return std::nullopt;
}

fs::path bundleFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vaultmere";
}

}  // namespace vaultmere::desktop
