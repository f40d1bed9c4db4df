// Every feature of the game, and the calls that lead from one to another.
#pragma once

#include "economy/economy.h"
#include "levelhost/level_host.h"
#include "services/services.h"
#include "shell/contact_page.h"
#include "shell/credits_popup.h"
#include "shell/first_run_choice.h"
#include "shell/language_panel.h"
#include "shell/privacy_popup.h"
#include "shell/settings_panel.h"
#include "shell/startup.h"
#include "shell/store.h"
#include "shell/title_page.h"
#include "shell/unsaved_note.h"

namespace vaultmere::shell {

class Features {
public:
    Features(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings);

    const core::Context& context() const { return context_; }
    /// The level being played; null while there is none.
    const room::LevelEntry* room() const { return levels_.gamePage.room(); }

private:
    // What the subsystems ask of those that are built on them.
    services::Hooks servicesHooks();
    economy::Hooks economyHooks();
    levelhost::Hooks levelHooks();

    void wireTitlePage();
    void wireLevelSelect();
    void wireSettingsPanel();

    /// The shell's share of the start-up chain, after the services'.
    void registerStartup();
    void titleEntered();
    void levelSelectEntered();
    void languageConfirmed();
    void openSettings();
    void click() { context_.sounds.click(); }

    core::Context context_;
    core::LevelSaves levelSaves_{context_.platform.storage, context_.platform.log, context_.state, context_.player};

    services::Services services_{context_, servicesHooks()};
    economy::Economy economy_{context_, services_.analytics, services_.promotions, economyHooks()};
    levelhost::LevelHost levels_{context_, levelSaves_, services_, economy_, levelHooks()};

    Store store_{context_};
    Startup startup_{context_};
    TitlePage title_{context_, [this] { titleEntered(); }};
    FirstRunChoice firstRun_{context_, [this] { economy_.daily.check(); }};
    SettingsPanel settings_{context_};
    LanguagePanel languages_{context_, [this] { languageConfirmed(); }};
    PrivacyPopup privacy_{context_};
    SupportPopup support_{context_};
    CreditsPopup credits_{context_};
    UnsavedNote unsaved_{context_};

    stage::Scope scope_{context_.stage};
};

}  // namespace vaultmere::shell
