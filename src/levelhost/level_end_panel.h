// The level-complete panel that a room puts up at its end view: the one place that fills and wires it.
#pragma once

#include <functional>

#include "economy/economy.h"
#include "levelhost/store_link_confirm.h"

namespace vaultmere::levelhost {

class LevelEndPanel {
public:
    struct Hooks {
        std::function<void()> next;
        std::function<void()> home;
        std::function<void()> replay;
        std::function<void()> rate;
        std::function<void()> share;
        std::function<void()> support;
    };

    LevelEndPanel(core::Context& context, services::Analytics& analytics, services::PromotionBlocks& promotions,
                  economy::Economy& economy, StoreLinkConfirm& storeLink, Hooks hooks);

    /// Fills and wires the panel of the level just completed, before the completion is recorded.
    void fill(int level, stage::Clip& panel);
    /// Shows the balance on the panel, while there is one.
    /// The panel has gone with its room, or is going.
    void forget() { panel_.reset(); }

private:
    void wireOtherGames(stage::Clip& panel);
    /// Entries count from 1; one that the settings lack has no link.
    std::string link(std::string_view listKey, int entry) const;
    int pickScore();

    core::Context& context_;
    services::Analytics& analytics_;
    services::PromotionBlocks& promotions_;
    economy::Economy& economy_;
    StoreLinkConfirm& storeLink_;
    Hooks hooks_;
    std::weak_ptr<stage::Clip> panel_;
    int moreGamesTile_ = 0;     ///< The entry that the more-games tile showed last.
    core::Saved<int> fpromo1_;  ///< The entry that the banner shows next.
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
