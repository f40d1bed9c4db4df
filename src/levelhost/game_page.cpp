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
                 if (MainRefMc_) MainRefMc_->resumeMusic();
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

    levelSave_ = saves_.take(level_);
    auto entry = std::make_shared<room::LevelEntry>(context_, std::move(level));
    MC1_->add(entry->clip());
    entry->attach(*this);
    MainRefMc_ = std::move(entry);
    // A change waits at most this long, so that a crash or a power cut costs no more.
    playing_.every(core::SavedState::writeBehind, [this] { storeChanges(); });

    if (!*OTL_Complete_) {
        OTL_Complete_.set(true);
        services_.cloud.saveAfterProgress();
    }
}

void GamePage::leaveLevel() {
    services_.fullScreen.hide();
    pause_.hide();
    loader_.stop();
    playing_.clear();
    if (auto entry = std::exchange(MainRefMc_, nullptr)) {
        saves_.store(level_, entry->save());
        entry->clip()->remove();
        if (entry->playing()) services_.cloud.saveAfterProgress();
        context_.stage.retire(std::move(entry));
    }
    context_.screens.goTo(Screen::LevelSelect);
}

void GamePage::replay() {
    if (MainRefMc_) MainRefMc_->replay();
}

// The range file alone: the state file's copy of the range follows with its next write, and is read only when the
// range file is damaged.
void GamePage::storeChanges() {
    const core::LevelSave save = MainRefMc_->save();
    if (!saves_.stored(level_, save)) saves_.store(level_, save);
}

void GamePage::showCoins() {
    if (MainRefMc_) MainRefMc_->showCoins();
}

void GamePage::languageConfirmed() {
    if (!MainRefMc_) return;
    MainRefMc_->clip()->show();
    MainRefMc_->attach(*this);
}

void GamePage::completed(stage::Clip& panel) {
    // The room stores its emptied save right after this, which must not be lost once the completion is stored.
    saves_.completing(level_);
    hooks_.completed(level_, panel);
}

int GamePage::walkthroughPrice() const {
    return economy_.walkthrough.price(level_);
}

commonui::HighlightLook GamePage::highlight() const {
    return economy_.highlight.look(level_);
}

bool GamePage::hintPaid(int hintId) const {
    return economy_.hints.hintPaid(level_, hintId);
}

void GamePage::progress(int percent) {
    services_.tracking.reportProgress(level_, percent);
}

void GamePage::hintWanted(int hintId, int /*kind*/, std::function<void(bool paid)> answer) {
    economy_.hints.charge(std::move(answer), level_, hintId);
}

void GamePage::asked(room::Request request) {
    switch (request) {
        case room::Request::Walkthrough: return economy_.walkthrough.open(level_);
        case room::Request::Highlight: return economy_.highlight.toggle(level_);
        case room::Request::EarnCoins: return economy_.earnPanel.openOnCoins();
        case room::Request::Pause: return pause_.show();
        case room::Request::Language: MainRefMc_->clip()->hide(); return hooks_.chooseLanguage();
        case room::Request::Rate: return hooks_.rate();
        case room::Request::Leave: return leaveLevel();
    }
}

}  // namespace vaultmere::levelhost
