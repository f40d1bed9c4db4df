// Private storage as one folder of files.
#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace vaultmere::desktop {

class FileStorage final : public platform::Storage {
public:
    /// Makes the private folder if it is missing. If that fails, so does every write. Removes what killed writes left.
    FileStorage(std::filesystem::path folder, std::filesystem::path bundle);

    const std::filesystem::path& folder() const { return folder_; }

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, std::string_view bytes) override;
    void remove(const std::string& name) override;
    bool keepCopy(const std::string& name, const std::string& copy) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::optional<std::string> readBundled(const std::string& name) const override;

private:
    std::filesystem::path folder_;
    std::filesystem::path bundle_;
};

}  // namespace vaultmere::desktop
