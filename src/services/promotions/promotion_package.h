// One of the two packages of the promotion blocks: keeps it up to date, and shows its games in turn on one card.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/promotions/promotion_file.h"

namespace vaultmere::services {

class PromotionPackage {
public:
    struct Names {
        std::string file;
        std::string versionFile;
        std::string versionElement;
        std::string versionKey;
        std::vector<std::string> counterKeys;  ///< One for each category that it shows.
        std::string categoryKey;               ///< Empty if it shows only new releases.
    };

    /// `onOpened` hears of a tap on the card, after the game's link has been opened.
    PromotionPackage(core::Context& context, Names names, std::function<void(const PromotedGame&)> onOpened);

    /// Downloads the package if the server has a newer one, and loads it.
    void checkVersion();

    /// The one card, showing the game whose turn it is; null while the package is not loaded.
    stage::ClipPtr card();
    int category() const { return static_cast<int>(category_) + 1; }  ///< Of the game on the card.
    /// Gives the next showing to the next category, and this category's next showing to its next game.
    void advance();

private:
    void update(int serverVersion);

    core::Context& context_;
    Names names_;
    PromotionFile file_;
    core::Saved<int> version_;
    std::deque<core::Saved<int>> counters_;
    std::optional<core::Saved<int>> nextCategory_;
    std::optional<Catalogue> catalogue_;
    std::size_t category_ = 0;
    std::size_t entry_ = 0;
    stage::ClipPtr card_;
    core::Requests requests_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
