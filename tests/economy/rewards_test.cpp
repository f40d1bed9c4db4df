// The key converter, the daily gift, the prize wheel and the gift box.
#include "economy/player.h"
#include "support/test_backend.h"

namespace vaultmere::test {
namespace {

// Three keys at five coins each turn 50 into 65. Five taps, four of them within a moment, must
// make one conversion, and the next launch has no keys left to offer.
TEST(KeyConverter, PaysFiveAKeyOnce) {
    Game game;
    install(game, {{"NewTotalKeyCount", 3}});
    game.launchToTitle();
    hammer(game, "convert_btn");
    game.wait(600ms);
    game.tap("convert_btn");
    game.wait(3s);
    EXPECT_TRUE(game.touchable("play_mc"));
    EXPECT_EQ(game.text("earncoin_mc/txtCoins"), "65");

    game.launchToTitle();
    EXPECT_FALSE(game.shown("key_converter_popup"));
    EXPECT_EQ(coins(game), 65);
}

class DailyGift : public testing::Test {
protected:
    static constexpr int noon = 1'700'000'000;
    static constexpr int day = 86'400;
    static constexpr const char* timePath = ".*/GetDate1.php";

    void serverTime(int seconds) { backend.answer(timePath, 200, std::to_string(seconds)); }

    bool opensAtLaunch() {
        game.launchToTitle();
        game.wait(1s);
        return game.shown("Daily_Gift");
    }

    // Declared before the game, whose settings need the backend's address; members are destroyed
    // in reverse order, so the backend also outlives the game.
    TestBackend backend;
    Game game{Json{{"backend", backend.address()}}};
};

// Of the coin slots c3 is tapped first and alone pays, 50 + 5 = 55; of the key slots k1 is first,
// and one key is recorded.
TEST_F(DailyGift, PaysOnlyTheFirstSlotOfEachRow) {
    install(game, {{"gift_Timer_checked", true}});
    ASSERT_TRUE(opensAtLaunch());
    for (const char* slot : {"c3", "c1", "k1", "c2", "k2"}) hammer(game, std::string("Daily_Gift/") + slot);
    EXPECT_TRUE(game.shown("load1"));
    game.wait(3s);
    EXPECT_FALSE(game.shown("load1"));
    EXPECT_EQ(game.text("Daily_Gift/txtCoins"), "55");

    EXPECT_FALSE(opensAtLaunch());
    EXPECT_EQ(coins(game), 55);
    EXPECT_EQ(onDisk(game, "NewTotalKeyCount"), 1);
}

// The device calendar is moved 100 hours on to show that it does not count. Exactly one day after
// the last gift is too early, one second more is enough. The error page begins with a huge number
// that would make the gift due if its digits were read as a time.
TEST_F(DailyGift, IsDueOnlyAfterMoreThanADayOfServerTime) {
    install(game, {{"gift_opened_server_Time", noon}});
    game.setCalendar(Game::firstDay + 100h);
    serverTime(noon + day);
    EXPECT_FALSE(opensAtLaunch());
    backend.answer(timePath, 200, "9999999999 is an error page");
    EXPECT_FALSE(opensAtLaunch());
    serverTime(noon + day + 1);
    EXPECT_TRUE(opensAtLaunch());
}

TEST_F(DailyGift, DoesNotOpenAgainWhenItsRecordingFailed) {
    install(game, {{"gift_opened_server_Time", noon}});
    // The first request gets a time two days on and later ones an error, so the gift opens but a
    // second request for the time fails. The counter sits behind a shared_ptr because an atomic
    // cannot be copied along with the handler.
    backend.route(timePath, [calls = std::make_shared<std::atomic<int>>(0)](const backend::Request&) {
        return (*calls)++ == 0 ? backend::Response{200, std::to_string(noon + 2 * day)} : backend::Response{500};
    });
    EXPECT_TRUE(opensAtLaunch());
    serverTime(noon + 2 * day + 60);
    EXPECT_FALSE(opensAtLaunch());
}

// No time is known at the first launch, so the day is counted from the next reply, noon, and the
// gift is due again at noon + day + 1.
TEST_F(DailyGift, FirstOpenedOfflineIsRecordedAtTheNextReply) {
    install(game, {{"gift_Timer_checked", true}});
    backend.answer(timePath, 500);
    EXPECT_TRUE(opensAtLaunch());
    serverTime(noon);
    EXPECT_FALSE(opensAtLaunch());
    serverTime(noon + day + 1);
    EXPECT_TRUE(opensAtLaunch());
}

void startSpin(Game& game) {
    install(game);
    game.launchToTitle();
    game.tap("spwheel");
    hammer(game, "spinner");
}

// The pointer is at the top of the wheel and y grows downwards, so the prize label with the
// smallest y is the one under it.
int prizeUnderPointer(Game& game) {
    stage::Clip& wheel = game.clip("spinner1");
    stage::Clip* top = &wheel.at("h1/prize");
    wheel.forEach([&](stage::Clip& part) {
        if (part.name() == "prize" && part.bounds().centre().y < top->bounds().centre().y) top = &part;
    });
    return std::stoi(top->text());
}

TEST(PrizeWheel, PaysTheSectorUnderThePointerOnceThoughReopenedMidSpin) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Game game;
        game.seed = seed;
        startSpin(game);
        const Point button = game.clip("spinner").bounds().centre();
        game.tap("sbtnClose");
        game.tap("mcEarnCoins/spwheel");
        game.wait(300ms);
        game.tap(button);
        game.wait(6s);
        game.tap(button);
        game.wait(6s);
        EXPECT_EQ(coins(game), 50 + prizeUnderPointer(game)) << seed;
        // 23 hours and 59 minutes: a single wait of one day, just begun.
        EXPECT_EQ(game.text("hrtxt") + game.text("mintxt"), "2359");
    }
}

TEST(PrizeWheel, KilledAsItPaysWaitsOneDayForOneSpin) {
    Game game;
    // An earlier wait, long over.
    install(game, {{"spinvalue", true}, {"spinentry", 1000}, {"SpinWheelCount", 0}});
    game.launchToTitle();
    game.tap("spwheel");
    game.tap("spinner");
    game.waitUntil([&] { return coins(game) > 50; });
    const auto paidAt = game.calendar();

    game.launchToTitle();
    EXPECT_GT(coins(game), 50);
    EXPECT_EQ(game.state("spwheel"), 1);
    // Three seconds before the day is over: after two of them the wheel is still closed, after
    // four a single spin is back.
    game.setCalendar(paidAt + 24h - 3s);
    game.wait(2s);
    EXPECT_FALSE(game.shown("spinmc"));
    game.wait(2s);
    EXPECT_EQ(game.text("ssr/sptxt"), "1");
}

TEST(GiftBox, ShowsTheNextBonusAndNeverPays) {
    // Rungs 8 and -4 show 15, the same bonus as rung 0.
    for (const auto& [rung, bonus] :
         std::vector<std::pair<int, std::string>>{{3, "25"}, {0, "15"}, {8, "15"}, {-4, "15"}}) {
        Game game;
        install(game, {{"RewardStance", rung}});
        game.launchToTitle();
        game.tap("earncoin_mc");
        EXPECT_EQ(game.text("Nxt_Reward_txt"), bonus);
        game.tap("mcEarnCoins/bonus");
        game.tap("mcGiftNotFound/btnClose");
        EXPECT_EQ(coins(game), 50);
    }
}

}  // namespace
}  // namespace vaultmere::test
