// Prices, the time reply and the wheel's bag, without a screen.
#include <gmock/gmock.h>

#include "economy/daily_clock.h"
#include "economy/walkthrough.h"
#include "economy/wheel_rules.h"

namespace vaultmere::economy {
namespace {

TEST(WalkthroughPrice, RisesAtEachRung) {
    // Each price is tested at the edges of its range, such as 15 and 29 for 30 coins, so a
    // comparison that is off by one fails.
    const std::vector<std::pair<int, int>> cases{{0, 25},  {14, 25}, {15, 30}, {29, 30}, {30, 35},
                                                 {49, 35}, {50, 40}, {74, 40}, {75, 50}};
    for (const auto& [completed, price] : cases) EXPECT_EQ(walkthroughPriceAfter(completed), price) << completed;
}

TEST(ServerTime, IsOnlyAWholeFiniteNumber) {
    EXPECT_EQ(parseServerTime("1736942400"), 1736942400.);
    EXPECT_EQ(parseServerTime(" 12.5\r\n"), 12.5);
    // Trailing text, hex, nan, inf and an overflow such as 1e999 are things that a lenient number
    // parser would let through.
    for (const char* body : {"", " ", "12 monkeys", "<html>12", "1 2", "nan", "inf", "1e999", "0x10"}) {
        EXPECT_FALSE(parseServerTime(body)) << body;
    }
}

TEST(PrizeWheel, EachRestAngleGivesTheSectorThatTheTurnBringsUnderThePointer) {
    // 720 is two full turns and each step adds 45 degrees, an eighth of a turn, so 1080 comes back
    // to the sector of 720 and gives the same 5.
    const std::vector<std::pair<int, int>> prizes{{720, 5},  {765, 15}, {810, 10},  {855, 5}, {900, 20},
                                                  {945, 10}, {990, 5},  {1035, 10}, {1080, 5}};
    for (const auto& [angle, prize] : prizes) EXPECT_EQ(prizeAt(angle), prize) << angle;
}

TEST(AngleBag, GivesEachAngleOnceBeforeItIsRefilled) {
    std::mt19937 random(7);
    AngleBag bag;
    // The second round shows that the refill is complete and that nothing is left over from the
    // first.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> drawn(9);
        for (int& angle : drawn) angle = bag.draw(random);
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(720, 765, 810, 855, 900, 945, 990, 1035, 1080));
    }
}

}  // namespace
}  // namespace vaultmere::economy
