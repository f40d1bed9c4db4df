/*
 * Holds one link at a time and opens it only after a Yes; a new confirm replaces the link that was
 * waiting.
 */
#include "levelhost/store_link_confirm.h"

namespace vaultmere::levelhost {

StoreLinkConfirm::StoreLinkConfirm(core::Context& context)
    : context_(context), promoyes_(context, "promoyes"), scope_(context.stage) {
    scope_.onTap(promoyes_["no"], [this] { close(); });
    scope_.onTap(promoyes_["yes"], [this] {
        // Closing leaves link_ in place for the next line.
        close();
        context_.platform.links.open(link_);
    });
}

void StoreLinkConfirm::confirm(std::string link) {
    link_ = std::move(link);
    promoyes_.show();
}

void StoreLinkConfirm::close() {
    context_.sounds.click();
    hide();
}

}  // namespace vaultmere::levelhost
