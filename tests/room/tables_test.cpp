// Whatever is wrong with a level's tables is refused, with a pointer to the row.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "package/json.h"
#include "room/level.h"

namespace vaultmere::room {
namespace {

using ::testing::HasSubstr;

std::shared_ptr<const package::Package> opened(const char* file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return *package::Package::open(bytes.str());
}

/// A level's art with other tables: level 1's, unless another is named.
class Edited : public package::Package {
public:
    explicit Edited(Json tables, const Package& art = original()) : art_(art), tables_(std::move(tables)) {}

    static const Package& original() {
        static const auto package = opened(SUPPORT_PACKAGES "/Game1.vpk");
        return *package;
    }

    static const Package& familyRoom() {
        static const auto package = opened(FAMILY_ROOM);
        return *package;
    }

    const std::string& kind() const override { return art_.kind(); }
    std::vector<std::string> symbolNames() const override { return art_.symbolNames(); }
    std::shared_ptr<const stage::Definition> symbol(std::string_view name) const override { return art_.symbol(name); }
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const override { return art_.sound(name); }
    stage::Text text(const std::string& english) const override { return english; }
    const Json& tables() const override { return tables_; }

private:
    const Package& art_;
    Json tables_;
};

TEST(LevelTables, AFaultIsNamedAndPointedAt) {
    struct Fault {
        std::string pointer;
        Json value;
        std::string message;
    };
    const std::vector<Fault> faults{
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
        {"/hints/ladders/zoom22/0/picture", 15, "hint15.svg"},
        {"/milestones", nullptr, "expected keys and values"},
    };
    for (const Fault& fault : faults) {
        Json tables = Edited::original().tables();
        tables[Json::json_pointer(fault.pointer)] = fault.value;
        const LoadedLevel loaded = loadLevel(std::make_shared<Edited>(tables));
        EXPECT_EQ(loaded.level, nullptr) << fault.pointer;
        ASSERT_EQ(loaded.problems.size(), 1U) << fault.pointer;
        EXPECT_EQ(loaded.problems.front().pointer, fault.pointer);
        EXPECT_THAT(loaded.problems.front().message, HasSubstr(fault.message));
    }
}

TEST(LevelTables, TheFamiliesRefuseWhatTheyDoNotKnowOrCannotDo) {
    struct Fault {
        std::string pointer;
        Json value;  ///< Null takes the key away.
        std::string message;
        std::string at;  ///< Where the problem is pointed at, if not at the pointer, or at the map that lost a key.
    };
    const std::string slide = "/views/closeUps/zoom1/props/0/tokenSlide";
    const std::string pick = "/views/closeUps/zoom2/props/0/tokenSlide";
    const std::string tiles = "/views/closeUps/zoom4/props/0/tilePick";
    const std::string counts = "/views/closeUps/zoom5/props/0/pressCount";
    const std::string reveal = "/views/closeUps/zoom6/props/0";
    const std::string latch = "/views/closeUps/zoom7/props/0";
    const std::string wheels = "/views/closeUps/zoom8/props/0/wheels";
    const std::string rattle = "/views/scenes/main1/props/0/rattle";
    const std::vector<Fault> faults{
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
        {counts + "/buttons", "b", "no clip 'b1'", counts},
        {reveal + "/sliders/reveal/0/lamp", "ss1", "unknown key 'lamp'"},
        {reveal + "/sets", "puzzlesolved9", "never passed", reveal + "/sliders"},
        {reveal + "/needs", "puzzlesolved1", "never passed", reveal + "/sliders"},
        {latch + "/sliders/latch/1/sets", "puzzlesolved9", "unknown key 'sets'"},
        {latch + "/sets", nullptr, "say what it sets", latch + "/sliders"},
        {wheels + "/faces", {3, 2}, "unknown key 'faces'"},
        {wheels + "/targets", {5, 2}, "needs 5 states", wheels},
        {rattle + "/shakes", "1..5", "a run of states"},
        {rattle + "/shakes", "2..12", "from 1 to 10"},
        {rattle + "/tapsets", "open1", "unknown key 'tapsets'"},
    };
    for (const Fault& fault : faults) {
        Json tables = Edited::familyRoom().tables();
        const Json::json_pointer pointer(fault.pointer);
        std::string at = fault.at.empty() ? fault.pointer : fault.at;
        if (fault.value.is_null()) {
            tables[pointer.parent_pointer()].erase(pointer.back());
            if (fault.at.empty()) at = pointer.parent_pointer().to_string();
        } else {
            tables[pointer] = fault.value;
        }
        const LoadedLevel loaded = loadLevel(std::make_shared<Edited>(tables, Edited::familyRoom()));
        EXPECT_EQ(loaded.level, nullptr) << fault.pointer;
        ASSERT_FALSE(loaded.problems.empty()) << fault.pointer;
        EXPECT_EQ(loaded.problems.front().pointer, at) << fault.pointer;
        EXPECT_THAT(loaded.problems.front().message, HasSubstr(fault.message)) << fault.pointer;
    }
}

}  // namespace
}  // namespace vaultmere::room
