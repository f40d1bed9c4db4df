// Seeded random play over the whole game. MONKEY_SEEDS and MONKEY_EVENTS make a run longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "support/game.h"
#include "support/test_backend.h"

namespace vaultmere::test {
namespace {

// Plays the game with random taps, drags, waits, interruptions, calendar jumps and restarts, and
// at each hundredth event, if the game is running, checks that the saved counts are not negative
// and that something can be touched within a minute. Monkey drives a Game that the test owns, and
// its controls() serves twice: to aim touches and to tell whether the player is stuck. One
// generator, started from the seed, makes each choice, so adding, dropping or reordering a draw
// changes the play that a seed gives.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

class Monkey {
public:
    Monkey(Game& game, std::uint32_t seed) : game_(game), random_(seed) {}

    // The limits are running totals out of a thousand: 700 taps, 80 drags, 180 short waits and so
    // on, down to the single roll, 999, that kills the game.
    void act() {
        if (!game_.running()) game_.launch();
        const int roll = below(1000);
        if (roll < 700) return game_.tap(somewhere());
        if (roll < 780) return dragSomething();
        if (roll < 960) return game_.wait(stage::Duration(below(1500)));
        if (roll < 972) return game_.back();
        if (roll < 980) return game_.leave();
        if (roll < 990) return interrupt();
        // Gives from 24 hours back to 71 hours ahead, so the date can also move backwards.
        if (roll < 995) return game_.setCalendar(game_.calendar() + std::chrono::hours(below(96) - 24));
        if (roll < 999) return game_.wait(70s);
        game_.kill();
    }

    /// The middles of all that a finger could touch now, but for what only blocks touches.
    std::vector<Point> controls() {
        std::vector<Point> points;
        collect(game_.stage().root(), points);
        return points;
    }

private:
    // The limit must be above zero. A remainder of mt19937 is the same with each standard library,
    // which the results of std::uniform_int_distribution are not.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    void collect(const stage::Clip& clip, std::vector<Point>& points) {
        if (!clip.visible() || !clip.present()) return;
        if (clip.definition().touchable && clip.bounds().width < designArea.width) {
            const Point middle = clip.bounds().centre();
            const stage::Clip* reached = game_.stage().root().hit(middle);
            // A clip counts only if a touch at its middle lands in its own branch of the tree, so
            // one that an unrelated clip covers there is left out.
            if (reached != nullptr && (clip.holds(*reached) || reached->holds(clip))) points.push_back(middle);
        }
        for (const auto& child : clip.children()) collect(*child, points);
    }

    Point somewhere() {
        const auto points = controls();
        // Nine in ten go to a control and the rest anywhere. The test for empty must come first,
        // as below(0) would divide by zero.
        if (!points.empty() && below(10) > 0) return points[below(static_cast<int>(points.size()))];
        return {static_cast<float>(below(1280)), static_cast<float>(below(720))};
    }

    void dragSomething() {
        game_.down(somewhere());
        // The press alone may have ended the game. The target is chosen after it, since a press
        // can change what is there to touch.
        if (!game_.running()) return;
        const Point to = somewhere();
        game_.move(to);
        game_.up(to);
    }

    void interrupt() {
        game_.pause();
        game_.wait(stage::Duration(below(5000)));
        game_.resume();
    }

    Game& game_;
    std::mt19937 random_;
};

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, TheGameStaysWholeAndNeverTrapsThePlayer) {
    // Declared before the game, so that it is destroyed after it.
    const TestBackend backend;
    Game game(Json{{"backend", backend.address()}});
    game.seed = GetParam();
    game.launchToTitle();
    Monkey monkey(game, game.seed);

    const int events = fromEnvironment("MONKEY_EVENTS", 3000);
    std::set<std::string> languages;
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        if (event % 100 != 0 || !game.running()) continue;
        game.clearEvents();
        const Json saved = game.saved();
        if (saved.contains("languge")) languages.insert(saved["languge"].get<std::string>());
        ASSERT_GE(saved.value("tcoin", 0), 0) << "after event " << event;
        ASSERT_GE(saved.value("NewTotalKeyCount", 0), 0) << "after event " << event;
        ASSERT_NO_THROW(game.waitUntil([&] { return !monkey.controls().empty(); }, 60s)) << "after event " << event;
    }
    // Whether the random play reached the language panel, which a long run should show.
    std::cout << "seed " << game.seed << ": " << events << " events in " << languages.size() << " languages\n";
}

// The end of a Range is left out: with 4 the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 1 + fromEnvironment("MONKEY_SEEDS", 4)));

}  // namespace
}  // namespace vaultmere::test
