// The title page: its picture, its balances and marks, and what it does once only.
#pragma once

#include <functional>

#include "core/context.h"

namespace vaultmere::shell {

class TitlePage {
public:
    /// `enter` runs at every visit.
    TitlePage(core::Context& context, std::function<void()> enter);

    stage::Clip& clip() const { return *clip_; }
    stage::Clip& operator[](std::string_view path) const { return clip_->at(path); }

    void showSpinAvailable(bool available);
    void showNews(bool news);

    /// True at the first visit of an installation, and never again.
    bool takeInstallReport();
    /// Whether this visit checks for the daily reward: the first after the first-run choice, then one in each launch.
    bool takeDailyRewardCheck(bool choiceOffered);

private:
    core::Context& context_;
    stage::ClipPtr clip_;
    core::Saved<bool> UniqueDatabaseVar_;  ///< The installation has been reported.
    core::Saved<bool> dummyvar24_;         ///< The first daily-reward check after the first-run choice has run.
    bool dailyChecked_ = false;            ///< This launch's daily-reward check has run.
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
