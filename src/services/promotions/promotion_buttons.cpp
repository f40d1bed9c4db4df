#include "services/promotions/promotion_buttons.h"

namespace vaultmere::services {

void PromotionButtons::wire(stage::Clip& screen) {
    scope_.onTap(screen.at("gameA"), [this] { offer("services.promotions.gameA"); });
    scope_.onTap(screen.at("gameB"), [this] {
        context_.sounds.click();
        offer("services.promotions.gameB");
    });
    scope_.onTap(screen.at("gameC"), [this] { offer("services.promotions.gameC"); });
}

void PromotionButtons::openMakerPage() {
    offer("store.makerPage");
    analytics_.send(events::logMoreGamesEvent, "Title_Page");
}

}  // namespace vaultmere::services
