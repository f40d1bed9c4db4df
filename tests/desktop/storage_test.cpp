// Private storage and the device identifier, on real files.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "desktop/device_id.h"
#include "desktop/file_storage.h"
#include "desktop/files.h"
#include "driver/temporary_folder.h"

namespace vaultmere::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// While it lives, the disk seems full after so many bytes of a file.
class FullDisk {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. handler_ is
    // initialised before this body runs, so the signal is already ignored and the write fails with
    // an error instead. The hard limit is kept, which lets the destructor raise the soft one
    // again.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back up before the old handler returns, so no write meets the low limit with
    // the signal active.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// The members depend on their order: root must exist before folder and storage are built from it.
// The private folder does not exist yet, and bundled files are looked up in root, two levels above
// it.
class FileStorageTest : public testing::Test {
protected:
    driver::TemporaryFolder root;
    fs::path folder = root.path() / "not" / "yet";
    FileStorage storage{folder, root.path()};
};

TEST_F(FileStorageTest, KeepsBytesUntilTheyAreReplacedOrRemoved) {
    EXPECT_EQ(storage.read("save"), std::nullopt);
    // The s suffix keeps all five bytes; a plain C string would end at the zero after "a".
    ASSERT_TRUE(storage.write("save", "a\0\r\n\xff"s));
    // A second storage on the same folder shows that the bytes are on disk and not just remembered
    // by the first.
    EXPECT_EQ(FileStorage(folder, {}).read("save"), "a\0\r\n\xff"s);
    EXPECT_EQ(storage.readBundled("save"), std::nullopt);

    ASSERT_TRUE(storage.write("save", ""));
    EXPECT_TRUE(storage.exists("save"));
    // An empty file must read as an empty string, distinct from the nullopt of a missing one.
    EXPECT_EQ(storage.read("save"), "");

    storage.remove("save");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileStorageTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(storage.write("save", "old"));
    // The lambda ends the limit's life before anything is checked, since the limit applies to the
    // whole process, test reports written to a file included.
    const bool written = [&] {
        const FullDisk disk(100);
        return storage.write("save", std::string(1000, 'x'));
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("save"), "old");
    // One entry means that the unfinished file, which could take 100 of the 1000 bytes, was
    // removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(FileStorageTest, ACopyKeepsWhatTheFileHeldAndARenameMovesIt) {
    EXPECT_FALSE(storage.keepCopy("save", "save.good"));
    ASSERT_TRUE(storage.write("save", "old"));
    ASSERT_TRUE(storage.keepCopy("save", "save.good"));
    // The copy may be a second name of the same file, so write must put a new file in place.
    // Overwriting the old one would change the copy too.
    ASSERT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(storage.read("save.good"), "old");
    EXPECT_EQ(storage.read("save"), "new");

    ASSERT_TRUE(storage.rename("save", "save.good"));
    EXPECT_EQ(storage.read("save.good"), "new");
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_FALSE(storage.rename("save", "elsewhere"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A failed write leaves the copy as a second name of the file itself, and the next copy must not leave a third.
TEST_F(FileStorageTest, ACopyOntoAnotherNameOfTheSameFileLeavesNothingBehind) {
    ASSERT_TRUE(storage.write("save", "old"));
    // No write comes between the rounds, so from the second on both names may already mean one
    // file. POSIX rename then does nothing and leaves its source name behind.
    for (int copies = 0; copies < 3; ++copies) ASSERT_TRUE(storage.keepCopy("save", "save.good"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("save", "save.good"));
    EXPECT_EQ(storage.read("save.good"), "old");
}

TEST_F(FileStorageTest, WhatAKilledWriteLeftIsRemovedAtTheNextLaunch) {
    ASSERT_TRUE(storage.write("save", "whole"));
    ASSERT_TRUE(replaceFile(folder / "save.part-Ab12Cd", "half"));
    ASSERT_TRUE(replaceFile(folder / "File1to20.conf.good.part-x", "half"));
    // "party" lacks the ".part-" that marks the leftovers, so a looser match would delete it.
    ASSERT_TRUE(replaceFile(folder / "party", "a file of the player's"));

    // Constructing the storage does the clearing. The fixture's own storage was made before the
    // leftovers were planted.
    const FileStorage launched(folder, {});
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("save", "party"));
}

TEST_F(FileStorageTest, OnlyAFolderThatTakesFilesWillDo) {
    ASSERT_TRUE(storage.write("save", "whole"));
    EXPECT_EQ(unwritableFolder(folder), std::nullopt);
    EXPECT_EQ(unwritableFolder(folder / "new" / "folder"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder / "new" / "folder"));
    // A file, a device, a directory that takes no new files, and a path below a file: each must
    // give a reason instead of nullopt.
    for (const fs::path& unusable :
         {folder / "save", fs::path("/dev/null"), fs::path("/proc/1"), folder / "save" / "x"}) {
        EXPECT_NE(unwritableFolder(unusable), std::nullopt) << unusable;
    }
    EXPECT_EQ(unwritableFolder(folder / "save"), "it is not a folder");
    // The entries are "save" and "new", so the trials left no file of their own here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(FileStorageTest, ANameNeverLeadsOutOfItsFolder) {
    const fs::path outside = root.path() / "not" / "secret";
    ASSERT_TRUE(replaceFile(outside, "secret"));
    // "../secret" leads to the outside file from the private folder and "not/secret" from the
    // bundled one, while an absolute path would replace the folder when joined. A C call would cut
    // the last name at its zero byte and use "a".
    for (const std::string& name : {"../secret"s, "not/secret"s, outside.string(), ""s, "."s, ".."s, "a\0b"s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(storage.exists(name));
        EXPECT_EQ(storage.read(name), std::nullopt);
        EXPECT_EQ(storage.readBundled(name), std::nullopt);
        EXPECT_FALSE(storage.write(name, "changed"));
        EXPECT_FALSE(storage.keepCopy(name, "copy"));
        EXPECT_FALSE(storage.rename(name, "copy"));
        storage.remove(name);
    }
    EXPECT_EQ(readFile(outside), "secret");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileStorageTest, TheDeviceIdentifierIsMadeOnceForEachInstallation) {
    const std::string id = deviceId(storage);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(deviceId(storage), id);

    storage.write("device-id", "../damaged");
    // The damaged text is not 32 hex digits, so it must be replaced by a new identifier, not
    // returned.
    EXPECT_THAT(deviceId(storage), testing::AllOf(testing::SizeIs(id.size()), testing::Ne(id)));

    // "device-id" is a regular file by now, so no folder can be made below it. An identifier that
    // cannot be stored is given as empty, not as a value that would change at each launch.
    FileStorage unwritable(folder / "device-id" / "under-a-file", {});
    EXPECT_EQ(deviceId(unwritable), "");
}

}  // namespace
}  // namespace vaultmere::desktop
