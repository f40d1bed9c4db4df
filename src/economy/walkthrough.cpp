/*
 * Opens a level's walkthrough link free of charge, after an earlier purchase, or for coins at a
 * price that rises with the levels completed. open stores the level that the other steps work on,
 * then picks a panel page or goes straight to the link. Paid and free openings both mark the level
 * in the saved list.
 */
#include "economy/walkthrough.h"

#include <array>

namespace vaultmere::economy {
namespace {

struct Rung {
    int levelsCompleted;
    int price;
};

// Highest threshold first, since the search stops at the first rung reached: 35 completed levels
// fall short of 75 and 50, reach 30 and cost 35 coins.
constexpr std::array<Rung, 5> priceLadder{{{75, 50}, {50, 40}, {30, 35}, {15, 30}, {0, 25}}};

/// Older saves have a key for each bought walkthrough instead of the list.
Json fromOlderKeys(const core::SavedState& state) {
    // Entry 0 is a filler, so that a level is its own index. With only level 3's key present,
    // entry 3 holds 3, and levels 1 and 2 read as not bought.
    Json list = Json::array({0});
    for (int level = 1; level <= core::lastLevel; ++level) {
        if (state.restorable("isWalkthroughEnabled_level_id_" + std::to_string(level)) != nullptr) {
            list[static_cast<std::size_t>(level)] = level;
        }
    }
    return list;
}

}  // namespace

int walkthroughPriceAfter(int levelsCompleted) {
    for (const Rung& rung : priceLadder) {
        if (levelsCompleted >= rung.levelsCompleted) return rung.price;
    }
    // Reached only with a negative count, as the last rung starts at 0.
    return priceLadder.back().price;
}

Walkthrough::Walkthrough(core::Context& context, EarnPanel& earnPanel)
    : context_(context),
      wallet_(context.wallet),
      arrWalkthroughEnabled_(context.state, "arrWalkthroughEnabled", fromOlderKeys(context.state)),
      dontshow_videovar_(context.state, "dontshow_videovar"),
      mcWalkthrough_(context, "mcWalkthrough"),
      scope_(context.stage) {
    arrWalkthroughEnabled_.store();
    context.wallet.showIn(mcWalkthrough_["txtCoins"]);

    const auto onButton = [this](std::string_view name, std::function<void()> action) {
        // The handler owns its action, because it outlives both this call and the constructor's
        // local onButton.
        scope_.onPress(mcWalkthrough_[name], [this, action = std::move(action)] {
            context_.sounds.click();
            action();
        });
    };
    onButton("btnConfirm", [this] { buy(); });
    // Holds the panel by reference, so the panel must outlive this object.
    onButton("btnConfirm1", [&earnPanel] { earnPanel.openOnCoins(Selection::Walkthrough); });
    onButton("btnConfirm2", [this] { openVideo(); });
    onButton("btnClose", [this] { dismiss(); });
    onButton("chk_box", [this] {
        dontshow_videovar_.set(!*dontshow_videovar_);
        mcWalkthrough_["chk_box"].goTo(*dontshow_videovar_ ? 2 : 1);
        context_.state.write();
    });
}

int Walkthrough::price(int level) const {
    const core::Player& player = context_.player;
    // Only a beginner's level 1 is free; the ladder never goes below 25.
    return level == 1 && player.beginner() ? 0 : walkthroughPriceAfter(*player.levels_completed_totally);
}

void Walkthrough::open(int level) {
    level_ = level;
    // The free case comes first and skips the panel, whether or not the level is already marked.
    if (price(level) == 0) {
        openVideo();
    } else if (bought()) {
        show(Page::Bought);
    } else {
        show(wallet_.balance() >= price(level) ? Page::Offer : Page::TooFewCoins);
    }
}

void Walkthrough::show(Page page) {
    mcWalkthrough_.clip().goTo(static_cast<int>(page));
    mcWalkthrough_["num"].setNumber(price(level_));
    mcWalkthrough_["chk_box"].goTo(*dontshow_videovar_ ? 2 : 1);
    mcWalkthrough_.show();
}

bool Walkthrough::bought() const {
    const int level = level_;
    const auto index = static_cast<std::size_t>(level);
    // An entry counts only when it equals its own index, so zeros, gaps and a short list mean not
    // bought.
    return index < arrWalkthroughEnabled_->size() && (*arrWalkthroughEnabled_)[index] == level;
}

void Walkthrough::buy() {
    // The purchase is marked through the callback given to pay. A refusal leads to the page for
    // too few coins and leaves the link closed.
    if (!wallet_.pay(price(level_), [this] { markBought(); })) return show(Page::TooFewCoins);
    dismiss();
    context_.platform.links.open(link());
}

void Walkthrough::openVideo() {
    // A free opening is marked too, so level 1 stays available after the player stops being a
    // beginner. Marking a bought level again writes the same number.
    markBought();
    wallet_.commit();
    dismiss();
    context_.platform.links.open(link());
}

void Walkthrough::markBought() {
    const int level = level_;
    arrWalkthroughEnabled_.edit([level](Json& list) { list[static_cast<std::size_t>(level)] = level; });
}

std::string Walkthrough::link() const {
    const int level = level_;
    const std::vector<std::string> videos = context_.settings.texts("economy.walkthroughVideos");
    // Level 1 uses entry 0. A level beyond the list, or one with an empty entry, gets the page
    // address built from its number.
    const auto index = static_cast<std::size_t>(level - 1);
    if (index < videos.size() && !videos[index].empty()) return videos[index];
    return context_.settings.address("economy.walkthroughPages", std::to_string(level));
}

}  // namespace vaultmere::economy
