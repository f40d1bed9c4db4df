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
               .loaded = [this](auto level) { loadComple(std::move(level)); }}),
      background_(context, services.analytics, files),
      pause_(context, services.promotions,
             [this] {
                 if (MainRefMc_) MainRefMc_->sounseting();
             }),
      initial_level_loaded_(context.state, "initial_level_loaded"),
      OTL_Complete_(context.state, "OTL_Complete"),
      isWaitingTimeArr_(context.state, "isWaitingTimeArr") {
    const stage::ClipPtr picture = stage::Clip::group();
    picture->add(loader_.clip());
    picture->add(MC1_);
    context.screens.define(Screen::GamePage, picture, [this] { enter(); });
}

void GamePage::enter() {
    hooks_.enter();
    context_.sounds.stopAll();
    context_.sounds.ClickSoundFun();
    loader_.start();
    economy_.interstitials.startTimer();
    if (*initial_level_loaded_) economy_.interstitials.ShowInterstitials();
}

void GamePage::loadComple(std::shared_ptr<const room::Level> level) {
    const int ssst = context_.player.ssst;
    services_.tracking.DatabaseRequest1(ssst, "started");
    initial_level_loaded_.set(true);
    economy_.highlight.levelLoaded();
    context_.sounds.stopAll();
    background_.CheckNextlevelValidate();
    isWaitingTimeArr_.addOnce(ssst);
    services_.tracking.DatabaseRequest(ssst, 1);
    services_.analytics.send(services::events::logLevelStartEvent, ssst);

    levelSave_ = saves_.take(ssst);
    auto entry = std::make_shared<room::LevelEntry>(context_, std::move(level), ssst);
    MC1_->add(entry->clip());
    entry->getAccess(*this);
    MainRefMc_ = std::move(entry);

    if (!*OTL_Complete_) {
        OTL_Complete_.set(true);
        services_.cloud.CheckNetBeforeSave();
    }
}

void GamePage::MainMenu() {
    services_.fullScreen.hide();
    pause_.hide();
    loader_.stop();
    if (auto entry = std::exchange(MainRefMc_, nullptr)) {
        saves_.storeData1(entry->save());
        entry->clip()->remove();
        if (entry->playing()) services_.cloud.CheckNetBeforeSave();
        context_.stage.retire(std::move(entry));
    }
    context_.screens.goTo(Screen::LevelSelect);
}

void GamePage::main_langfun() {
    MainRefMc_->clip()->hide();
    hooks_.chooseLanguage();
}

void GamePage::languageChosen() {
    if (!MainRefMc_) return;
    MainRefMc_->clip()->show();
    MainRefMc_->getAccess(*this);
}

void GamePage::shared_object(int /*level*/) {
    if (MainRefMc_) hooks_.completed(*MainRefMc_);
}

void GamePage::DatabaseRequest(int level, int progress) {
    services_.tracking.DatabaseRequest(level, progress);
}

void GamePage::deductHint1PuzzleCoins(std::function<void(bool)> answer, int level, int zoomID, int ComeId) {
    economy_.hints.deductHint1PuzzleCoins(std::move(answer), level, zoomID, ComeId);
}

stage::ClipPtr GamePage::exitPromotion() {
    // While a reward is waiting, the reward box shows the promotion.
    return context_.player.hasClaimedReward(context_.player.ssst) ? services_.promotions.exitPromotion() : nullptr;
}

int GamePage::promocategory() const {
    return services_.promotions.promocategory();
}

void GamePage::TonewPromotion() {
    services_.promotions.TonewPromotion();
}

void GamePage::offlineGplay_btn_clicked() {
    services_.promotions.offlineGplay_btn_clicked();
}

}  // namespace vaultmere::levelhost
