/*
 * Fills fifteen tiles from two parallel lists in the settings, names and links, and opens a tile's
 * link when it is tapped. Each show() reads the lists and sets every tile again before the panel
 * appears.
 */
#include "services/promotions/more_games_panel.h"

namespace vaultmere::services {
namespace {

constexpr std::size_t tileCount = 15;

}  // namespace

MoreGamesPanel::MoreGamesPanel(core::Context& context, Analytics& analytics)
    : context_(context), analytics_(analytics), moregame_mc_(context, "moreGames"), scope_(context.stage) {
    scope_.onTap(moregame_mc_["mcClose"], [this] { close(); });
}

void MoreGamesPanel::show() {
    const std::vector<std::string> names = context_.settings.texts("otherGames.morename");
    const std::vector<std::string> links = context_.settings.texts("otherGames.NmoregamesArr");
    for (std::size_t index = 0; index < tileCount; ++index) {
        stage::Clip& tile = moregame_mc_["mcGame" + std::to_string(index + 1)];
        // The shorter list sets the limit: with 10 names and 8 links, tiles 1 to 8 show and 9 to
        // 15 are hidden.
        const bool listed = index < names.size() && index < links.size();
        tile.setVisible(listed);
        if (!listed) continue;
        tile.at("gameName").setText(names[index]);
        // The handler keeps its own copies, as both lists end with show().
        scope_.onTap(tile, [this, name = names[index], link = links[index]] { openGame(name, link); });
    }
    moregame_mc_.show();
}

void MoreGamesPanel::openGame(const std::string& name, const std::string& link) {
    context_.sounds.click();
    context_.platform.links.open(link);
    analytics_.send(events::logMoreGamesEvent, name);
}

void MoreGamesPanel::close() {
    hide();
    context_.sounds.click();
}

}  // namespace vaultmere::services
