/*
 * Runs the level select: it keeps the page and the last level opened in the saved state, works out
 * the look of each tile for the grid, and leads into a level. A visit starts on the saved page,
 * the arrows move from there, and open records the chosen level before it switches to the game
 * page.
 */
#include "levelhost/level_select.h"

namespace vaultmere::levelhost {
namespace {

// Two completed levels keep the news button hidden; the third brings it out.
constexpr int levelsBeforeNews = 3;

}  // namespace

using core::Screen;

LevelSelect::LevelSelect(core::Context& context, Hooks hooks)
    : context_(context),
      hooks_(std::move(hooks)),
      clip_(context.library.make("gameselection")),
      grid_(context, clip_->at("TotalLevel"),
            {.lookOf = [this](int level) { return lookOf(level); },
             .tileTapped = [this](int level) { open(level); },
             .badgeTapped = hooks_.badgeTapped}),
      Fframe_(context.state, "Fframe", 1),
      ssnum_(context.state, "ssnum"),
      isAllreadyEnter_level_(context.state, "isAllreadyEnter_level"),
      IEntered_(context.state, "IEntered"),
      scope_(context.stage) {
    context.screens.define(Screen::LevelSelect, clip_, [this] { enter(); });
    context.wallet.showIn(clip_->at("coinTxt"));
    context.wallet.showIn(clip_->at("keyTxt"), core::Currency::Keys);
    scope_.onTap(clip_->at("prevBtn"), [this] { turnPage(-1); });
    scope_.onTap(clip_->at("nextBtn"), [this] { turnPage(1); });
    scope_.onTap(clip_->at("hme"), [this] {
        context_.sounds.click();
        context_.screens.goTo(Screen::Title);
    });
}

void LevelSelect::enter() {
    // IEntered_ outlasts a launch and shownThisLaunch_ does not, so this runs at the first visit
    // of each launch and later visits skip the write.
    if (!*IEntered_ || !shownThisLaunch_) {
        IEntered_.set(true);
        shownThisLaunch_ = true;
        context_.state.write();
    }
    hooks_.enter();
    context_.sounds.playTitleMusic();
    // Comes before the page and the news button, since both depend on which levels are completed.
    context_.player.recountCompleted();
    showPage(page());

    const bool news = *context_.player.levels_completed_totally >= levelsBeforeNews;
    clip_->at("news_btn").setVisible(news);
    clip_->at("news_btn/exm").setVisible(news);
}

void LevelSelect::refreshBadges() {
    if (context_.screens.showing(Screen::LevelSelect)) grid_.refresh();
}

// Clamped at each reading, so a number out of range still gives a page: 0 reads as 1, and one past
// endPage reads as endPage.
int LevelSelect::page() const {
    return std::clamp(*Fframe_, 1, LevelGrid::endPage);
}

void LevelSelect::turnPage(int step) {
    context_.sounds.click();
    // Held, not set as in open: the arrows also reach endPage, which has no levels and must not be
    // stored.
    Fframe_.hold(page() + step);
    showPage(page());
}

void LevelSelect::showPage(int page) {
    grid_.showPage(page);
    clip_->at("pages").goTo(page);
    clip_->at("prevBtn").setVisible(page != 1);
    clip_->at("nextBtn").setVisible(page != LevelGrid::endPage);
    clip_->at("mcgameSelect").setVisible(page != LevelGrid::endPage);
}

LevelGrid::Look LevelSelect::lookOf(int level) const {
    LevelGrid::Look look{.badge = hooks_.badgeOf(level), .marked = level == *ssnum_};
    // Completed wins over Entered, and the first page never shows Entered: with 15 tiles to a
    // page, level 15 stays Open even when it is in the list, while level 16 is on page 2 and can
    // look entered.
    if (context_.player.hasCompleted(level)) {
        look.tile = TileState::Completed;
    } else if (LevelGrid::pageOf(level) > 1 && isAllreadyEnter_level_.contains(level)) {
        look.tile = TileState::Entered;
    }
    return look;
}

void LevelSelect::openAfter(int level) {
    // A tap on a tile goes straight to open and leaves this list alone. The write in open stores
    // the addition as well.
    isAllreadyEnter_level_.addOnce(level + 1);
    open(level + 1);
}

void LevelSelect::open(int level) {
    context_.player.ssst = level;  // The game page reads it as it opens.
    ssnum_.set(level);
    Fframe_.set(LevelGrid::pageOf(level));
    // Written before the screen changes, so the level and its page are stored even if the game
    // ends during play.
    context_.state.write();
    context_.screens.goTo(Screen::GamePage);
}

}  // namespace vaultmere::levelhost
