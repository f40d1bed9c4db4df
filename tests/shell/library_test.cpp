// Symbols and sounds that are not there.
#include "core/library.h"

#include <gmock/gmock.h>

#include "desktop/file_storage.h"
#include "economy/player.h"

namespace vaultmere::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Asks the library for a symbol and a sound that do not exist and expects null and one logged line
// for each, which Notes collects in order. The second test puts a file that is no package in place
// of TCommonui.vpk. The title page still comes up, and the failure appears when a level is opened,
// as a button to touch and not as the end of the game.
struct Notes : platform::Log {
    void write(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

TEST(Library, AnUnknownNameIsLoggedAndGivesNothing) {
    const driver::TemporaryFolder folder;
    const desktop::FileStorage storage(folder.path(), SUPPORT_PACKAGES);
    Notes log;
    const core::Library library(storage, log);

    EXPECT_EQ(library.tryMake("unicorn"), nullptr);
    EXPECT_EQ(library.sound("silence"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("unicorn"), HasSubstr("silence")));
}

TEST(Library, WithoutTheInLevelLibraryALevelIsAReadError) {
    Game game;
    install(game);
    game.write("damaged", "no package");
    game.bundle("TCommonui.vpk", game.folder() / "damaged");
    game.launchToTitle();
    game.tap("play_mc");
    game.tap("L1");
    game.wait(4s);

    EXPECT_TRUE(game.touchable("refresBtn"));
}

}  // namespace
}  // namespace vaultmere::test
