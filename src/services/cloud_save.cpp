/*
 * Moves the saved state between the device and one saved game through a chain of callbacks. A flow
 * sets purpose_ and calls load(), which goes on to open() or create(); compare() then uploads,
 * adopts the cloud copy or asks the player. The comparison goes by the purpose_ of that moment, so
 * a later flow can take over a load under way. loading_ and saving_ turn away overlapping work,
 * and failures in the chain end in fail(), which frees both.
 */
#include "services/cloud_save.h"

namespace vaultmere::services {
namespace {

constexpr const char* savedGameName = "vaultmere3";
constexpr const char* description = "Saved game of Brackwater";
constexpr stage::Duration uploadAfterCreation{200};

using SaveOutcome = platform::GameServices::SaveOutcome;

}  // namespace

// With 12 levels in the cloud and 10 here, FirstCheck adopts and AutoSave asks; with 10 and 10
// both upload. Manual asks whatever the counts.
CloudSave::Decision CloudSave::decide(Purpose purpose, int cloudLevels, int localLevels) {
    if (purpose == Purpose::Manual) return Decision::Ask;
    if (cloudLevels <= localLevels) return Decision::Upload;
    return purpose == Purpose::FirstCheck ? Decision::Adopt : Decision::Ask;
}

CloudSave::CloudSave(core::Context& context, const Hooks& hooks, Account& account, NotificationStrip& strip)
    : context_(context),
      hooks_(hooks),
      services_(context.platform.gameServices),
      account_(account),
      strip_(strip),
      indicator_(context),
      retrievePopup_(context),
      chooser_(context, [this](CloudChooser::Choice choice) { carryOut(choice); }),
      firstCheckProbe_(context, [this] { load(); }),
      autoSaveProbe_(context, [this] { startAutoSave(); }),
      CloudCheck1_(context.state, "CloudCheck1"),
      scope_(context.stage) {}

void CloudSave::checkOnFirstConnection() {
    // Once the device has had its first check, a sign-in starts none, and a load that it started no longer counts as
    // one.
    endFlow(Purpose::FirstCheck);
    if (*CloudCheck1_) return;
    // Set when the check starts, not when it succeeds, so a check that fails is not repeated at
    // the next sign-in.
    CloudCheck1_.set(true);
    purpose_ = Purpose::FirstCheck;
    firstCheckProbe_.start();
}

void CloudSave::saveAfterProgress() {
    if (account_.connectedInThisRun()) autoSaveProbe_.start();
}

void CloudSave::startAutoSave() {
    // The sign-in is tested again because it may have been lost while the probe ran. An auto-save
    // whose purpose still stands is not started twice.
    if (account_.signInFailed() || saving_ || purpose_ == Purpose::AutoSave) return;
    // A load that already runs now ends as this auto-save.
    purpose_ = Purpose::AutoSave;
    indicator_.show();
    load();
}

void CloudSave::checkByHand() {
    if (!account_.supported()) return;
    if (!account_.signedIn()) {
        account_.showSignInPopup();
        return;
    }
    purpose_ = Purpose::Manual;
    retrievePopup_.show();
    // A load that already runs now ends as this check; an upload leads nowhere.
    if (saving_) retrievePopup_.showNothingRetrieved();
    load();
}

void CloudSave::load() {
    // One flag covers the whole chain of list, open and create. It must be released at each end of
    // it: in compare(), fillEmptySavedGame() or fail().
    if (loading_ || saving_) return;
    loading_ = true;
    services_.listSavedGames(scope_.guard([this](const Result<std::vector<std::string>>& names) {
        if (!names) {
            fail(names.reason());
        } else if (names->empty()) {
            create();
        } else {
            // Only the first listed game is used, whatever its name; savedGameName serves just to
            // create one when the list is empty.
            savedGame_ = names->front();
            open();
        }
    }));
}

void CloudSave::open() {
    services_.openSavedGame(savedGame_, scope_.guard([this](const Result<platform::SavedGame>& game) {
        if (!game) {
            fail(game.reason());
        } else if (game->payload.empty()) {
            fillEmptySavedGame();
        } else {
            compare(game->payload);
        }
    }));
}

void CloudSave::create() {
    services_.createSavedGame(savedGameName, scope_.guard([this](const Result<platform::SavedGame>& game) {
        if (!game) {
            fail(game.reason());
            return;
        }
        savedGame_ = game->name;
        fillEmptySavedGame();
    }));
}

void CloudSave::fillEmptySavedGame() {
    // The upload that follows answers for both.
    services_.save({savedGame_, "", toText(context_.state.contents())}, [](SaveOutcome) {});
    loading_ = false;
    // There is nothing to compare with, so the first check ends here, while an auto-save keeps its
    // purpose until the upload is done.
    endFlow(Purpose::FirstCheck);
    retrievePopup_.showNothingRetrieved();
    scope_.after(uploadAfterCreation, [this] { upload(); });
}

void CloudSave::compare(const std::string& payload) {
    auto copy = CloudCopy::decode(payload);
    if (!copy) {
        fail("the cloud copy is not a saved game");
        return;
    }
    copy_ = std::move(*copy);
    loading_ = false;
    retrievePopup_.showNothingRetrieved();  // Unless the chooser takes its place.

    // Taken and reset in one step: the decision needs the old purpose, and the next load must not
    // inherit it.
    const Purpose purpose = std::exchange(purpose_, Purpose::Manual);
    switch (decide(purpose, copy_.CloudLevelCount, *context_.player.levels_completed_totally)) {
        case Decision::Upload: return upload();
        case Decision::Adopt: return adopt();
        case Decision::Ask:
            return ask(purpose == Purpose::Manual ? CloudChooser::Mode::Manual : CloudChooser::Mode::CloudAhead);
    }
}

void CloudSave::ask(CloudChooser::Mode mode) {
    indicator_.end();
    // While a level is loaded the question is dropped, and neither copy is changed. A later
    // auto-save compares anew.
    if (hooks_.levelLoaded()) return;
    retrievePopup_.hide();
    chooser_.show(mode, copy_);
}

void CloudSave::carryOut(CloudChooser::Choice choice) {
    if (choice == CloudChooser::Choice::Local) upload();
    if (choice != CloudChooser::Choice::Cloud) return;
    adopt();
    loading_ = false;
    saving_ = false;
    indicator_.end();
    strip_.show(NotificationStrip::Notice::Restored);
}

void CloudSave::adopt() {
    // The balances show the adopted copy's by themselves, as every field restores itself.
    context_.state.adopt(copy_.sharedobj4);
    context_.state.write();
}

void CloudSave::upload() {
    // A second call during an upload returns at once; the flag is cleared only when the outcome
    // arrives.
    if (std::exchange(saving_, true)) return;
    indicator_.show();
    services_.save({savedGame_, description, toText(context_.state.contents())},
                   scope_.guard([this](SaveOutcome outcome) {
                       if (outcome == SaveOutcome::Failed) {
                           fail("the upload failed");
                           return;
                       }
                       // A conflict is not resolved: the next upload tries again.
                       saving_ = false;
                       endFlow(Purpose::AutoSave);
                       indicator_.end();
                   }));
}

void CloudSave::fail(const std::string& reason) {
    context_.platform.log.write("cloud save: " + reason);
    loading_ = false;
    saving_ = false;
    purpose_ = Purpose::Manual;
    indicator_.end();
    retrievePopup_.showNothingRetrieved();
}

void CloudSave::endFlow(Purpose flow) {
    // Ends only the named flow, so a purpose set by another flow that took over in the meantime
    // survives. An upload that finishes during a first check, for example, leaves FirstCheck in
    // place.
    if (purpose_ == flow) purpose_ = Purpose::Manual;
}

}  // namespace vaultmere::services
