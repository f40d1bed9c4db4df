// The real vaultmere-driver, through its standard input and output.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <sstream>

#include "desktop/files.h"
#include "driver/temporary_folder.h"
#include "package/json.h"

namespace vaultmere::driver {
namespace {

using testing::HasSubstr;

// Runs the driver program through the shell, feeds it a file of commands and reads each line that
// it prints as a JSON answer. DriverTest::run() does this for the tests and leaves the exit status
// in status and the error output in a file, both of them for the latest run only. The wait defined
// here is long enough for a new game to reach its title screen.
const std::string toTitle = "wait 15000\n";

// Searches depth first and gives the first match in the tree's order. The pointer leads into the
// tree that was passed, so that tree must be kept while the result is used.
const Json* findNode(const Json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    for (const Json& child : node.at("children")) {
        if (const Json* found = findNode(child, name)) return found;
    }
    return nullptr;
}

class DriverTest : public testing::Test {
protected:
    /// Each run is a fresh installation, and so shows the same as the last.
    std::vector<Json> run(const std::string& commands, const std::string& options = "") {
        // Runs of one test share a folder, so each replaces the commands, answers and errors of
        // the last.
        desktop::replaceFile(file("in"), commands);
        const std::string line =
            fmt::format("cd '{}' && '{}' {} <in >out 2>errors", folder.path().string(), DRIVER_PROGRAM, options);
        // Returns once the driver has ended, so its output is complete. The value is a wait
        // status, from which WEXITSTATUS takes the exit code.
        status = std::system(line.c_str());
        std::vector<Json> answers;
        std::istringstream output(read("out"));
        for (std::string answer; std::getline(output, answer);) answers.push_back(Json::parse(answer));
        return answers;
    }

    std::filesystem::path file(const char* name) const { return folder.path() / name; }
    std::string read(const char* name) const { return desktop::readFile(file(name)).value_or(""); }

    TemporaryFolder folder;
    int status = 0;
};

TEST_F(DriverTest, TimeMovesOnlyWhenToldAndTheLogEmptiesWhenRead) {
    const auto answers = run("state\n" + toTitle + "state\nhint\nlog\nlog\nshot my picture.png\nquit\nstate\n");
    EXPECT_EQ(status, 0) << read("errors");
    // Nine commands but eight answers: the state after quit is never reached.
    ASSERT_EQ(answers.size(), 8U);
    for (const Json& answer : answers) EXPECT_EQ(answer.at("ok"), true);

    EXPECT_EQ(answers[0].at("screen"), "");
    EXPECT_EQ(answers[2].at("screen"), "title1");
    EXPECT_TRUE(answers[2].at("saved").is_object());
    EXPECT_TRUE(answers[2].at("view").is_null() && answers[2].at("level").is_null());
    EXPECT_EQ(answers[3], Json({{"ok", true}, {"kind", "none"}, {"number", 0}}));
    EXPECT_THAT(answers[4].dump(),
                testing::AllOf(HasSubstr(R"("name":"bgSnd")"), testing::Not(HasSubstr(R"("request")"))));
    EXPECT_EQ(answers[5].at("events"), Json::array());
    // A PNG starts with 8 bytes of signature and 4 of length, so byte 12 is where the header's
    // name begins, with the width and height right after it. The file's name shows that shot takes
    // the rest of the line, spaces included.
    EXPECT_EQ(read("my picture.png").substr(12, 12), std::string("IHDR\0\0\x05\0\0\0\x02\xd0", 12));  // 1280 x 720
}

TEST_F(DriverTest, ABadCommandIsRefusedAndTheGameGoesOn) {
    for (const char* line : {"", "jump", "wait", "wait -1", "wait 1.5", "wait 99999999999999999999", "down 1", "up a b",
                             "move 1 2 3", "key home", "quit now", "shot", "shot /no/such/folder.png", "\xff"}) {
        SCOPED_TRACE(line);
        const auto answers = run(std::string(line) + "\nstate\n");
        // The blank line must have an answer too, or a program that matches answers to its
        // commands would fall out of step.
        ASSERT_EQ(answers.size(), 2U);
        EXPECT_EQ(answers[0].at("ok"), false);
        EXPECT_TRUE(answers[0].at("error").is_string());
        EXPECT_EQ(answers[1].at("ok"), true);
    }
}

TEST_F(DriverTest, ABadStartGivesOneLineAndFails) {
    desktop::replaceFile(file("unknown.json"), R"({"colour": 1})");
    desktop::replaceFile(file("broken.json"), "{");
    for (const char* options : {"--colour", "--seed many", "--settings missing.json", "--settings unknown.json",
                                "--settings broken.json", "--storage broken.json", "--storage /dev/null"}) {
        SCOPED_TRACE(options);
        // The command is there to be read, but a failed start must answer nothing on the standard
        // output.
        EXPECT_THAT(run("state\n", options), testing::IsEmpty());
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_THAT(read("errors"), testing::MatchesRegex("vaultmere-driver: [^\n]+\n"));
    }
}

TEST_F(DriverTest, ATouchAtThePointThatTheTreeGivesPressesTheButton) {
    const Json tree = run(toTitle + "tree\n").at(1).at("root");
    // A first launch asks for consent.
    const Json* button = findNode(tree, "accept");
    ASSERT_TRUE(button != nullptr && button->at("touch").is_array()) << tree;

    const int x = button->at("touch").at(0);
    const int y = button->at("touch").at(1);
    // The point comes from an earlier run. It holds here because both start afresh and wait
    // equally long before the touch.
    const auto answers = run(toTitle + fmt::format("down {0} {1}\nup {0} {1}\nwait 1000\ntree\n", x, y));
    EXPECT_EQ(findNode(answers.back().at("root"), "accept"), nullptr);
}

}  // namespace
}  // namespace vaultmere::driver
