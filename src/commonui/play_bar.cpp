/*
 * Drives one clip made from the library: the constructor fills in the level number, prices and
 * highlight look, and the show methods then push later values into named parts of it. The bar
 * keeps no game state, only the clip, the coin's resting place and the scope that runs the coin's
 * flight. Between playthroughs, settle puts away the name box and the coin.
 */
#include "commonui/play_bar.h"

namespace vaultmere::commonui {
namespace {

constexpr stage::Duration coinFlight{600};

int switchState(bool on) {
    return on ? 1 : 2;
}

}  // namespace

// coinHome_ is read from clip_, so clip_ must stay declared before it.
PlayBar::PlayBar(core::Context& context, int level, HelpPrices prices, HighlightLook look)
    : clip_(context.library.make("fGamePlayUI")), coinHome_(clip_->at("coin5").position()), scope_(context.stage) {
    clip_->setName("mcGamePlayUI");
    clip_->at("LevelTexT").setNumber(level);
    clip_->at("hint_btn/jk/txt").setNumber(prices.hint);
    clip_->at("walk_btn/jk/txt").setNumber(prices.walkthrough);
    showHighlightLook(look);
    context.wallet.showIn(clip_->at("earnbtn1/txtCoins"));
}

void PlayBar::showProgress(int percent) {
    clip_->at("lbar").goTo(percent);
}

void PlayBar::showSwitches(bool music, bool effects) {
    clip_->at("mutebtn").goTo(switchState(music));
    clip_->at("soundbtn").goTo(switchState(effects));
}

void PlayBar::showHighlightLook(HighlightLook look) {
    clip_->at("Glow_btn").goTo(switchState(look.on));
    clip_->at("Glow_btn/gtxt").setVisible(look.priced);
    clip_->at("Glow_btn/gtxt/txt").setNumber(look.price);
}

void PlayBar::showItemName(stage::Text name, const stage::Clip& slot) {
    stage::Clip& box = clip_->at("textbox");
    box.at("name_txt").setText(std::move(name));
    // Only the height follows the slot: the box's own stage x is passed back unchanged.
    box.moveToStage({box.toStage({}).x, slot.bounds().centre().y});
    box.show();
}

void PlayBar::hideItemName() {
    clip_->at("textbox").hide();
}

void PlayBar::flyCoin(std::function<void()> landed) {
    stage::Clip& coin = clip_->at("coin5");
    // The last flight left the coin at the goal or part of the way there, so each one starts from
    // home.
    coin.setPosition(coinHome_);
    coin.show();
    scope_.slide(coin, clip_->at("coinGoal").bounds().centre(), coinFlight, [&coin, landed = std::move(landed)] {
        coin.hide();
        landed();
    });
}

void PlayBar::settle() {
    // An ended flight never runs its callback, so the coin has to be hidden by hand below.
    scope_.clear();
    hideItemName();
    clip_->at("coin5").hide();
}

}  // namespace vaultmere::commonui
