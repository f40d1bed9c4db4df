/*
 * Offers one of four promoted games after certain levels. prepare() draws a slot, then has the
 * alert fetch the list and load the package; levelCompleted() does nothing until that has loaded.
 * Both work on the saved slot in LastClickPromFull_, which openStorePage() reads again, so the
 * link belongs to the card on show.
 */
#include "services/promotions/full_screen_promotion.h"

#include "services/promotions/promotion_card.h"

namespace vaultmere::services {
namespace {

constexpr int slots = 4;
// The levels after which the panel may appear, in any launch.
constexpr std::array FullPromoARR{9, 19, 39, 59, 79, 99, 109, 119, 129, 139, 149, 159, 169, 179, 189, 200};

}  // namespace

FullScreenPromotion::FullScreenPromotion(core::Context& context, Analytics& analytics)
    : context_(context),
      analytics_(analytics),
      alert_(context, {.addressKey = "services.promotions.fullScreen",
                       .stored = "NewlyReleased-FULL",
                       .served = "NewlyReleased-FULL",
                       .changeKey = "CurChangeFull",
                       .slotAttribute = "f",
                       .nameElement = "GameNameF"}),
      FullMc_(context, "FullMc"),
      LastClickPromFull_(context.state, "LastClickPromFull"),
      scope_(context.stage) {
    scope_.onTap(FullMc_["newReleaseButton"], [this] { openStorePage(); });
    scope_.onTap(FullMc_["cls"], [this] { hide(); });
}

void FullScreenPromotion::prepare() {
    pickSlot();
    alert_.fetchList([this] {
        const PromotionList& list = alert_.list();
        if (list.text("DisplayFullPromo") != "YES") return;
        const bool skip = alert_.promotesThisGame(*LastClickPromFull_);
        if (skip) stepBack();
        // The step back is tried once. If that slot promotes this game too, nothing is loaded, and
        // levelCompleted() stays without effect.
        if (alert_.promotesThisGame(*LastClickPromFull_)) return;
        alert_.load(skip ? list.number("Changed", "f") : list.number("ChangedF"), [] {});
    });
}

void FullScreenPromotion::levelCompleted(int level) {
    if (!alert_.loaded() || std::find(FullPromoARR.begin(), FullPromoARR.end(), level) == FullPromoARR.end()) return;
    // The first time, the slot from prepare() is used; later calls draw a new one. The flag is set
    // even if the next check then returns.
    if (std::exchange(onetime_, true)) pickSlot();
    if (alert_.promotesThisGame(*LastClickPromFull_)) return;
    showOnCard(FullMc_.clip(), alert_.game(*LastClickPromFull_));
    FullMc_.show();
}

void FullScreenPromotion::pickSlot() {
    std::uniform_int_distribution draw(1, slots);
    int slot = draw(context_.random);
    // Two draws and then a step back make sure that the slot changes: if the last was 3 and both
    // draws give 3, it becomes 2.
    if (slot == *LastClickPromFull_) slot = draw(context_.random);
    if (slot == *LastClickPromFull_) {
        stepBack();
    } else {
        LastClickPromFull_.set(slot);
    }
}

void FullScreenPromotion::stepBack() {
    // Slot 1 goes to 2, as 0 is no slot.
    LastClickPromFull_.set(*LastClickPromFull_ == 1 ? 2 : *LastClickPromFull_ - 1);
}

void FullScreenPromotion::openStorePage() {
    const PromotedGame game = alert_.game(*LastClickPromFull_);
    context_.platform.links.open(game.link);
    analytics_.send(events::logNewReleaseFullPromotion, game.name);
}

}  // namespace vaultmere::services
