/*
 * Shows the next bonus on the earn panel's tile and answers taps on the gift box, with a notice
 * while no gift is available.
 */
#include "economy/gift_box.h"

#include <array>

namespace vaultmere::economy {
namespace {

constexpr std::array BonusRewards{15, 20, 25, 15, 20, 25, 15};

}  // namespace

GiftBox::GiftBox(core::Context& context, EarnPanel& earnPanel)
    : context_(context),
      earnPanel_(earnPanel),
      isGiftBoxAvaiable_(context.state, "isGiftBoxAvaiable"),
      RewardStance_(context.state, "RewardStance", 1),
      mcGiftNotFound_(context, "mcGiftNotFound"),
      scope_(context.stage) {
    scope_.onTap(earnPanel["bonus"], [this] { tapped(); });
    mcGiftNotFound_.closeOnTap(scope_, "btnClose");
}

void GiftBox::showNextBonus() {
    // Rungs count from 1, so rung 3 shows 25. A saved 0 wraps round to a huge index and, like rung
    // 8, falls back to the first bonus, 15.
    const auto rung = static_cast<std::size_t>(*RewardStance_) - 1;
    earnPanel_["Nxt_Reward_txt"].setNumber(BonusRewards[rung < BonusRewards.size() ? rung : 0]);
}

void GiftBox::tapped() {
    context_.sounds.click();
    if (!available()) mcGiftNotFound_.show();
}

}  // namespace vaultmere::economy
