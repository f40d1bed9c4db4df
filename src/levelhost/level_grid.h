// The level select's pages of tiles and download badges.
#pragma once

#include <functional>

#include "core/context.h"

namespace vaultmere::levelhost {

/// In the order of the states of a tile's and a badge's art.
enum class TileState { Open = 1, Entered, Completed };
enum class BadgeState { Absent = 1, Waiting, Stored, BuiltIn };

class LevelGrid {
public:
    static constexpr int tilesOnPage = 15;
    static constexpr int pageOf(int level) { return (level + tilesOnPage - 1) / tilesOnPage; }
    /// Follows the last page of levels, and has none.
    static constexpr int endPage = (core::lastLevel + tilesOnPage - 1) / tilesOnPage + 1;

    struct Look {
        TileState tile = TileState::Open;
        BadgeState badge = BadgeState::Absent;
        bool marked = false;  ///< The last level opened.
    };

    struct Hooks {
        std::function<Look(int level)> lookOf;
        std::function<void(int level)> tileTapped;
        std::function<void(int level)> badgeTapped;
    };

    LevelGrid(core::Context& context, stage::Clip& TotalLevel, Hooks hooks);

    void showPage(int page);
    void refresh();

private:
    void place(const char* symbol, const std::string& holder, const std::string& name, std::function<void()> tapped);

    core::Context& context_;
    stage::Clip& TotalLevel_;
    Hooks hooks_;
    int first_ = 1;  ///< The levels of the page shown.
    int last_ = 0;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
