// A private file that holds one JSON object.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "package/json.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace vaultmere::core {

class ObjectFile {
public:
    ObjectFile(platform::Storage& storage, platform::Log& log, std::string name)
        : storage_(storage), log_(log), name_(std::move(name)) {}

    /// Nothing if the file holds no object. A missing file is created empty.
    std::optional<Json> read();
    /// A failure is only logged. A file that could not be read is left alone, since it may still hold progress.
    void write(const Json& object);

private:
    platform::Storage& storage_;
    platform::Log& log_;
    std::string name_;
    bool unreadable_ = false;
};

}  // namespace vaultmere::core
