#include "services/cloud_save.h"

namespace vaultmere::services {
namespace {

constexpr const char* savedGameName = "vaultmere3";
constexpr const char* description = "Saved game of Brackwater";
constexpr stage::Duration uploadAfterCreation{200};

using SaveOutcome = platform::GameServices::SaveOutcome;

}  // namespace

CloudSave::CloudSave(core::Context& context, const Hooks& hooks, Account& account, NotificationStrip& strip)
    : context_(context),
      hooks_(hooks),
      services_(context.platform.gameServices),
      account_(account),
      strip_(strip),
      indicator_(context),
      retrievePopup_(context),
      chooser_(context, [this](CloudChooser::Choice choice) { carryOut(choice); }),
      firstCheckProbe_(context, [this] { LoadSavedGames(); }),
      autoSaveProbe_(context, [this] { AutoSave(); }),
      CloudCheck1_(context.state, "CloudCheck1"),
      scope_(context.stage) {}

void CloudSave::checkOnFirstConnection() {
    isAutoCheck_ = !*CloudCheck1_;
    if (!isAutoCheck_) return;
    CloudCheck1_.set(true);
    firstCheckProbe_.start();
}

void CloudSave::CheckNetBeforeSave() {
    if (account_.isConnectedToGames()) autoSaveProbe_.start();
}

void CloudSave::AutoSave() {
    if (account_.isSignInFailed() || isSaving_ || LoadAndSave_) return;
    isAutoCheck_ = false;
    LoadAndSave_ = true;
    indicator_.CheckTimeToSave();
    LoadSavedGames();
}

void CloudSave::CheckSnapShots() {
    if (!account_.supported()) return;
    if (!account_.signedIn()) {
        account_.showSignInPopup();
        return;
    }
    isAutoCheck_ = false;
    LoadAndSave_ = false;
    retrievePopup_.ShowRetrievePop();
    // A load that already runs now ends as this check; an upload leads nowhere.
    if (isSaving_) retrievePopup_.showNothingRetrieved();
    LoadSavedGames();
}

void CloudSave::LoadSavedGames() {
    if (isLoading_ || isSaving_) return;
    isLoading_ = true;
    services_.listSavedGames(scope_.guard([this](const Result<std::vector<std::string>>& names) {
        if (!names) {
            fail(names.reason());
        } else if (names->empty()) {
            CreateSaveGame();
        } else {
            savedGame_ = names->front();
            OpenSaveGame();
        }
    }));
}

void CloudSave::OpenSaveGame() {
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

void CloudSave::CreateSaveGame() {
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
    isLoading_ = false;
    isAutoCheck_ = false;
    retrievePopup_.showNothingRetrieved();
    scope_.after(uploadAfterCreation, [this] { UpdateSavedGames(); });
}

void CloudSave::compare(const std::string& payload) {
    auto copy = CloudCopy::decode(payload);
    if (!copy) {
        fail("the cloud copy is not a saved game");
        return;
    }
    copy_ = std::move(*copy);
    isLoading_ = false;
    retrievePopup_.showNothingRetrieved();  // Unless the chooser takes its place.

    const bool firstCheck = std::exchange(isAutoCheck_, false);
    const bool autoSave = std::exchange(LoadAndSave_, false);
    if (!firstCheck && !autoSave) {
        ask(CloudChooser::Mode::Manual);
    } else if (copy_.CloudLevelCount <= *context_.player.levels_completed_totally) {
        UpdateSavedGames();
    } else if (firstCheck) {
        adopt();
    } else {
        ask(CloudChooser::Mode::CloudAhead);
    }
}

void CloudSave::ask(CloudChooser::Mode mode) {
    indicator_.CheckTimeToSaveEnd();
    if (hooks_.levelLoaded()) return;
    retrievePopup_.hide();
    chooser_.ShowSyncPop(mode, copy_);
}

void CloudSave::carryOut(CloudChooser::Choice choice) {
    if (choice == CloudChooser::Choice::Local) UpdateSavedGames();
    if (choice != CloudChooser::Choice::Cloud) return;
    adopt();
    isLoading_ = false;
    isSaving_ = false;
    indicator_.CheckTimeToSaveEnd();
    strip_.ShowNotiPop(NotificationStrip::Notice::Restored);
}

void CloudSave::adopt() {
    context_.state.adopt(copy_.sharedobj4);
    context_.state.write();
    hooks_.updateCoins();
}

void CloudSave::UpdateSavedGames() {
    if (std::exchange(isSaving_, true)) return;
    indicator_.CheckTimeToSave();
    services_.save({savedGame_, description, toText(context_.state.contents())},
                   scope_.guard([this](SaveOutcome outcome) {
                       if (outcome == SaveOutcome::Failed) {
                           fail("the upload failed");
                           return;
                       }
                       // A conflict is left to the next upload.
                       isSaving_ = false;
                       LoadAndSave_ = false;
                       indicator_.CheckTimeToSaveEnd();
                   }));
}

void CloudSave::fail(const std::string& reason) {
    context_.platform.log.write("cloud save: " + reason);
    isLoading_ = false;
    isSaving_ = false;
    isAutoCheck_ = false;
    LoadAndSave_ = false;
    indicator_.CheckTimeToSaveEnd();
    retrievePopup_.showNothingRetrieved();
}

}  // namespace vaultmere::services
