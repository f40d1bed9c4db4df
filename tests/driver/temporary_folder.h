// A new empty folder that is removed with all that it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vaultmere::driver {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = root() / "vaultmere-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    /// A game under test plays minutes in moments, and syncs its files as often as a player would in those minutes:
    /// in memory a sync costs nothing. TMPDIR, if it is set, has the last word.
    static std::filesystem::path root() {
        std::error_code error;
        if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path path_;
};

}  // namespace vaultmere::driver
