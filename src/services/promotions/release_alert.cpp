#include "services/promotions/release_alert.h"

#include "services/promotions/promotion_card.h"

namespace vaultmere::services {

ReleaseAlert::ReleaseAlert(core::Context& context, Names names)
    : context_(context),
      names_(std::move(names)),
      file_(context, names_.stored),
      change_(context.state, names_.changeKey, "1"),
      requests_(context.platform.web) {}

void ReleaseAlert::fetchList(std::function<void()> then) {
    requests_.get(context_.settings.address(names_.addressKey, "NewReleaseAlert.xml" + uncached()),
                  [this, then = std::move(then)](const platform::Reply& reply) {
                      auto list = PromotionList::from(reply);
                      if (!list) return;
                      list_ = std::move(*list);
                      then();
                  });
}

bool ReleaseAlert::outdatedBy(int change) const {
    int stored = 0;
    core::convert(Json(*change_), stored);
    return stored < change;
}

void ReleaseAlert::load(int change, std::function<void()> then) {
    if (outdatedBy(change)) file_.remove();
    change_.set(std::to_string(change));
    context_.state.write();

    const auto run = [this, then = std::move(then)](bool /*fromFallback*/) {
        catalogue_ = file_.load();
        if (catalogue_) then();
    };
    if (file_.exists()) {
        run(false);
    } else {
        file_.download(file_.address(names_.addressKey, names_.served, uncached()), {}, run);
    }
}

bool ReleaseAlert::promotesThisGame(int slot) const {
    return list_.text("PromoID", names_.slotAttribute + std::to_string(slot)) == context_.settings.text("store.appId");
}

PromotedGame ReleaseAlert::game(int slot) const {
    const auto& pictures = catalogue_.value().newReleases();
    const std::string link = list_.text("NewLink", names_.slotAttribute + std::to_string(slot));
    return {.name = list_.text(names_.nameElement, "id" + std::to_string(slot)),
            .link = isWebOrStoreLink(link) ? link : std::string(),
            .picture = pictures[wrapped(slot, pictures.size())].picture};
}

}  // namespace vaultmere::services
