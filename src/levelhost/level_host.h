// Choosing, fetching, playing and completing levels, put together.
#pragma once

#include <functional>

#include "levelhost/badge_downloads.h"
#include "levelhost/completion.h"
#include "levelhost/download_popup.h"
#include "levelhost/game_page.h"
#include "levelhost/level_select.h"
#include "levelhost/new_release_overlay.h"
#include "levelhost/release_checks.h"

namespace vaultmere::levelhost {

/// What the level host asks of the shell. None is called while the level host is being made.
struct Hooks {
    std::function<void()> levelSelectEntered;  ///< For the shell's own panels.
    std::function<void()> showLanguagePanel;   ///< Its confirm must call GamePage::languageChosen.

    // Buttons, each with its own click sound.
    std::function<void()> rateFromBar;    ///< The play bar's rate button.
    std::function<void()> rateFromPanel;  ///< The level-complete panel's.
    std::function<void()> share;
    std::function<void()> support;
};

/// The shell wires the level select's settingmc, Credit, sharebtn and support; all its other buttons are wired here.
struct LevelHost {
    LevelHost(core::Context& shared, core::LevelSaves& levelSaves, services::Services& online, economy::Economy& money,
              Hooks shell);

    /// The level host's share of every entry of the title page.
    void titleEntered();
    void networkLost();
    void networkRestored();

    core::Context& context;
    core::LevelSaves& saves;
    services::Services& services;
    economy::Economy& economy;
    Hooks hooks;

    LevelFiles files{context, [this] { filesChanged(); }};
    ReleaseChecks checks{context, files};
    LevelDeletion deletion{context, files};
    BadgeDownloads badges{context, services, files, deletion, [this] { select.refreshBadges(); }};
    DownloadPopup downloadPopup{context, services, files, deletion};

    StoreLinkConfirm storeLink{context};
    NewReleaseOverlay newRelease{context, services.analytics, storeLink};

    LevelSelect select{context,
                       {.enter = [this] { levelSelectEntered(); },
                        .badgeOf = [this](int level) { return badges.badgeOf(level); },
                        .badgeTapped = [this](int level) { badges.tapped(level); }}};
    GamePage gamePage{context,
                      saves,
                      services,
                      economy,
                      files,
                      {.enter = [this] { downloadPopup.hide(); },
                       .completed = [this](int level, stage::Clip& panel) { completion.record(level, panel); },
                       .chooseLanguage = hooks.showLanguagePanel,
                       .rate = hooks.rateFromBar}};
    LevelEndPanel endPanel{context,
                           services.analytics,
                           services.promotions,
                           economy,
                           storeLink,
                           {.next = [this] { goOnToNextLevel(); },
                            .home = [this] { gamePage.leaveLevel(); },
                            .replay = [this] { gamePage.replay(); },
                            .rate = hooks.rateFromPanel,
                            .share = hooks.share,
                            .support = hooks.support}};
    Completion completion{context, services, economy, deletion, endPanel};

private:
    void wireLevelSelect();
    void levelSelectEntered();
    void filesChanged();
    void goOnToNextLevel();

    stage::Scope scope_{context.stage};
};

}  // namespace vaultmere::levelhost
