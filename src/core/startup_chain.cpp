#include "core/startup_chain.h"

#include <string_view>

namespace vaultmere::core {
namespace {

using namespace std::chrono_literals;

struct Row {
    Step step;
    std::string_view label;                 ///< Of its named state; two of them have none.
    std::optional<stage::Duration> toNext;  ///< From its entry to the next step's.
};

// 4 s of fixed waits from the end of the logo to the title page, which follows the last step at once.
constexpr std::array<Row, 8> chain{{
    {Step::Logo, "", std::nullopt},  // Until the logo ends.
    {Step::Library, "declaration", 500ms},
    {Step::BackKeyAndMusic, "", 500ms},
    {Step::GameServices, "ganalytics", 500ms},
    {Step::LaunchCount, "admob", 1000ms},
    {Step::Wait, "promote", 1000ms},
    {Step::ReleasedLevels, "coremob", 500ms},
    {Step::Reports, "native", std::nullopt},
}};

constexpr std::size_t indexOf(Step step) {
    return static_cast<std::size_t>(step);
}

static_assert([] {
    for (std::size_t index = 0; index < chain.size(); ++index) {
        if (indexOf(chain[index].step) != index) return false;
    }
    return true;
}());

}  // namespace

StartupChain::StartupChain(stage::Stage& stage, Screens& screens) : screens_(screens), scope_(stage) {}

void StartupChain::at(Step step, std::function<void()> action) {
    actions_.at(indexOf(step)).push_back(std::move(action));
}

void StartupChain::begin(stage::ClipPtr logo, stage::ClipPtr backdrop) {
    logo_ = std::move(logo);
    backdrop_ = std::move(backdrop);
    enter(indexOf(Step::Logo));
}

void StartupChain::logoEnded() {
    if (entered_ == indexOf(Step::Logo)) enter(indexOf(Step::Library));
}

bool StartupChain::reached(Step step) const {
    return entered_.has_value() && *entered_ >= indexOf(step);
}

void StartupChain::enter(std::size_t index) {
    const Row& row = chain.at(index);
    entered_ = index;
    screens_.showStep(row.label, row.step == Step::Logo ? logo_ : backdrop_);
    const bool last = index + 1 == chain.size();
    if (row.toNext) scope_.after(*row.toNext, [this, index] { enter(index + 1); });
    for (const auto& action : actions_.at(index)) action();
    if (last) screens_.goTo(Screen::Title);
}

}  // namespace vaultmere::core
