// The popup that announces a newly released game, and the rules for how often it may.
#pragma once

#include "core/panel.h"
#include "services/analytics.h"
#include "services/hooks.h"
#include "services/promotions/promotion_file.h"
#include "services/promotions/promotion_list.h"

namespace vaultmere::services {

class NewGamePromotion {
public:
    NewGamePromotion(core::Context& context, const Hooks& hooks, Analytics& analytics);

    void readList();        ///< At start-up.
    void checkOnLeaving();  ///< On leaving a level through the exit panel.

    /// Whether the news mark applies: the promotion is on, and the player has not followed it.
    bool hasNews() const { return switchedOn() && !*get_now_; }

private:
    bool switchedOn() const { return list_.text("NewGameLaunch") == "YES"; }
    void requestList(std::function<void()> then);
    void updatePackage();
    void applyRules();
    void loadAndShow();  ///< Loads the stored package, and shows the popup unless a room is in play.
    void postpone();
    void askLater();
    void neverAgain();
    void getNow();
    void dismiss();
    void markNews();
    void report(const std::string& what);

    core::Context& context_;
    const Hooks& hooks_;
    Analytics& analytics_;
    PromotionList list_;
    PromotionFile file_;
    core::Panel NG_;
    core::Panel glitter_;  ///< The sparkle that the popup leaves behind.

    core::Saved<std::string> ChangeIdNewCheck_;  ///< The change id of the promotion last shown.
    core::Saved<int> promoshowed_;
    core::Saved<int> remind_me_;  ///< Counts the postponements.
    core::Saved<bool> remindLater_;
    core::Saved<int> SessionCheckFull_;  ///< The launch of the last postponement.
    core::Saved<bool> dont_showN_;
    core::Saved<bool> get_now_;
    core::Saved<int> FullPromotion_;  ///< The version of the stored package.

    core::Requests requests_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
