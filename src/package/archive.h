// A zip file in memory. Entries are only ever looked up by name, so none can reach outside it.
#pragma once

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

    bool holds(const std::string& name) const;
    /// Nothing for an entry that is missing or damaged.
    std::optional<std::string> read(const std::string& name) const;

private:
    bool sane() const;

    std::string bytes_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace vaultmere::package
