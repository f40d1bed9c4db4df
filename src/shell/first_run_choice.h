// Asks a new player, once, whether to start as a beginner or as an expert.
#pragma once

#include <functional>

#include "core/panel.h"

namespace vaultmere::shell {

class FirstRunChoice {
public:
    /// `dailyCheck` follows an answer that is given in the very first launch.
    FirstRunChoice(core::Context& context, std::function<void()> dailyCheck);

    /// For each visit of the title page. The popup opens a moment later, over whatever screen shows by then.
    void offerSoon();
    bool offered() const { return *Begpop_var_; }

private:
    void offer();
    void answer(core::Saved<bool>& flag);

    core::Context& context_;
    std::function<void()> dailyCheck_;
    core::Panel beginner_pop_;
    core::Saved<bool> Begpop_var_;  ///< The choice has been offered.
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
