/*
 * Shows one page of level tiles and badges and passes their taps to the hooks. showPage() fills
 * the page's fixed holders with clips named after their levels, and refresh() finds them by those
 * names to set their looks, so it can run alone whenever a level's look may have changed.
 */
#include "levelhost/level_grid.h"

namespace vaultmere::levelhost {
namespace {

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

}  // namespace

LevelGrid::LevelGrid(core::Context& context, stage::Clip& TotalLevel, Hooks hooks)
    : context_(context), TotalLevel_(TotalLevel), hooks_(std::move(hooks)), scope_(context.stage) {}

void LevelGrid::showPage(int page) {
    TotalLevel_.goTo(page == endPage ? "end" : "levels");
    // With 20 tiles on a page, page 3 would run from 41 to 60; the last page is cut off at
    // core::lastLevel.
    first_ = (page - 1) * tilesOnPage + 1;
    last_ = std::min(page * tilesOnPage, core::lastLevel);
    for (int slot = 1; slot <= tilesOnPage; ++slot) {
        const int level = first_ + slot - 1;
        // Emptied before the range test, so slots beyond the last level do not keep clips from an
        // earlier page.
        TotalLevel_.at(numbered("tile", slot)).removeChildren();
        TotalLevel_.at(numbered("badge", slot)).removeChildren();
        if (level > last_) continue;
        place("levelTile", numbered("tile", slot), numbered("L", level), [this, level] { hooks_.tileTapped(level); });
        place("levelBadge", numbered("badge", slot), numbered("d", level),
              [this, level] { hooks_.badgeTapped(level); });
    }
    refresh();
}

void LevelGrid::refresh() {
    for (int level = first_; level <= last_; ++level) {
        const Look look = hooks_.lookOf(level);
        stage::Clip& tile = TotalLevel_.at(numbered("L", level));
        tile.at("Txt").setNumber(level);
        // The values of the look's enums are used directly as state numbers, so their order has to
        // match the states of the clips.
        tile.at("Mc").goTo(static_cast<int>(look.tile));
        tile.at("GMC").setVisible(look.marked);
        TotalLevel_.at(numbered("d", level)).goTo(static_cast<int>(look.badge));
    }
}

void LevelGrid::place(const char* symbol, const std::string& holder, const std::string& name,
                      std::function<void()> tapped) {
    stage::Clip& clip = TotalLevel_.at(holder).add(context_.library.make(symbol));
    // The name carries the level, not the slot, and is what refresh() looks for.
    clip.setName(name);
    scope_.onTap(clip, [this, tapped = std::move(tapped)] {
        context_.sounds.click();
        tapped();
    });
}

}  // namespace vaultmere::levelhost
