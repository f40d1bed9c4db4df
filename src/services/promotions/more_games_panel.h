// The studio's games as tiles that lead to their store pages. The game does not show it at present.
#pragma once

#include "core/panel.h"
#include "services/analytics.h"

namespace vaultmere::services {

class MoreGamesPanel {
public:
    MoreGamesPanel(core::Context& context, Analytics& analytics);

    /// Has a tile for each game that the settings give both a name and an entry in the list of links.
    void show();
    void hide() { moregame_mc_.hide(); }

private:
    void openGame(const std::string& name, const std::string& link);
    void close();

    core::Context& context_;
    Analytics& analytics_;
    core::Panel moregame_mc_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
