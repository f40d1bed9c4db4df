// A level: the tables of its package, read and checked against one another and against the art.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "package/package.h"
#include "room/ladder.h"
#include "room/prop_plan.h"
#include "room/view_kind.h"

namespace vaultmere::room {

/// The level's symbol whose state k shows item kind k.
inline constexpr std::string_view iconSymbol = "tweenMc";

struct Item {
    std::string id;  ///< What the tables call it.
    stage::Text name;
    std::string unlocalised;  ///< Its name until the player has chosen a language.
    bool named = true;        ///< Without a name, only a player who has chosen no language sees one.
    bool stacks = false;      ///< Shows its count from the first unit on.
    std::string inspection;   ///< The view that a press on it opens. An item without one is dragged.
};

struct PickUp {
    int kind = 0;
    std::string flag;
    bool recounts = true;  ///< Its tap recounts progress and drops an item hint that waits for a page.
};

struct Task {
    stage::Text text;
    Condition when = Condition::never();  ///< Tested at setup and whenever a pick-up lands.
};

struct ViewPlan {
    std::string name;
    ViewKind kind = ViewKind::Scene;
    std::string parent;                   ///< Where a close-up's back button leads.
    Condition done = Condition::never();  ///< Nothing is left to do in it, and its hotspot is hidden.
    Actions seen;  ///< Its flags set on entry, before its props are laid out, so that they show them at once.
    Actions onEntry;
    Actions onClose;  ///< An inspection view's, when its close button closes it.
    std::vector<PropPlan> props;
    Ladder ladder;
};

/// How a level's room differs from level 1's, whose ways are the defaults.
struct RoomRules {
    /// What a save must hold for Continue: `saveCheck` true, the `saved` marker, or both.
    enum class SaveSign { InProgress, Marker, Both };
    /// What the setup does when both tasks are already done.
    enum class Finished { EndAfterStart, End, EndReporting, Play };
    enum class Leave { Never, WhileDragging, Always };

    SaveSign continueOn = SaveSign::InProgress;
    bool recountBeforeFlag = true;  ///< A pick-up counts at the next recount.
    bool recountAfterUse = true;
    bool recountAtSlotPress = false;
    Finished tasksDoneAtSetup = Finished::EndAfterStart;
    bool remindAtSetup = true;  ///< Reopens the task panel for a task done but not yet seen ticked.
    bool handGivesSlotBack = true;
    Leave leaveClearsHints = Leave::Never;  ///< Whether a pointer that leaves the screen clears the hint overlays.
    bool landingClearsHints = false;
    bool removelTakesTaps = false;  ///< removel also stops taps on the room and drops of items.
    int nameBoxUpTo = 0;            ///< An item of a higher kind shows no name; 0 for no such limit.
};

struct Level {
    std::shared_ptr<const package::Package> package;
    RoomRules rules;

    stage::Text title;
    std::string start;  ///< The scene in which a new game begins.
    std::vector<Task> tasks;
    Actions onSetup;            ///< After the tasks' conditions are tested at setup.
    Actions onLanding;          ///< After the tasks' conditions are tested as a pick-up lands.
    std::map<int, Item> items;  ///< By kind.
    /// By the name of their clip, or by a path `holder/name` for a part of a holder, found by its name or class.
    std::map<std::string, PickUp> pickUps;
    std::map<std::string, ViewPlan> views;
    std::map<std::string, Condition> artConditions;  ///< Every data-when of the views, by its text.
    std::vector<Condition> milestones;
    double incval = 0;  ///< The percent of progress that one milestone is worth.
    /// In ladder steps alone, a flag also counts as set while its condition holds.
    std::map<std::string, Condition> ladderCounts;

    /// 0 for an unknown item.
    int kindOf(const std::string& id) const;
    /// The pick-up that a clip is, with its key in `pickUps`; null if it is none. A path names the nearest holder.
    const std::pair<const std::string, PickUp>* pickUpOf(const stage::Clip& clip) const;
};

struct Problem {
    std::string pointer;  ///< A JSON pointer into the package's tables: "/hints/ladders/main1/3/when".
    std::string message;
};

struct LoadedLevel {
    std::shared_ptr<const Level> level;  ///< Null if there are problems.
    std::vector<Problem> problems;
};

/// How much a reading proves. The baker searches each board for a way to its goal; the game trusts what was baked.
enum class Proof { Baked, Full };

/// Never throws, whatever the package holds. The level keeps the package.
LoadedLevel loadLevel(std::shared_ptr<const package::Package> package, Proof proof = Proof::Baked);

}  // namespace vaultmere::room
