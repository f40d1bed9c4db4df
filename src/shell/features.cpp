/*
 * Joins the features through callbacks, so that none has to know the others. The hooks let the
 * services, the economy and the levels reach members that are built after them, the wire methods
 * tie buttons to actions, and the two entry methods tidy up whenever the title page or the level
 * select opens. The constructor does its wiring and registers its start-up steps before it begins
 * the chain, since the steps may run from then on.
 */
#include "shell/features.h"

namespace vaultmere::shell {

namespace events = services::events;

Features::Features(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings)
    : context_(platform, stage, settings) {
    wireTitlePage();
    wireLevelSelect();
    wireSettingsPanel();
    registerStartup();
    startup_.begin();
}

services::Hooks Features::servicesHooks() {
    // These hooks are made while `services_` is being built, before `levels_`, `settings_` and
    // `title_` exist. They capture only `this` and reach the members when called, so none may be
    // called until the whole object is built. Where a hook asks for the view kind, the null check
    // has to come first, as `room()` is null without a level.
    return {
        .levelLoaded = [this] { return room() != nullptr; },
        .atEndView = [this] { return room() != nullptr && room()->viewKind() == room::ViewKind::End; },
        .leaveLevel = [this] { levels_.gamePage.leaveLevel(); },
        .confirmStoreLink = [this](const std::string& link) { levels_.storeLink.confirm(link); },
        .hideStoreConfirm = [this] { levels_.storeLink.hide(); },
        .showAccount = [this](bool signedIn) { settings_.showAccount(signedIn); },
        .showNews =
            [this] {
                // The title page and the level select each have a news mark of their own, so both
                // are switched on together.
                title_.showNews(true);
                levels_.select["news_btn/exm"].show();
            },
        .networkLost = [this] { levels_.networkLost(); },
        .networkRestored =
            [this] {
                economy_.interstitials.loadIfMissing();
                levels_.networkRestored();
            },
    };
}

economy::Hooks Features::economyHooks() {
    // The economy is built before the levels and the title page, so these hooks too must wait
    // until construction is over.
    return {
        .levelLoaded = [this] { return room() != nullptr; },
        .pauseLevel = [this] { levels_.gamePage.pauseLevel(); },
        .resumeLevel = [this] { return levels_.gamePage.resumeLevel(); },
        .highlightSwitched = [this] { levels_.gamePage.highlightSwitched(); },
        .inScene = [this] { return room() != nullptr && room()->viewKind() == room::ViewKind::Scene; },
        .showSpinReady = [this](bool ready) { title_.showSpinAvailable(ready); },
        .hidePauseOverlay = [this] { levels_.gamePage.hidePause(); },
        .invite = [this] { services_.referrals.openInvite(); },
    };
}

levelhost::Hooks Features::levelHooks() {
    return {
        .levelSelectEntered = [this] { levelSelectEntered(); },
        .showLanguagePanel = [this] { languages_.show(); },
        .rateFromBar =
            [this] {
                // The text tells this button from the one on the settings panel, which sends
                // "Setting". The panel hook below sends no event.
                services_.analytics.send(events::logRatingEvent, "LevelSetting");
                store_.openGamePage();
            },
        .rateFromPanel =
            [this] {
                click();
                store_.openGamePage();
            },
        .share = [this] { store_.sharePage(); },
        .support = [this] { support_.show(); },
    };
}

void Features::wireTitlePage() {
    scope_.onPress(title_["earncoin_mc"], [this] {
        economy_.earnPanel.openOnCoins();
        click();
    });
    scope_.onPress(title_["earncoin_mc2"], [this] {
        click();
        economy_.earnPanel.openOnKeys();
    });
    scope_.onPress(title_["moregames_mc"], [this] {
        click();
        services_.promotionButtons.openMakerPage();
    });
    scope_.onPress(title_["set_mc"], [this] { openSettings(); });
    scope_.onPress(title_["sharebtn"], [this] { store_.sharePage(); });
    scope_.onPress(title_["spwheel"], [this] { economy_.wheel.show(); });
    scope_.onTap(title_["downlolad_btn1"], [this] { levels_.downloadPopup.open(); });
    services_.promotionButtons.wire(title_.clip());
}

void Features::wireLevelSelect() {
    const levelhost::LevelSelect& select = levels_.select;
    scope_.onTap(select["settingmc"], [this] { openSettings(); });
    scope_.onTap(select["Credit"], [this] { credits_.show(); });
    scope_.onTap(select["sharebtn"], [this] { store_.sharePage(); });
    scope_.onTap(select["support"], [this] { support_.show(); });
}

void Features::wireSettingsPanel() {
    scope_.onPress(settings_["languag"], [this] {
        click();
        languages_.show();
    });
    scope_.onPress(settings_["rateus"], [this] {
        store_.openGamePage();
        click();
        services_.analytics.send(events::logRatingEvent, "Setting");
    });
    scope_.onTap(settings_["privacy"], [this] {
        privacy_.show();
        click();
    });
    scope_.onTap(settings_["switchAcc"], [this] { services_.account.switchAccounts(); });
    scope_.onTap(settings_["gplayLogin"], [this] { services_.account.trySignIn(); });
    scope_.onTap(settings_["leader_mc"], [this] { services_.account.openLeaderboard(); });
    scope_.onTap(settings_["LoadcloudSave"], [this] { services_.cloud.checkByHand(); });
    // This button brings the consent form back. It is visible only if consent was settled when the
    // panel was opened, which `openSettings()` passes on.
    scope_.onTap(settings_["test_btn"], [this] { economy_.consent.showFormAgain(); });
}

void Features::registerStartup() {
    using core::Step;
    // The members' constructors have run by now, so `Startup` has already added its own handler
    // for the logo step, ahead of the one added here.
    core::StartupChain& startup = context_.startup;
    startup.at(Step::Logo, [this] {
        // A file that held no saved game is left as it is until the first write.
        if (context_.state.restorable(core::SavedState::tcoin) != nullptr) context_.wallet.commit();
        economy_.start();
    });
    startup.at(Step::Library, [this] {
        context_.library.load("TCommonui");
        levels_.checks.askVersions();
    });
    startup.at(Step::BackKeyAndMusic, [this] {
        store_.checkForUpdate();
        context_.state.write();
        store_.setUpRating();
        context_.sounds.playTitleMusic();
    });
    startup.at(Step::GameServices, [this] {
        if (levels_.select.everShown()) levels_.newRelease.show();
    });
    startup.at(Step::LaunchCount, [this] {
        // `FirstRunChoice` takes a count of 1 or less as the first launch. A count of 0 becomes 1
        // here, and the next launch makes it 2, after which an answer no longer leads to the daily
        // check.
        context_.player.SessionNumber.set(*context_.player.SessionNumber + 1);
        context_.state.write();
    });
    startup.at(Step::ReleasedLevels, [this] { levels_.checks.askReleased(); });
}

// Panels opened on another screen are closed first, so that they do not stay over the title page.
void Features::titleEntered() {
    languages_.hide();
    privacy_.hide();
    services_.social.hide();
    services_.moreGames.hide();
    levels_.titleEntered();

    if (title_.takeInstallReport()) services_.tracking.reportInstall();
    services_.analytics.send(events::logGameversion, context_.platform.version);
    firstRun_.offerSoon();
    // `offerSoon()` has only set a timer, so on a new player's first visit `offered()` is still
    // false and the daily check is held back. The answer to the popup can then start the check, or
    // else a later visit does.
    if (title_.takeDailyRewardCheck(firstRun_.offered())) economy_.daily.check();
    economy_.titleEntered();
    click();
    title_.showNews(services_.newGame.hasNews());
    unsaved_.titleEntered();
}

void Features::levelSelectEntered() {
    // `signedIn()` is asked only where accounts are supported. Elsewhere the panel is set as for a
    // player who is signed out.
    settings_.showAccount(services_.account.supported() && services_.account.signedIn());
    privacy_.hide();
    credits_.hide();
    support_.hide();
}

void Features::languageConfirmed() {
    // Without a level there is no game page to bring into the new language, and the sounds play
    // on.
    if (room() == nullptr) return;
    context_.sounds.stopAll();
    levels_.gamePage.languageConfirmed();
}

void Features::openSettings() {
    settings_.open(economy_.consent.settled());
}

}  // namespace vaultmere::shell
