/*
 * Loads the chosen level, builds its play bar and room, and takes both down when the player
 * leaves. enter() notes the level and starts the loader, whose callback runs startLevel(); from
 * then on the room reports through roomEvents() and the bar's buttons through the handlers of
 * wireBar(). room_ is null until a level has been loaded and again once it is left, so the public
 * methods that use it test it first. The bar's handlers and the save timer belong to playing_,
 * which is cleared before the room is given up.
 */
#include "levelhost/game_page.h"

namespace vaultmere::levelhost {

using core::Screen;

GamePage::GamePage(core::Context& context, core::LevelSaves& saves, services::Services& services,
                   economy::Economy& economy, LevelFiles& files, Hooks hooks)
    : context_(context),
      saves_(saves),
      services_(services),
      economy_(economy),
      hooks_(std::move(hooks)),
      loader_(context, files,
              {.downloaded = [this](int level, auto outcome) { logServer(services_.analytics, level, outcome); },
               .loaded = [this](auto level) { startLevel(std::move(level)); }}),
      background_(context, services.analytics, files),
      pause_(context, services.promotions,
             [this] {
                 if (room_) room_->resumeMusic();
             }),
      initial_level_loaded_(context.state, "initial_level_loaded"),
      OTL_Complete_(context.state, "OTL_Complete"),
      isWaitingTimeArr_(context.state, "isWaitingTimeArr"),
      playing_(context.stage) {
    const stage::ClipPtr picture = stage::Clip::group();
    picture->add(loader_.clip());
    picture->add(MC1_);
    context.screens.define(Screen::GamePage, picture, [this] { enter(); });
}

void GamePage::enter() {
    // The one reading of the level that the level select has chosen: all that follows is handed the level.
    level_ = context_.player.ssst;
    hooks_.enter();
    context_.sounds.stopAll();
    context_.sounds.click();
    loader_.start(level_);
    economy_.interstitials.startTimer();
    // The flag is saved and set by startLevel(), so no interstitial is asked for here until a
    // level has been loaded once.
    if (*initial_level_loaded_) economy_.interstitials.showIfLoaded();
}

void GamePage::startLevel(std::shared_ptr<const room::Level> level) {
    services_.tracking.reportLevel(level_, "started");
    initial_level_loaded_.set(true);
    economy_.highlight.levelLoaded(level_);
    context_.sounds.stopAll();
    background_.fetchAfter(level_);
    isWaitingTimeArr_.addOnce(level_);
    services_.tracking.reportProgress(level_, 1);
    services_.analytics.send(services::events::logLevelStartEvent, level_);

    // One look serves both the bar and the room, so the two agree from the start;
    // highlightSwitched() later updates them together in the same way.
    const commonui::HighlightLook look = economy_.highlight.look(level_);
    // The bar is made before the room because the room's Standing is given a reference to it.
    bar_ = std::make_unique<commonui::PlayBar>(
        context_, level_,
        commonui::HelpPrices{economy::HintCharge::REQUIRED_HINT_PUZZLE_COINS, economy_.walkthrough.price(level_)},
        look);
    room_ = std::make_shared<room::LevelEntry>(
        context_, std::move(level), room::Standing{level_, saves_.take(level_), *bar_, look.on}, roomEvents());
    MC1_->add(room_->clip());
    wireBar();
    // A change waits at most this long, so that a crash or a power cut costs no more.
    playing_.every(core::SavedState::writeBehind, [this] { storeChanges(); });

    // The flag is saved, so this cloud save is asked for at the first level started and not again
    // at later ones.
    if (!*OTL_Complete_) {
        OTL_Complete_.set(true);
        services_.cloud.saveAfterProgress();
    }
}

room::RoomEvents GamePage::roomEvents() {
    // The handlers read level_ when they run, not when they are made. enter() is the one place
    // that changes it.
    return {
        .stored = [this](const core::LevelSave& save) { saves_.store(level_, save); },
        .progress = [this](int percent) { services_.tracking.reportProgress(level_, percent); },
        .completed = [this] { completed(); },
        .hintWanted = [this](int hintId, auto answer) { economy_.hints.charge(std::move(answer), level_, hintId); },
        .requested = [this](room::Request request) { requested(request); },
    };
}

// The bar's buttons that are the shell's; the room wires its own in each playthrough.
void GamePage::wireBar() {
    stage::Clip& bar = *bar_->clip();
    playing_.onPress(bar.at("walk_btn"), [this] { economy_.walkthrough.open(level_); });
    playing_.onPress(bar.at("Glow_btn"), [this] { economy_.highlight.toggle(level_); });
    playing_.onPress(bar.at("Symbol7copy4_229"), [this] { hooks_.rate(); });
    playing_.onTap(bar.at("Symbol13copy2_95"), [this] {
        // The room is only hidden, not left: languageConfirmed() shows the same room again.
        room_->clip()->hide();
        hooks_.chooseLanguage();
        context_.sounds.playEffect("ClickSnd1_1");
    });
    // Leaving destroys the room, which is kept until the tap has been handled.
    playing_.onTap(bar.at("MainMeneumc"), [this] {
        leaveLevel();
        context_.sounds.playEffect("ClickSnd1_1");
    });
}

// Also works while a level is still loading: there is no room then, so saving is skipped and the
// page just closes.
void GamePage::leaveLevel() {
    services_.fullScreen.hide();
    pause_.hide();
    loader_.stop();
    // The timer in playing_ runs storeChanges(), which uses room_ without a test, so it has to end
    // before room_ is emptied.
    playing_.clear();
    // Emptying room_ first makes room() answer null during the rest of the exit, while entry keeps
    // the object alive until the stage takes it over.
    if (auto entry = std::exchange(room_, nullptr)) {
        saves_.store(level_, entry->save());
        entry->clip()->remove();
        // The local save above is made in either case; the cloud save depends on the room still
        // being in play.
        if (entry->playing()) services_.cloud.saveAfterProgress();
        context_.stage.retire(std::move(entry));
    }
    // The panel sits in the congUI1 group that completed() made for it, so removing the parent
    // takes both off the screen.
    if (completePanel_) completePanel_->parent()->remove();
    context_.stage.retire(std::exchange(completePanel_, nullptr));
    context_.stage.retire(std::move(bar_));
    context_.screens.goTo(Screen::LevelSelect);
}

// The end panel goes, while the room, its bar and the handlers in playing_ stay, so the level is
// not loaded again.
void GamePage::replay() {
    if (!room_) return;
    if (completePanel_) completePanel_->parent()->remove();
    context_.stage.retire(std::exchange(completePanel_, nullptr));
    room_->replay();
}

// The range file alone: the state file's copy of the range follows with its next write, and is read only when the
// range file is damaged.
void GamePage::storeChanges() {
    const core::LevelSave save = room_->save();
    if (!saves_.stored(level_, save)) saves_.store(level_, save);
}

void GamePage::languageConfirmed() {
    if (room_) room_->clip()->show();
}

void GamePage::pauseLevel() {
    if (!room_) return;
    room_->pause();
    // A save that tests false is not stored here, whereas leaveLevel() stores whatever the room
    // hands over.
    if (const core::LevelSave save = room_->save()) saves_.store(level_, save);
}

bool GamePage::resumeLevel() {
    if (room_) room_->resume();
    return room_ != nullptr;
}

void GamePage::highlightSwitched() {
    if (!room_) return;
    const commonui::HighlightLook look = economy_.highlight.look(level_);
    bar_->showHighlightLook(look);
    room_->highlightChanged(look.on);
}

void GamePage::completed() {
    // Kept as a member so that replay() and leaveLevel() can take the panel away again.
    completePanel_ = context_.library.make("fgameCong");
    completePanel_->setName("mcGameCong");
    room_->clip()->add(stage::Clip::group("congUI1")).add(completePanel_);
    // The room stores its emptied save right after this, which must not be lost once the completion is stored.
    saves_.completing(level_);
    // Comes last, so that the hook finds the panel already in the room's clip.
    hooks_.completed(level_, *completePanel_);
}

void GamePage::requested(room::Request request) {
    switch (request) {
        case room::Request::EarnCoins: return economy_.earnPanel.openOnCoins();
        case room::Request::Pause: return pause_.show();
        case room::Request::Leave: return leaveLevel();
    }
}

}  // namespace vaultmere::levelhost
