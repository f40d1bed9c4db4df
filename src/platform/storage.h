// The application's private files, and the read-only files that were installed with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaultmere::platform {

/// A name is a plain file name; one that holds a path is treated as a file that cannot be read or written.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;

    /// All or nothing, and durable on return: after a failure, a kill or a power cut the file is whole, old or new.
    virtual bool write(const std::string& name, std::string_view bytes) = 0;
    virtual void remove(const std::string& name) = 0;
    /// Makes `copy` hold what `name` holds now, all or nothing. False if `name` is missing.
    virtual bool keepCopy(const std::string& name, const std::string& copy) = 0;
    /// Gives a file another name, replacing any file of that name, all or nothing.
    virtual bool rename(const std::string& from, const std::string& to) = 0;

    virtual std::optional<std::string> readBundled(const std::string& name) const = 0;
};

}  // namespace vaultmere::platform
