// A JSON object in the stand-ins' folder, which several installations may use at the same time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "desktop/standins/surroundings.h"
#include "package/json.h"

namespace vaultmere::desktop {

/// The folder of the setting `standins.folder`, or else one inside the private storage.
std::filesystem::path sharedFolder(const Surroundings& around);

class SharedFile {
public:
    SharedFile(const Surroundings& around, const std::string& name) : path_(sharedFolder(around) / name) {}

    /// A file that is missing or damaged is an empty object.
    Json read() const;
    /// Reads, changes and writes it under a lock. False if it could not be written.
    bool edit(const std::function<void(Json&)>& change);

private:
    std::filesystem::path path_;
};

}  // namespace vaultmere::desktop
