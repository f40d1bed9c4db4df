// The player's account on the device's game services, with its leaderboards and saved games. Answers come as events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace vaultmere::platform {

struct SavedGame {
    std::string name;  ///< Unique within the account.
    std::string description;
    std::string payload;
};

class GameServices {
public:
    enum class Availability { Available, UserRecoverable, Unavailable };
    enum class SaveOutcome { Saved, Conflict, Failed };

    struct Listener {
        std::function<void()> initialised;
        std::function<void()> signedIn;
        std::function<void(const std::string& message)> signInFailed;
        std::function<void()> signedOut;
    };

    virtual ~GameServices() = default;

    virtual bool supported() const = 0;
    virtual Availability availability() const = 0;
    /// The system's own dialog, which helps the player to make the services available.
    virtual void showErrorDialog() = 0;
    virtual void initialise(Listener listener) = 0;

    virtual bool signedIn() const = 0;
    virtual void startSignIn() = 0;
    virtual bool disconnect() = 0;
    virtual void startSignOut() = 0;
    virtual void loadPlayer(std::function<void(Result<std::string> displayName)> answer) = 0;

    /// Both do nothing where there are no leaderboards.
    virtual void postScore(const std::string& leaderboard, int score) = 0;
    virtual void openLeaderboard(const std::string& leaderboard) = 0;

    /// Reads afresh from the service. Where there are no saved games, it answers with an error.
    virtual void listSavedGames(std::function<void(Result<std::vector<std::string>> names)> answer) = 0;
    virtual void openSavedGame(const std::string& name, std::function<void(Result<SavedGame>)> answer) = 0;
    virtual void createSavedGame(const std::string& name, std::function<void(Result<SavedGame>)> answer) = 0;
    virtual void save(const SavedGame& game, std::function<void(SaveOutcome)> answer) = 0;
};

}  // namespace vaultmere::platform
