// The daily gift panel: a row of coin slots and a row of key slots, of which only the first of each pays.
#pragma once

#include "core/dialog.h"
#include "economy/daily_clock.h"
#include "economy/spent_coins.h"
#include "services/promotions/promotion_blocks.h"

namespace vaultmere::economy {

class DailyReward {
public:
    DailyReward(core::Context& context, services::Analytics& analytics, services::PromotionBlocks& promotions);

    /// The daily check: opens the panel if the gift is due and the title page is showing.
    void check() { clock_.check(); }

private:
    struct Row;

    void open();
    void reset(const Row& row);
    void tap(const Row& row, int number);
    void pay(const Row& row);
    stage::Clip& slot(const Row& row, int number) const;

    static const Row coinRow;
    static const Row keyRow;

    core::Context& context_;
    services::Analytics& analytics_;
    services::PromotionBlocks& promotions_;
    core::Wallet& wallet_;
    DailyClock clock_;
    core::Dialog Daily_Gift_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
