#include "services/promotions/promotion_package.h"

#include "services/promotions/promotion_card.h"
#include "services/promotions/promotion_list.h"

namespace vaultmere::services {
namespace {

constexpr int versionWithoutPackage = 1;

}  // namespace

PromotionPackage::PromotionPackage(core::Context& context, Names names,
                                   std::function<void(const PromotedGame&)> onOpened)
    : context_(context),
      names_(std::move(names)),
      file_(context, names_.file),
      version_(context.state, names_.versionKey, versionWithoutPackage),
      card_(context.library.make("promotionCard")),
      requests_(context.platform.web),
      scope_(context.stage) {
    for (const std::string& key : names_.counterKeys) counters_.emplace_back(context.state, key, 1);
    if (!names_.categoryKey.empty()) nextCategory_.emplace(context.state, names_.categoryKey, 1);
    scope_.onTap(*card_, [this, onOpened = std::move(onOpened)] {
        const PromotedGame& game = catalogue_->lists[category_][entry_];
        context_.platform.links.open(game.link);
        onOpened(game);
    });
}

void PromotionPackage::checkVersion() {
    requests_.get(context_.settings.address("services.promotions.blocks", names_.versionFile),
                  [this](const platform::Reply& reply) {
                      if (const auto list = PromotionList::from(reply)) update(list->number(names_.versionElement));
                  });
}

void PromotionPackage::update(int serverVersion) {
    if (*version_ >= serverVersion) catalogue_ = file_.load();
    if (catalogue_ || serverVersion <= versionWithoutPackage) return;
    file_.download(file_.address("services.promotions.blocks", names_.file),
                   file_.address("services.promotions.blocksFallback", names_.file), [this, serverVersion](bool) {
                       version_.set(serverVersion);
                       catalogue_ = file_.load();
                   });
}

stage::ClipPtr PromotionPackage::card() {
    if (!catalogue_) return nullptr;
    category_ = nextCategory_ ? wrapped(**nextCategory_, counters_.size()) : 0;
    while (catalogue_->lists[category_].empty()) category_ = (category_ + 1) % counters_.size();
    const auto& games = catalogue_->lists[category_];
    entry_ = wrapped(*counters_[category_], games.size());
    showOnCard(*card_, games[entry_]);
    return card_;
}

void PromotionPackage::advance() {
    if (!catalogue_) return;
    const auto positionAfter = [](std::size_t index, std::size_t count) {
        return static_cast<int>((index + 1) % count) + 1;
    };
    counters_[category_].set(positionAfter(entry_, catalogue_->lists[category_].size()));
    if (nextCategory_) nextCategory_->set(positionAfter(category_, counters_.size()));
}

}  // namespace vaultmere::services
