// Every address, identifier and link, and the behaviour of the stand-ins. assets/settings.json lists them all.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace vaultmere::core {

/// A key is a path with dots, such as "levels.server_path". Asking for one that the defaults lack throws.
class Settings {
public:
    static constexpr std::string_view defaultsFile = "settings.json";

    /// Lays the player's settings over the defaults, refusing unknown keys and values of the wrong type.
    static Result<Settings> parse(std::string_view defaults, std::string_view overrides = "{}");

    /// "{backend}" in a text stands for the setting `backend`; while that is empty, so is the text.
    std::string text(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    int number(std::string_view key) const;
    bool flag(std::string_view key) const;

    /// The address of a file under a base address, or empty if the base is.
    std::string address(std::string_view baseKey, std::string_view file) const;

private:
    const nlohmann::json& at(std::string_view key) const;
    std::string resolve(std::string text) const;

    std::shared_ptr<const nlohmann::json> values_;
};

}  // namespace vaultmere::core
