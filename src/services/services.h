// The online services, put together.
#pragma once

#include "services/account.h"
#include "services/analytics.h"
#include "services/cloud_save.h"
#include "services/exit_panel.h"
#include "services/hooks.h"
#include "services/network_monitor.h"
#include "services/promotions/full_screen_promotion.h"
#include "services/promotions/more_games_panel.h"
#include "services/promotions/new_game_promotion.h"
#include "services/promotions/new_release_promotion.h"
#include "services/promotions/promotion_blocks.h"
#include "services/promotions/promotion_buttons.h"
#include "services/referrals.h"
#include "services/social_popup.h"
#include "services/tracking.h"

namespace vaultmere::services {

struct Services {
    /// Registers the services' share of the start-up chain. No hook is called before the chain's first step.
    Services(core::Context& shared, Hooks shell);

    core::Context& context;
    Hooks hooks;

    Analytics analytics{context.platform.analytics};
    Tracking tracking{context};
    NetworkMonitor network{context, hooks};

    PromotionBlocks promotions{context, analytics};
    PromotionButtons promotionButtons{context, hooks, analytics};
    NewGamePromotion newGame{context, hooks, analytics};
    NewReleasePromotion newRelease{context, hooks};
    FullScreenPromotion fullScreen{context, analytics};
    MoreGamesPanel moreGames{context, analytics};
    SocialPopup social{context};
    ExitPanel exitPanel{context, hooks, promotions, newGame};

    NotificationStrip strip{context};
    Account account{context, hooks, strip, [this] { cloud.checkOnFirstConnection(); }};
    CloudSave cloud{context, hooks, account, strip};
    Referrals referrals{context, analytics};
};

}  // namespace vaultmere::services
