// Fills and wires the level-complete panel that a room has put up.
#pragma once

#include <functional>

#include "economy/economy.h"
#include "levelhost/store_link_confirm.h"
#include "room/level_entry.h"

namespace vaultmere::levelhost {

class LevelEndPanel {
public:
    struct Hooks {
        std::function<void()> next;
        std::function<void()> home;
        std::function<void()> rate;
        std::function<void()> share;
        std::function<void()> support;
    };

    LevelEndPanel(core::Context& context, services::Analytics& analytics, economy::Economy& economy,
                  StoreLinkConfirm& storeLink, Hooks hooks);

    /// Does the filling and wiring. The room must be at its end view.
    void More_object(room::LevelEntry& room);

private:
    void wireOtherGames(stage::Clip& panel);
    /// Entries count from 1; one that the settings lack has no link.
    std::string link(std::string_view listKey, int entry) const;
    int drawScore();

    core::Context& context_;
    services::Analytics& analytics_;
    economy::Economy& economy_;
    StoreLinkConfirm& storeLink_;
    Hooks hooks_;
    int moregamesN_ = 0;        ///< The entry that the more-games tile showed last.
    core::Saved<int> fpromo1_;  ///< The entry that the banner shows next.
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
