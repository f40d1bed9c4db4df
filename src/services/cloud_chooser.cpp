/*
 * Runs a two-step choice between the local state and the cloud copy. show() fills in both sets of
 * counts, a load button stores the choice and opens the alert, and only the alert's yes hands the
 * choice to the callback.
 */
#include "services/cloud_chooser.h"

namespace vaultmere::services {

CloudChooser::CloudChooser(core::Context& context, std::function<void(Choice)> carryOut)
    : context_(context), carryOut_(std::move(carryOut)), SYNC_POP_(context, "SYNC_POP"), scope_(context.stage) {
    scope_.onTap(SYNC_POP_["LoadlocalSave"], [this] { choose(Choice::Local); });
    scope_.onTap(SYNC_POP_["LoadcloudSave"], [this] { choose(Choice::Cloud); });
    scope_.onTap(SYNC_POP_["alert/yes"], [this] { confirm(); });
    scope_.onTap(SYNC_POP_["alert/no"], [this] { dropChoice(); });
    SYNC_POP_.closeOnTap(scope_, "btnClose");
}

void CloudChooser::show(Mode mode, const CloudCopy& cloud) {
    const core::Player& local = context_.player;
    SYNC_POP_["lvl_count"].setNumber(cloud.CloudLevelCount);
    SYNC_POP_["coin_count"].setNumber(cloud.CloudCoinCount);
    SYNC_POP_["key_count"].setNumber(cloud.keyCount);
    SYNC_POP_["lvl_count_local"].setNumber(*local.levels_completed_totally);
    SYNC_POP_["coin_count_local"].setNumber(*local.totalCoins);
    SYNC_POP_["key_count_local"].setNumber(*local.NewTotalKeyCount);
    SYNC_POP_["cloud_alert"].goTo(static_cast<int>(mode));
    SYNC_POP_.show();
}

void CloudChooser::choose(Choice choice) {
    context_.sounds.click();
    choice_ = choice;
    // The enumerator is the state number: Local shows state 1 and Cloud state 2, so reordering
    // Choice changes the question shown.
    SYNC_POP_["sure_txt"].goTo(static_cast<int>(choice));
    SYNC_POP_["alert"].show();
}

void CloudChooser::confirm() {
    // Copied first, since dropChoice() resets choice_ to None, which CloudSave::carryOut would
    // ignore.
    const Choice choice = choice_;
    dropChoice();
    SYNC_POP_.hide();
    carryOut_(choice);
}

void CloudChooser::dropChoice() {
    choice_ = Choice::None;
    SYNC_POP_["alert"].hide();
}

}  // namespace vaultmere::services
