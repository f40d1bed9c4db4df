// Turns a package's description of its symbols into definitions, refusing what is absurd.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "package/archive.h"
#include "package/json.h"
#include "stage/definition.h"

namespace vaultmere::package {

/// Throws std::exception with the reason.
class SymbolReader {
public:
    using Translate = std::function<stage::Text(const std::string&)>;

    SymbolReader(std::shared_ptr<const Archive> archive, Translate translate)
        : archive_(std::move(archive)), translate_(std::move(translate)) {}

    std::shared_ptr<const stage::Definition> read(const Json& node, int depth = 0);

private:
    stage::Sprite sprite(const Json& node);
    stage::TextField textField(const Json& node) const;

    std::shared_ptr<const Archive> archive_;
    Translate translate_;
    std::map<std::string, std::shared_ptr<const platform::Image>> images_;
    int clips_ = 0;
};

}  // namespace vaultmere::package
