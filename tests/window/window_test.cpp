// The real program, in a real window, under a real mouse.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/saved_state.h"
#include "desktop/offscreen_screen.h"
#include "support/game.h"
#include "support/virtual_display.h"

namespace vaultmere::test {
namespace {

// The test runs the game twice: a twin inside the test process, whose rendered title screen is the
// expected picture, and the real program on a virtual display, which has to look and react the
// same.
TEST(Window, ShowsTheGameTakesClicksAtAnySizeAndSavesOnASignal) {
    Game twin;
    twin.launchToTitle();
    twin.waitUntil([&] { return twin.touchable("beginner_pop/expert"); });
    twin.wait(1s);
    const Rect button = twin.clip("beginner_pop/expert").bounds();
    desktop::OffscreenScreen screen;
    const desktop::Bitmap& welcome = screen.frame(twin.stage());

    // The display is declared before the process, so the game is gone before its display is.
    const VirtualDisplay display;
    Game installation;
    Process game(display.command(installation));
    ASSERT_TRUE(eventually([&] { return display.shows(welcome, button); })) << game.output();

    // The picture and the touch areas follow the window's size.
    display.xdotool({"search", "--name", "^Vaultmere$", "windowsize", "640", "360"});
    // Losing the old picture at the button shows that the new size has taken effect; a click sent
    // earlier could land by the old layout.
    ASSERT_TRUE(eventually([&] { return !display.shows(welcome, button); }));
    // The smaller window draws at half scale, so design coordinates are halved: a button centred
    // at (400, 300) is clicked at (200, 150).
    const auto panel = [&] { return display.colourAt({designArea.width / 4, designArea.height / 4}); };
    // Waiting for a colour other than 0 keeps an unpainted window from becoming the value to
    // compare with.
    ASSERT_TRUE(eventually([&] { return panel() != 0; }));
    const std::uint32_t before = panel();
    display.click({button.centre().x / 2, button.centre().y / 2});
    ASSERT_TRUE(eventually([&] { return panel() != before; })) << "the panel stayed";

    // The choice is written only when the game pauses.
    game.signal(SIGTERM);
    // A process that SIGTERM kills outright has no exit status of 0, so this also proves that the
    // game handled the signal.
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_EQ(installation.readJson(core::SavedState::file)["Expert_var"], true);
}

TEST(Window, RefusesToStartWithOneClearLine) {
    const driver::TemporaryFolder folder;
    const std::string settings = folder.path() / "settings.json";
    ASSERT_TRUE(desktop::replaceFile(settings, R"({"colour": 1})"));

    // The arguments of one bad start, and the text that its message has to contain.
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const std::string storage = folder.path();
    // A folder that cannot be written is refused before the window opens, where the player can still choose another.
    for (const Case& bad : {Case{{"--storage", storage, "--fast"}, "--fast"},
                            Case{{"--storage", storage, "--settings", settings}, "colour"},
                            Case{{"--storage", storage, "--settings", "absent.json"}, "absent.json"},
                            Case{{"--storage", storage}, "no display"},
                            Case{{"--storage", settings}, "cannot save in " + settings + ": it is not a folder"},
                            Case{{"--storage", "/dev/null"}, "cannot save in /dev/null: it is not a folder"},
                            Case{{"--storage", "/proc/1"}, "cannot save in /proc/1: no file can be made there"}}) {
        // With the display variables removed no case can open a window, and the one whose
        // arguments are all valid has to fail for want of a display.
        std::vector<std::string> command{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", gameProgram()};
        command.insert(command.end(), bad.arguments.begin(), bad.arguments.end());
        Process game(command);
        EXPECT_EQ(game.exitCode(), 1);
        const std::string said = game.output();
        EXPECT_NE(said.find(bad.named), std::string::npos) << said;
        // Exactly one newline is wanted, so a second line fails the test, and so does a message
        // that does not end its line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace vaultmere::test
