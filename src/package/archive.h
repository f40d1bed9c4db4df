// A zip file in memory. Entries are only ever looked up by name, so none can reach outside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace vaultmere::package {

class Archive {
public:
    /// Null if the bytes are no zip, or one whose entries claim absurd sizes.
    static std::shared_ptr<const Archive> open(std::string bytes);

    explicit Archive(std::string bytes);

    /// Sees an entry's name and bytes, and gives the fault it finds in them, if any.
    using Inspect = std::function<std::optional<std::string>(const std::string& name, const std::string& bytes)>;
    /// Reads every entry whole, and gives the first fault: a name that would lead out of the archive, or that two
    /// entries share, bytes that differ from their checksum, or what `inspect` finds.
    std::optional<std::string> check(const Inspect& inspect) const;

    bool holds(const std::string& name) const;
    /// Nothing for an entry that is missing or damaged.
    std::optional<std::string> read(const std::string& name) const;

private:
    bool sane() const;
    std::optional<std::string> read(std::int64_t index) const;

    std::string bytes_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace vaultmere::package
