// The explorer's eyes and finger in a level, and its way there from the launch of the game.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "room/level.h"
#include "support/game.h"

namespace vaultmere::explorer {

/// Something that would stop or cheat a player.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Visitor {
public:
    /// Installs the level's package as level 1, for a player with ample coins. The rule says what a save must hold for
    /// Continue to be offered.
    Visitor(const std::filesystem::path& package, unsigned seed, room::RoomRules::SaveSign continueOn);

    void beginLevel();
    // Both throw a Fault if any progress is lost.
    void leaveAndContinue();
    void killAndContinue();

    stage::Clip& room() { return game_.clip("gameMc"); }
    stage::Clip& view();
    std::string viewName() const { return game_.view(); }
    bool finished() const { return viewName() == "end"; }
    Json save() const { return game_.level(); }
    room::HintPreview comingHint() const { return game_.hint(); }
    int kindInSlotAt(Point point);

    std::optional<Point> reach(stage::Clip& clip);
    /// False if no touch reaches the clip.
    bool tap(stage::Clip& clip);
    void tapAt(Point point) { game_.tap(point); }
    void drag(Point from, Point to) { game_.drag(from, to); }
    void dragOffScreen(Point from, Point to);
    /// Leaves a close-up or an inspection view.
    void stepBack();

    void wait(stage::Duration time) { game_.wait(time); }
    /// Closes whatever lies over the level and can be closed now.
    void closePanels();
    /// Waits until nothing moves and nothing covers the room. Throws a Fault if its input stays off.
    void settle();

    void note(const std::string& deed);
    /// The last deeds, a line each.
    std::string trail() const;
    void shot(const std::filesystem::path& file) { game_.shot(file); }

private:
    bool closeOnePanel();
    bool atRest();
    /// Closes what lies over the path until it can be touched, for a while.
    void waitFor(const char* path);
    void tapOnceFree(const char* path);
    void launchToLevelSelect();
    void continueFrom(const Json& before);

    test::Game game_;
    room::RoomRules::SaveSign continueOn_;
    std::deque<std::string> trail_;
};

}  // namespace vaultmere::explorer
