// The level select: which page it shows, which level was opened last, and the way into a level.
#pragma once

#include <functional>

#include "levelhost/level_grid.h"

namespace vaultmere::levelhost {

class LevelSelect {
public:
    struct Hooks {
        std::function<void()> enter;  ///< Runs at every visit.
        std::function<BadgeState(int level)> badgeOf;
        std::function<void(int level)> badgeTapped;
    };

    LevelSelect(core::Context& context, Hooks hooks);

    stage::Clip& clip() const { return *clip_; }
    stage::Clip& operator[](std::string_view path) const { return clip_->at(path); }

    /// The level select has been shown at least once on this device.
    bool everShown() const { return *IEntered_; }

    void refreshBadges();
    /// Opens the level after this one.
    void openAfter(int level);

private:
    void enter();
    void turnPage(int step);
    void showPage(int page);
    int page() const;
    LevelGrid::Look lookOf(int level) const;
    void open(int level);

    core::Context& context_;
    Hooks hooks_;
    stage::ClipPtr clip_;
    LevelGrid grid_;
    core::Saved<int> Fframe_;                     ///< The page shown. Only a level's page is ever stored.
    core::Saved<int> ssnum_;                      ///< The last level opened.
    core::SavedList<int> isAllreadyEnter_level_;  ///< The levels reached by going on from the one before.
    core::Saved<bool> IEntered_;
    bool shownThisLaunch_ = false;  ///< Has been shown since launch.
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
