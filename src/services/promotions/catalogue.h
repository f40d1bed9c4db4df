// What a promotion package holds: the studio's other games, by category.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "stage/definition.h"

namespace vaultmere::services {

struct PromotedGame {
    std::string name;
    std::string link;
    std::shared_ptr<const stage::Definition> picture;
};

struct Catalogue {
    /// The lists of the package's table `games`, in the order of a block's headings.
    static constexpr std::array<const char*, 4> categories{"newRelease", "recommended", "trending", "latest"};

    /// From a signed file: an Ed25519 signature and then the package, which is not opened unless the signature holds.
    static Result<Catalogue> open(std::string_view signedFile, std::string_view publicKeyInHex);

    const std::vector<PromotedGame>& newReleases() const { return lists.front(); }

    /// There is always a new release; the other lists may be empty.
    std::array<std::vector<PromotedGame>, categories.size()> lists;
};

/// Whether a link that came from the network leads to a web or store page, and so may be opened.
bool isWebOrStoreLink(std::string_view link);

}  // namespace vaultmere::services
