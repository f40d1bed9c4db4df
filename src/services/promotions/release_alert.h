// What the two promotions of NewReleaseAlert.xml have in common: the list, and a package with a picture for each slot.
#pragma once

#include "services/promotions/promotion_file.h"
#include "services/promotions/promotion_list.h"

namespace vaultmere::services {

class ReleaseAlert {
public:
    struct Names {
        std::string addressKey;  ///< The setting for the folder of the list and the package.
        std::string stored;
        std::string served;
        std::string changeKey;
        std::string slotAttribute;  ///< Followed by a slot's number, it names that slot's link and store identifier.
        std::string nameElement;
    };

    ReleaseAlert(core::Context& context, Names names);

    // Each calls back only if it succeeds.
    void fetchList(std::function<void()> then);
    /// Downloads the package if it is missing, or older than this change.
    void load(int change, std::function<void()> then);

    const PromotionList& list() const { return list_; }
    bool loaded() const { return catalogue_.has_value(); }
    bool outdatedBy(int change) const;
    bool promotesThisGame(int slot) const;
    /// Once the package is loaded. A link that may not be opened is left empty.
    PromotedGame game(int slot) const;

private:
    std::string uncached() const { return "?" + std::to_string(context_.stage.now().count()); }

    core::Context& context_;
    Names names_;
    PromotionFile file_;
    core::Saved<std::string> change_;  ///< Of the stored package.
    PromotionList list_;
    std::optional<Catalogue> catalogue_;
    core::Requests requests_;
};

}  // namespace vaultmere::services
