/*
 * Shows one of six promoted games as a card in a holder that the caller supplies. showCard()
 * fetches the list, loads the package for its change number, and only then builds the card and
 * reports the name. The slot is saved between launches and moves on past entries that promote this
 * game.
 */
#include "services/promotions/new_release_promotion.h"

#include "services/promotions/promotion_card.h"

namespace vaultmere::services {
namespace {

constexpr int PromoRange = 6;  // The number of slots.
constexpr int mostSkips = 2;

}  // namespace

NewReleasePromotion::NewReleasePromotion(core::Context& context, const Hooks& hooks)
    : context_(context),
      hooks_(hooks),
      alert_(context, {.addressKey = "services.promotions.newRelease",
                       .stored = "NewlyReleased-Land",
                       .served = "NewlyReleased-Land1",
                       .changeKey = "CurChange",
                       .slotAttribute = "id",
                       .nameElement = "GameName"}),
      LastShownPromo_(context.state, "LastShownPromo"),
      scope_(context.stage) {}

void NewReleasePromotion::showCard(const stage::ClipPtr& OutMc, std::function<void(const std::string&)> onLoaded) {
    alert_.fetchList([this, OutMc, onLoaded = std::move(onLoaded)] {
        const int change = alert_.list().number(context_.settings.text("services.promotions.changeElement"));
        // A newer package starts its slots from the beginning. This must precede load(), whose
        // callback reads the slot.
        if (alert_.outdatedBy(change)) LastShownPromo_.set(1);
        alert_.load(change, [this, OutMc, onLoaded] { onLoaded(showIn(*OutMc).name); });
    });
}

int NewReleasePromotion::slot() const {
    // A saved value out of range is pulled in: 0 reads as 1, and 9 as 6.
    return std::clamp(*LastShownPromo_, 1, PromoRange);
}

void NewReleasePromotion::nextSlot() {
    // Slot 5 leads to 6, and 6 wraps round to 6 % 6 + 1 = 1.
    LastShownPromo_.set(slot() % PromoRange + 1);
    context_.state.write();
}

PromotedGame NewReleasePromotion::showIn(stage::Clip& holder) {
    // Tries at most three slots; after two skips, the third is used whatever it promotes.
    for (int skips = 0; skips < mostSkips && alert_.promotesThisGame(slot()); ++skips) nextSlot();
    PromotedGame game = alert_.game(slot());
    const stage::ClipPtr card = context_.library.make("promotionCard");
    showOnCard(*card, game);
    stage::fitInto(holder, card);
    scope_.onTap(*card, [this, link = game.link] { hooks_.confirmStoreLink(link); });
    return game;
}

}  // namespace vaultmere::services
