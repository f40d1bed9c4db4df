// Whatever is wrong with a level's tables is refused, with a pointer to the row.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "package/json.h"
#include "room/ladder.h"
#include "room/level.h"

namespace vaultmere::room {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Reads the whole file in binary mode, so that no byte is changed on the way, and hands the bytes
// to the package reader.
std::shared_ptr<const package::Package> opened(const char* file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return *package::Package::open(bytes.str());
}

/// A level's art with other tables: level 1's, unless another is named.
class Edited : public package::Package {
public:
    // The art is kept by reference and must outlive this object, which holds for the three
    // packages below, as they are static. The tables are the object's own, so editing them leaves
    // the art's tables alone.
    explicit Edited(Json tables, const Package& art = original()) : art_(art), tables_(std::move(tables)) {}

    static const Package& original() {
        // The package is opened on the first call and kept until the program ends, so that the
        // many loads in these tests read the file only once.
        static const auto package = opened(SUPPORT_PACKAGES "/Game1.vpk");
        return *package;
    }

    static const Package& familyRoom() {
        static const auto package = opened(FAMILY_ROOM);
        return *package;
    }

    static const Package& testRoom() {
        static const auto package = opened(TEST_ROOM);
        return *package;
    }

    const std::string& kind() const override { return art_.kind(); }
    std::vector<std::string> symbolNames() const override { return art_.symbolNames(); }
    std::shared_ptr<const stage::Definition> symbol(std::string_view name) const override { return art_.symbol(name); }
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const override { return art_.sound(name); }
    // Gives back the English text itself instead of asking the art for its wording.
    stage::Text text(const std::string& english) const override { return english; }
    const Json& tables() const override { return tables_; }

private:
    const Package& art_;
    Json tables_;
};

// One edit to the tables: the value is put at the pointer, and the message is a part of the text
// the loader must answer with. A null value here is written as null and does not remove the key.
struct Fault {
    std::string pointer;
    Json value;
    std::string message;
};

/// Each fault, put into level 1's tables alone, is the one problem, named and pointed at or inside.
void expectRefused(const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
        // Each fault gets a fresh copy of the tables, so none of them can hide or cause the next.
        Json tables = Edited::original().tables();
        // Writing through the pointer replaces what is there or adds a key that is not, which is
        // how the unknown keys get into the tables.
        tables[Json::json_pointer(fault.pointer)] = fault.value;
        const LoadedLevel loaded = loadLevel(std::make_shared<Edited>(tables));
        // One problem is enough to refuse the level: no level is built, and the problem list says
        // why.
        EXPECT_EQ(loaded.level, nullptr) << fault.pointer;
        ASSERT_EQ(loaded.problems.size(), 1U) << fault.pointer << ": " << loaded.problems.at(0).message;
        // The loader may point deeper than the edit, at the very entry inside the new value that
        // is wrong, so only the beginning of the pointer is compared.
        EXPECT_THAT(loaded.problems.front().pointer, StartsWith(fault.pointer));
        EXPECT_THAT(loaded.problems.front().message, HasSubstr(fault.message)) << fault.pointer;
    }
}

TEST(LevelTables, AFaultIsNamedAndPointedAt) {
    // Most rows name something that does not exist or does not fit: a view, clip, item, flag or
    // picture, or a number out of range. A wheel with target 10 needs a clip of 10 states, and an
    // order for two buttons cannot ask for a third. The last row puts null where a map is
    // expected.
    expectRefused({
        {"/level/start", "zoom1", "must start in a scene"},
        {"/items/knife/kind", 22, "from 1 to 21"},
        {"/items/fan/inspect", "main1", "inspection view"},
        {"/views/closeUps/zoom6/parent", "main9", "unknown view 'main9'"},
        {"/views/closeUps/zoom6/props/0/clip", "casket", "no clip 'casket'"},
        {"/views/closeUps/zoom6/props/0/wheels", {3, 8, 2, 1, 10}, "needs 10 states"},
        {"/views/closeUps/zoom6/props/0/consumes", "scroll", "unknown item 'scroll'"},
        {"/views/closeUps/zoom6/props/0/need", "open1", "unknown key 'need'"},
        {"/views/closeUps/zoom29/props/0/swapBoard/start", {1, 1, 2, 3, 4}, "each picture once"},
        {"/views/closeUps/zoom18/props/0/pressButtons/order/0", 3, "from 1 to 2"},
        {"/views/scenes/main4/onEntry", {{"go", "main4"}}, "'after' a delay"},
        {"/hints/ladders/main1/0/when", "not obj_taken99", "nothing sets the flag 'obj_taken99'"},
        {"/hints/ladders/main1/0/when", "open1 and", "ends too soon"},
        {"/hints/ladders/main1/0/glow", "zoom99", "not listed"},
        {"/hints/ladders/zoom3/0/hand", "knob", "no clip 'knob'"},
        {"/hints/ladders/main1/16/hand", "backbtn", "no clip 'backbtn'"},
        {"/hints/ladders/zoom22/0/picture", 15, "hint15.svg"},
        {"/milestones", nullptr, "expected keys and values"},
    });
}

TEST(LevelTables, AWordThatWouldDoNothingIsRefusedAsAMistake) {
    // These edits are well formed but would have no effect in the game: a misspelt key, a run or
    // glow that no ladder uses, a count for a flag no ladder asks about, or an option on a thing
    // that cannot use it. Refusing them shows the mistake at load time instead of leaving it
    // silent.
    expectRefused({
        {"/notes", Json::object(), "unknown key 'notes'"},
        {"/level/rules/continueOnn", "saved", "unknown key 'continueOnn'"},
        {"/level/rules/nameBoxUpTo", 21, "changes nothing"},
        {"/hints/ladders/main1/9/number", 3, "only a hand or a glow has a number"},
        {"/hints/ladders/zoom7/1/goFirst", "main1", "goes to a view of its own"},
        {"/hints/runs/spare", {{{"glow", "zoom1"}}}, "no ladder includes this run"},
        {"/hints/glows/main1/zm1", 99, "no ladder shows this glow"},
        {"/hints/counts/open26", "open1", "no ladder asks about this flag"},
        {"/views/closeUps/zoom1/props/0/needs", "open1", "does not wait for what it needs"},
        {"/views/closeUps/zoom1/props/0/stem", "c", "names its parts itself"},
        {"/views/closeUps/zoom2/props/2/within", "locks", "has no parts"},
        {"/views/closeUps/zoom10/props/0/then/from", 3, "only 'play' starts from a state"},
        {"/views/closeUps/zoom10/props/0/then/inView", true, "only a delayed action can lapse"},
        {"/views/closeUps/zoom3/props/0", {{"clip", "Symbol56copy_92"}}, "needs stages, or actions"},
        {"/views/closeUps/hint1", {{"parent", "main1"}, {"done", "open1"}}, "no view has a hotspot 'hint1'"},
        {"/views/scenes/main4/props/1/atState/18/0", {{"removel", 3}}, "'removel' takes no value"},
    });
}

TEST(LevelTables, AThingThatTheTablesHaveAWordForIsSaidWithIt) {
    const std::string crate = "/views/closeUps/zoom10/props/0";
    // Each edit spells out in general actions what a dedicated word already says, and the message
    // must name that word. Removing the crowbar by an action, for example, is to be written as the
    // stage's 'consumes', so that one meaning has one spelling.
    expectRefused({
        {crate + "/then", {{"remove", "crowbar"}}, "the stage's 'consumes'"},
        {crate + "/use", {{"item", "crowbar"}}, "'use: knife'"},
        {"/views/scenes/main4/onEntry", {{"set", "open26"}}, "the view's 'seen'"},
        {"/views/closeUps/zoom1/props/0",
         {{"clip", "Symbol20copy2_125"}, {"stages", {{{"lid", "stays open"}, {"sets", "open16"}}}}},
         "in its own row"},
        {"/hints/ladders/zoom1/10", {{"include", {{"run", "unread-clues"}}}}, "'include: unread-clues'"},
    });
}

TEST(LevelTables, ANewWordIsCheckedAgainstTheArtAndTheOtherTables) {
    // These rows test words that depend on where they stand. A go with lastFrame needs an
    // inspection view as its target, a sound to play belongs to a view, and 'ss is at 2' makes
    // sense only inside a view. A ladder may not include itself, a run is included whole, and
    // steps taken from a ladder must lie within its length.
    expectRefused({
        {"/level/rules/continueOn", "marker", "expected one of: saveCheck, saved, both"},
        {"/level/onSetup", {{"play", "door"}}, "only a view's tables can play"},
        {"/items/duster/pickUps", {{{"clip", "mc"}, {"flag", "obj_taken99"}}}, "a meaning of its own"},
        {"/views/closeUps/zoom2/props/0/input", "maybe", "'on' or is 'off'"},
        {"/views/closeUps/zoom2/props/0/within", "tray", "no clip 'tray'"},
        {"/views/closeUps/zoom24/props/0/then/go", "lastFrame", "only an inspection view has a lastFrame"},
        {"/views/inspections/iner5/onClose", {{"go", "main1"}}, "goes back where the view was opened"},
        {"/views/scenes/main4/props/1/inState", {{"17", {{"go", "main3"}}}}, "only 'after' a delay"},
        {"/views/scenes/main4/props/1/inState", {{"18", "showTasks"}}, "has actions 'atState' already"},
        {"/hints/glows/main2/zoom8", 1, "another glow has the number 1"},
        {"/hints/ladders/zoom7/10/goFirst", "lastFrame", "only an inspection view has a lastFrame"},
        {"/hints/ladders/zoom1/10", {{"include", {{"ladder", "zoom2"}, {"steps", {9}}}}}, "from 1 to 4"},
        {"/hints/ladders/zoom1/10", {{"include", {{"run", "unread-clues"}, {"steps", 1}}}}, "included whole"},
        {"/hints/ladders/zoom1/10", {{"include", {{"ladder", "zoom1"}}}}, "includes itself"},
        {"/hints/ladders/main1/0/when", "holding 0 knife", "a number from 1"},
        {"/hints/ladders/zoom8/0/when", "ss is at 99", "needs 99 states"},
        {"/milestones/milestones/0", "ss is at 2", "only inside a view"},
    });
}

/// Flags that are set, and nothing else.
class Flags : public Facts {
public:
    // Takes the set by value and moves it in, so a test can pass a braced list of names.
    explicit Flags(std::set<std::string> set) : set_(std::move(set)) {}

private:
    bool flag(const std::string& name) const override { return set_.contains(name); }
    // Nothing is held, so a step that offers an item is passed over, and the ladder test below
    // counts on it.
    int held(const std::string& /*item*/) const override { return 0; }
    // Every clip is in state 1, whatever its name.
    int state(const std::string& /*clip*/) const override { return 1; }

    std::set<std::string> set_;
};

TEST(LevelTables, IncludesNestTakeConditionsAndSliceOtherLadders) {
    Json tables = Edited::original().tables();
    // The inner run is a single step that carries a condition of its own. The outer run includes
    // it under a further condition and adds a step that the outer condition of open1 does not
    // touch.
    tables["hints"]["runs"]["inner"] = {{{"when", "not open7"}, {"hand", "mc"}, {"number", 18}}};
    tables["hints"]["runs"]["outer"] = {{{"include", {{"run", "inner"}, {"when", "open1"}}}},
                                        {{"when", "not obj_taken2"}, {"hand", "object2"}, {"number", 19}}};
    // The ladder takes the outer run if open2 is set, then the first two steps of zoom4, then a
    // plain step back. Conditions add up through the nesting, so the inner step needs open1 and
    // open2 set and open7 not set.
    tables["hints"]["ladders"]["zoom3"] = {{{"include", {{"run", "outer"}, {"when", "open2"}}}},
                                           {{"include", {{"ladder", "zoom4"}, {"steps", "1..2"}}}},
                                           "back"};
    const LoadedLevel loaded = loadLevel(std::make_shared<Edited>(tables));
    // The test stops here if the tables are refused, as there would be no level to take the ladder
    // from.
    ASSERT_NE(loaded.level, nullptr) << loaded.problems.at(0).pointer << ": " << loaded.problems.at(0).message;
    const Ladder& ladder = loaded.level->views.at("zoom3").ladder;
    // Includes are laid out flat: one step from the inner run, one from the outer, two from zoom4
    // and the step back make five.
    ASSERT_EQ(ladder.size(), 5U);

    // Finds the step shown for a set of flags and reduces it to its kind and number. The step
    // belongs to the ladder, so it outlives the temporary flags. The pointer is followed
    // unchecked, which works because the last step, 'back', has no condition.
    const auto first = [&](std::set<std::string> flags) {
        const HintStep& step = *firstStep(ladder, Flags(std::move(flags)));
        return std::pair(step.hint.kind, step.hint.number);
    };
    using Kind = Hint::Kind;
    EXPECT_EQ(first({"open1", "open2"}), std::pair(Kind::Hand, 18)) << "both conditions hold";
    // Without open1 the inner step drops out, but the outer run's own step asks only for open2 and
    // for obj_taken2 not to be set, so it comes next.
    EXPECT_EQ(first({"open2"}), std::pair(Kind::Hand, 19)) << "the inner run's own condition fails";
    // Without open2 both steps of the outer run fail, although open1 would satisfy the inner
    // include.
    EXPECT_EQ(first({"open1"}), std::pair(Kind::Glow, 3)) << "the outer run's fails, and zoom4's first step is next";
    // The outer run fails for want of open2, obj_taken2 rules out zoom4's first step and its
    // second offers an item that is not held, so only the step back is left, with number 0.
    EXPECT_EQ(first({"open1", "obj_taken2"}), std::pair(Kind::Back, 0)) << "the item is not held";
}

// An edit to a chosen room. Unlike Fault it can also remove a key, and it names the exact place
// where the problem is reported.
struct FaultIn {
    std::string pointer;
    Json value;  ///< Null takes the key away.
    std::string message;
    std::string at;  ///< Where the problem is pointed at, if not at the pointer, or at the map that lost a key.
};

/// Each fault, put into the room's tables alone, is the first problem, named and pointed at.
void expectRefusedIn(const package::Package& room, const std::vector<FaultIn>& faults) {
    for (const FaultIn& fault : faults) {
        // The copy is made anew for each fault, so the edits do not add up.
        Json tables = room.tables();
        const Json::json_pointer pointer(fault.pointer);
        std::string at = fault.at.empty() ? fault.pointer : fault.at;
        if (fault.value.is_null()) {
            // A JSON pointer names the key itself, so the key is erased from the map one level up.
            tables[pointer.parent_pointer()].erase(pointer.back());
            // A key that is gone cannot be pointed at. The problem is then expected at the map
            // that lost it, unless the row names another place.
            if (fault.at.empty()) at = pointer.parent_pointer().to_string();
        } else {
            tables[pointer] = fault.value;
        }
        const LoadedLevel loaded = loadLevel(std::make_shared<Edited>(tables, room));
        EXPECT_EQ(loaded.level, nullptr) << fault.pointer;
        // An ASSERT returns only from this function, so a failure here skips the remaining faults
        // while the calling test goes on.
        ASSERT_FALSE(loaded.problems.empty()) << fault.pointer;
        // One edit may lead to further problems, so only the first is compared, but its pointer
        // must match exactly and not just begin alike.
        EXPECT_EQ(loaded.problems.front().pointer, at) << fault.pointer;
        EXPECT_THAT(loaded.problems.front().message, HasSubstr(fault.message)) << fault.pointer;
    }
}

TEST(LevelTables, TheFamiliesRefuseWhatTheyDoNotKnowOrCannotDo) {
    // The pointers that follow lead to one puzzle each, so that a row need only add the key it
    // edits.
    const std::string slide = "/views/closeUps/zoom1/props/0/tokenSlide";
    const std::string pick = "/views/closeUps/zoom2/props/0/tokenSlide";
    const std::string tiles = "/views/closeUps/zoom4/props/0/tilePick";
    const std::string counts = "/views/closeUps/zoom5/props/0/pressCount";
    const std::string reveal = "/views/closeUps/zoom6/props/0";
    const std::string latch = "/views/closeUps/zoom7/props/0";
    const std::string wheels = "/views/closeUps/zoom8/props/0/wheels";
    const std::string rattle = "/views/scenes/main1/props/0/rattle";
    const std::string maze = "/views/closeUps/zoom12/props/0/buttonMaze";
    const std::string crates = "/views/closeUps/zoom13/props/0/slidingBlocks";
    // Cells and nodes are keyed by number, so links/2 holding 2 links cell 2 to itself, and ways/3
    // with 3 in second place leads node 3 back to node 3, reported at index 1. A path serves one
    // direction: without 2-1 the way from 2 to 1 has none. The swap start 1, 1, 2 is refused
    // because it is in order already. Where a row has a fourth entry, the loader reports another
    // place than the edited one.
    expectRefusedIn(Edited::familyRoom(),
                    {
                        {slide + "/corners", 4, "unknown key 'corners'"},
                        {slide + "/gap", 4, "from 1 to 3"},
                        {slide + "/links/2", {2}, "cannot link to itself"},
                        {slide + "/links/4", nullptr, "cell 4 has no links"},
                        {slide + "/grid", 2, "either a grid or links"},
                        {slide + "/goal", {1, 1, 1, 1}, "more cells in state 1"},
                        {slide + "/paths/1-3", {{"clip", "tw"}, {"states", "2..9"}}, "expected a link"},
                        {slide + "/paths/2-1", nullptr, "from 2 to 1 has no path"},
                        {slide + "/paths/1-2/states", "9..9", "a run of states"},
                        {pick + "/pick", "gap", "either a 'token'"},
                        {pick + "/dealt", "swapvar2", "kept in a store"},
                        {"/views/closeUps/zoom3/props/0/swapAnyTwo/start", {1, 1, 2}, "already in order"},
                        {"/views/closeUps/zoom3/props/0/swapAnyTwo/columns", 3, "unknown key 'columns'"},
                        {tiles + "/right", {1, 1}, "listed twice"},
                        {tiles + "/right", {5}, "from 1 to 4", tiles + "/right/0"},
                        {counts + "/inAnyOrder", true, "no counter", counts + "/progress"},
                        {counts + "/order", {1, 2}, "unknown key 'order'"},
                        {"/views/closeUps/zoom5/props/0/stem", "b", "no clip 'b1'", counts},
                        {reveal + "/sliders/reveal/0/lamp", "ss1", "unknown key 'lamp'"},
                        {reveal + "/sets", "puzzlesolved9", "never passed", reveal + "/sliders"},
                        {latch + "/sliders/latch/1/sets", "puzzlesolved9", "unknown key 'sets'"},
                        {latch + "/sets", nullptr, "say what it sets", latch + "/sliders"},
                        {wheels + "/faces", {3, 2}, "unknown key 'faces'"},
                        {wheels + "/targets", {5, 2}, "needs 5 states", wheels},
                        {rattle + "/shakes", "1..5", "a run of states"},
                        {rattle + "/shakes", "2..12", "from 1 to 10"},
                        {rattle + "/tapsets", "open1", "unknown key 'tapsets'"},
                        {maze + "/ways/2", {1, 0, 0}, "each of the four buttons"},
                        {maze + "/ways/3", {0, 3, 2, 0}, "to itself", maze + "/ways/3/1"},
                        {maze + "/ways/29", {0, 0, 0, 28}, "no way leads", maze + "/goal"},
                        {maze + "/goal", 1, "starts at the goal"},
                        {maze + "/cover", "lid", "no clip 'lid'"},
                        {crates + "/fixed", "1..14", "no block is left to move"},
                        {crates + "/fixed", "12..14", "no clip 'N11/hit'", crates},
                        {crates + "/step", {500, 99}, "N1 can leave the board", crates + "/fixed"},
                        {crates + "/step", {50}, "across, and up or down"},
                        {crates + "/goal/11", "pipe1", "a fixed block cannot reach"},
                    });
}

TEST(LevelTables, AStageSaysItsOwnWordsBesideItsFamilyAndOnlyWhereTheyDoSomething) {
    // This is the second prop of zoom5, not the first, which the test above edits.
    const std::string counts = "/views/closeUps/zoom5/props/1";
    const std::string reveal = "/views/closeUps/zoom6/props/0";
    const std::string dial = "/views/closeUps/zoom8/props/0";
    // Words such as pause, stem and input belong to the stage and are refused inside a family's
    // own table. The last rows turn to a stage that is never passed: waiting for a need, pausing
    // or acting afterwards would do nothing there, so each of those words is refused as well.
    expectRefusedIn(Edited::familyRoom(),
                    {
                        {counts + "/pressCount/pause", 200, "belongs to the stage, beside 'pressCount'"},
                        {"/views/closeUps/zoom1/props/0/tokenSlide/stem", "q", "belongs to the stage"},
                        {dial + "/wheels/input", "on", "belongs to the stage"},
                        {dial + "/wheels/buttons", "m", "their own buttons"},
                        {"/views/closeUps/zoom4/props/0/stem", "t", "names its parts itself"},
                        {reveal + "/needs", "puzzlesolved1", "does not wait for what it needs"},
                        {reveal + "/pause", 100, "never passed: 'pause' does nothing"},
                        {reveal + "/then", "showTasks", "never passed: 'then' does nothing"},
                    });
    // The same prop is edited in three ways: a single key under its use, an input that would do
    // nothing, and a whole new set of stages.
    const std::string clue = "/views/inspections/iner1/props/1";
    // Two sockets that take the same item are to be written with 'item', and replaying sockets
    // must form the last stage. In the final row the first stage can be used every time and so is
    // not passed, which means the second, the one that sets open9, would not come up. The problem
    // is reported at that second stage, index 1, and not at the first.
    expectRefusedIn(Edited::testRoom(),
                    {
                        {clue + "/use/kept", true, "always kept"},
                        {"/views/closeUps/zoom2/props/0/stages/0/sockets/items", {"ruby", "ruby"}, "say 'item'"},
                        {"/views/closeUps/zoom2/props/0/stages/0/sockets/replays", true, "all take one item"},
                        {"/views/closeUps/zoom2/props/0/stages/0/sockets",
                         {{"item", "ruby"}, {"flags", "obj_hit5..6"}, {"replays", true}},
                         "must be the last",
                         "/views/closeUps/zoom2/props/0/stages/1"},
                        {clue + "/input", "off", "never passed: 'input' does nothing"},
                        {"/views/inspections/iner1/props/1",
                         {{"clip", "clue"},
                          {"stages",
                           {{{"use", {{"item", "lens"}, {"everyTime", true}}}, {"to", 4}, {"sets", "obj_hit7"}},
                            {{"lid", "stays open"}, {"sets", "open9"}}}}},
                         "never comes up",
                         "/views/inspections/iner1/props/1/stages/1"},
                    });
}

}  // namespace
}  // namespace vaultmere::room
