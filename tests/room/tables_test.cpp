// Whatever is wrong with a level's tables is refused, with a pointer to the row.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "package/json.h"
#include "room/level.h"

namespace vaultmere::room {
namespace {

using ::testing::HasSubstr;

/// Level 1's art with other tables.
class Edited : public package::Package {
public:
    explicit Edited(Json tables) : tables_(std::move(tables)) {}

    static const Package& original() {
        static const auto package = [] {
            std::ostringstream bytes;
            bytes << std::ifstream(SUPPORT_PACKAGES "/Game1.vpk", std::ios::binary).rdbuf();
            return *Package::open(bytes.str());
        }();
        return *package;
    }

    const std::string& kind() const override { return original().kind(); }
    std::vector<std::string> symbolNames() const override { return original().symbolNames(); }
    std::shared_ptr<const stage::Definition> symbol(std::string_view name) const override {
        return original().symbol(name);
    }
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const override {
        return original().sound(name);
    }
    stage::Text text(const std::string& english) const override { return english; }
    const Json& tables() const override { return tables_; }

private:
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

}  // namespace
}  // namespace vaultmere::room
