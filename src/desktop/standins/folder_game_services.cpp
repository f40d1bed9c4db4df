/*
 * Answers the game's sign-in, score and saved-game requests from two shared JSON files, under the
 * account that the settings name. The session file decides signedIn(), which guards posting scores
 * and reaching saved games. Callbacks other than initialised go through later(), so they come
 * after a short wait on the stage and not inside the call. initialise() has to run before a
 * sign-in, since the results of signing in and out go to the listener it stores.
 */
#include "desktop/standins/folder_game_services.h"

#include "core/saved.h"

namespace vaultmere::desktop {
namespace {

// Kept in the private storage and not in the shared folder, so installations that share scores
// still sign in separately.
constexpr const char* sessionFile = "signed-in-account";
constexpr stage::Duration latency{100};
// As slow as a real connection, by which time the game has counted this launch.
constexpr stage::Duration timeToConnect{800};

/// The object under a key, made if something else or nothing is there.
Json& branch(Json& object, const std::string& key) {
    // Looking up a missing key adds it as null, which is no object either, so new and damaged
    // entries are both replaced. The returned reference points into the given object and lasts no
    // longer than that.
    if (!object[key].is_object()) object[key] = Json::object();
    return object[key];
}

template <typename T>
T valueOf(const Json& stored) {
    T value{};
    core::convert(stored, value);
    return value;
}

}  // namespace

FolderGameServices::FolderGameServices(const Surroundings& around)
    : around_(around),
      account_(around.settings.text("standins.gameServices.account")),
      scores_(around, "leaderboards.json"),
      savedGames_(around, "saved-games.json"),
      view_(around),
      scope_(around.stage) {}

void FolderGameServices::later(std::function<void()> answer) {
    // An empty callback is dropped here, so callers may pass an optional one as it is.
    if (answer) scope_.after(latency, std::move(answer));
}

void FolderGameServices::initialise(Listener listener) {
    listener_ = std::move(listener);
    scope_.after(timeToConnect, listener_.initialised);
}

bool FolderGameServices::signedIn() const {
    // The stored name must equal the present setting: a session of "player1" no longer counts once
    // the settings name "player2".
    return supported() && around_.storage.read(sessionFile) == account_;
}

void FolderGameServices::startSignIn() {
    around_.events.report("gameServices", {{"action", "signIn"}});
    later([this] {
        // The session is written when the answer is due, so a first sign-in leaves signedIn()
        // false during the wait. An empty account or a failed write leads to signInFailed.
        const bool accepted = !account_.empty() && around_.storage.write(sessionFile, account_);
        if (accepted && listener_.signedIn) listener_.signedIn();
        if (!accepted && listener_.signInFailed) listener_.signInFailed("there is no account to sign in to");
    });
}

bool FolderGameServices::disconnect() {
    if (!signedIn()) return false;
    around_.events.report("gameServices", {{"action", "signOut"}});
    around_.storage.remove(sessionFile);
    // The session is already gone by now; only the notice waits.
    later(listener_.signedOut);
    return true;
}

void FolderGameServices::loadPlayer(std::function<void(Result<std::string>)> answer) {
    later([this, answer = std::move(answer)] { answer(account_); });
}

void FolderGameServices::postScore(const std::string& leaderboard, int score) {
    if (!signedIn()) return;
    around_.events.report("gameServices", {{"action", "submitScore"}, {"leaderboard", leaderboard}, {"score", score}});
    scores_.edit([&](Json& boards) {
        // Comparing inside the edit keeps the old best under the file's lock, so two installations
        // cannot undo each other's scores. With 120 stored, a score of 90 leaves 120 and one of
        // 150 replaces it.
        Json& best = branch(boards, leaderboard)[account_];
        best = std::max(valueOf<int>(best), score);
    });
}

void FolderGameServices::openLeaderboard(const std::string& leaderboard) {
    around_.events.report("gameServices", {{"action", "showLeaderboard"}, {"leaderboard", leaderboard}});
    // A copy, so an entry that branch() adds for an unknown leaderboard does not reach the file.
    Json boards = scores_.read();
    std::map<std::string, int> scores;
    for (const auto& entry : branch(boards, leaderboard).items()) scores[entry.key()] = valueOf<int>(entry.value());
    view_.show(scores, account_);
}

void FolderGameServices::listSavedGames(std::function<void(Result<std::vector<std::string>>)> answer) {
    later([this, answer = std::move(answer)] {
        // Checked when the answer is due, so signing out during the wait gives the error.
        if (!signedIn()) return answer(Error{"nobody is signed in"});
        Json accounts = savedGames_.read();
        std::vector<std::string> names;
        for (const auto& game : branch(accounts, account_).items()) names.push_back(game.key());
        answer(names);
    });
}

void FolderGameServices::openSavedGame(const std::string& name,
                                       std::function<void(Result<platform::SavedGame>)> answer) {
    later([this, name, answer = std::move(answer)] {
        Json accounts = savedGames_.read();
        Json& games = branch(accounts, account_);
        if (!signedIn() || !games.contains(name)) return answer(Error{"there is no saved game " + name});
        Json& game = branch(games, name);
        answer(platform::SavedGame{name, valueOf<std::string>(game["description"]),
                                   valueOf<std::string>(game["payload"])});
    });
}

void FolderGameServices::createSavedGame(const std::string& name,
                                         std::function<void(Result<platform::SavedGame>)> answer) {
    const platform::SavedGame game{.name = name};
    // Stored at once with only its name set, in place of any game of that name. Only the answer
    // waits, and it carries the finished result.
    const Result<platform::SavedGame> result = store(game) ? Result(game) : Error{name + " cannot be created"};
    later([result, answer = std::move(answer)] { answer(result); });
}

// A saved game marked `conflict` stands for a version from another device that the service has not merged.
void FolderGameServices::save(const platform::SavedGame& game, std::function<void(SaveOutcome)> answer) {
    around_.events.report("gameServices", {{"action", "save"}, {"name", game.name}, {"description", game.description}});
    Json accounts = savedGames_.read();
    const bool conflict = signedIn() && valueOf<bool>(branch(branch(accounts, account_), game.name)["conflict"]);
    // A conflict is decided first and leaves the file as it is. Otherwise store() runs, and its
    // false, as when nobody is signed in, becomes Failed.
    const SaveOutcome outcome = conflict      ? SaveOutcome::Conflict
                                : store(game) ? SaveOutcome::Saved
                                              : SaveOutcome::Failed;
    later([outcome, answer = std::move(answer)] { answer(outcome); });
}

bool FolderGameServices::store(const platform::SavedGame& game) {
    return signedIn() && savedGames_.edit([&](Json& accounts) {
        // The entry is replaced as a whole, so any other key in it is dropped.
        branch(accounts, account_)[game.name] = {{"description", game.description}, {"payload", game.payload}};
    });
}

}  // namespace vaultmere::desktop
