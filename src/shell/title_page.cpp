/*
 * Sets up the title screen with its coin and key counts and its play button, and keeps the flags
 * that let the owner report an install or check the daily reward only when due.
 */
#include "shell/title_page.h"

namespace vaultmere::shell {

TitlePage::TitlePage(core::Context& context, std::function<void()> enter)
    : context_(context),
      clip_(context.library.make("title1")),
      UniqueDatabaseVar_(context.state, "UniqueDatabaseVar"),
      dummyvar24_(context.state, "dummyvar24"),
      scope_(context.stage) {
    context.screens.define(core::Screen::Title, clip_, [this, enter = std::move(enter)] {
        context_.state.put("ReadPrivacy", true);
        enter();
    });
    context.wallet.showIn(clip_->at("txtCoins"));
    context.wallet.showIn(clip_->at("txtCoins2"), core::Currency::Keys);
    scope_.onPress(clip_->at("play_mc"), [this] {
        context_.sounds.click();
        context_.screens.goTo(core::Screen::LevelSelect);
    });
}

void TitlePage::showSpinAvailable(bool available) {
    clip_->at("spwheel").goTo(available ? 2 : 1);
}

void TitlePage::showNews(bool news) {
    clip_->at("news_btn/exm").setVisible(news);
}

bool TitlePage::takeInstallReport() {
    if (*UniqueDatabaseVar_) return false;
    // Set before the caller reports, so a saved game yields true only once.
    UniqueDatabaseVar_.set(true);
    return true;
}

bool TitlePage::takeDailyRewardCheck(bool choiceOffered) {
    if (!*dummyvar24_) {
        // The first check waits for the offer and sets the saved flag. From then on
        // `dailyChecked_` decides: the next call gives true, and later ones false until the game
        // is started again.
        if (choiceOffered) dummyvar24_.set(true);
        return choiceOffered;
    }
    return !std::exchange(dailyChecked_, true);
}

}  // namespace vaultmere::shell
