/*
 * Locates a clip by climbing its parents to the root, which adds nothing itself, and building a
 * path of names or child indexes on the way back.
 */
#include "pack/clip_fault.h"

namespace vaultmere::pack {

std::string pathOf(const stage::Clip& clip) {
    if (clip.parent() == nullptr) return {};
    const std::string outer = pathOf(*clip.parent());
    const std::string& own = clip.name().empty() ? clip.className() : clip.name();
    return outer.empty() || own.empty() ? outer + own : outer + "/" + own;
}

std::vector<std::size_t> routeTo(const stage::Clip& clip) {
    if (clip.parent() == nullptr) return {};
    std::vector<std::size_t> route = routeTo(*clip.parent());
    route.push_back(0);
    for (const auto& sibling : clip.parent()->children()) {
        // Stops at the clip itself, so with a sprite and two clips the second clip gets 1.
        if (sibling.get() == &clip) break;
        if (!sibling->definition().sprite) ++route.back();
    }
    return route;
}

}  // namespace vaultmere::pack
