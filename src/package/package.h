// A package: symbols, sounds, texts and tables in one file, and never any code.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/result.h"
#include "stage/clip.h"

namespace vaultmere::package {

inline constexpr std::string_view extension = ".vpk";

class Package {
public:
    /// Checks the whole package, since it may have been downloaded: every entry, every image's and sound's header, and
    /// everything that it declares. `kind`, unless it is empty, is the only kind accepted. What is taken from a
    /// package stays valid after the package is gone.
    static Result<std::shared_ptr<const Package>> open(std::string bytes, std::string_view kind = {});

    virtual ~Package() = default;

    /// What it is for: "level", "promotion" or "interface".
    virtual const std::string& kind() const = 0;

    virtual std::vector<std::string> symbolNames() const = 0;
    /// Null for an unknown class.
    virtual std::shared_ptr<const stage::Definition> symbol(std::string_view className) const = 0;
    /// A new clip of that class, or null for an unknown one.
    stage::ClipPtr make(std::string_view className) const {
        auto definition = symbol(className);
        return definition ? stage::Clip::make(std::move(definition)) : nullptr;
    }

    /// Null for an unknown name.
    virtual std::shared_ptr<const platform::Sound> sound(std::string_view name) const = 0;

    /// An English text of the package with its translations; any other text stays as it is.
    virtual stage::Text text(const std::string& english) const = 0;

    /// The source folder's YAML tables, as one object keyed by the files' stems.
    virtual const nlohmann::json& tables() const = 0;
};

}  // namespace vaultmere::package
