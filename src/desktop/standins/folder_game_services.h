// Game services that keep their scores and saved games in the stand-ins' folder. The settings name the account.
#pragma once

#include "desktop/standins/leaderboard_view.h"
#include "desktop/standins/shared_file.h"
#include "platform/game_services.h"

namespace vaultmere::desktop {

class FolderGameServices final : public platform::GameServices {
public:
    explicit FolderGameServices(const Surroundings& around);

    bool supported() const override { return around_.settings.flag("standins.gameServices.supported"); }
    Availability availability() const override { return Availability::Available; }
    void showErrorDialog() override {}  // A folder is never in need of repair.
    void initialise(Listener listener) override;

    bool signedIn() const override;
    void startSignIn() override;
    bool disconnect() override;
    void startSignOut() override { disconnect(); }
    void loadPlayer(std::function<void(Result<std::string>)> answer) override;

    void postScore(const std::string& leaderboard, int score) override;
    void openLeaderboard(const std::string& leaderboard) override;

    void listSavedGames(std::function<void(Result<std::vector<std::string>>)> answer) override;
    void openSavedGame(const std::string& name, std::function<void(Result<platform::SavedGame>)> answer) override;
    void createSavedGame(const std::string& name, std::function<void(Result<platform::SavedGame>)> answer) override;
    void save(const platform::SavedGame& game, std::function<void(SaveOutcome)> answer) override;

private:
    bool store(const platform::SavedGame& game);
    void later(std::function<void()> answer);

    const Surroundings& around_;
    std::string account_;
    SharedFile scores_;      ///< By leaderboard, then by account.
    SharedFile savedGames_;  ///< By account, then by name.
    LeaderboardView view_;
    Listener listener_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
