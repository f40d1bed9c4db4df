// The fuzzer's seeds, and the inputs that once found a fault, go through its targets again.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/files.h"
#include "fuzz/targets.h"

namespace vaultmere::fuzz {
namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& target : targets()) names.push_back(target.first);
    return names;
}

using Replay = testing::TestWithParam<std::string>;

TEST_P(Replay, TheGameSurvivesEveryKeptInput) {
    const Target target = targets().at(GetParam());
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_INPUTS) / GetParam())) {
        EXPECT_NO_THROW(target(desktop::readFile(file).value())) << file.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Replay, testing::ValuesIn(targetNames()), [](const auto& test) {
    std::string name = test.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// The sound package is baked, and so is not among the kept inputs.
TEST(PackageTarget, PlaysASoundPackage) {
    EXPECT_NO_THROW(targets().at("package")(desktop::readFile(TINY_ROOM).value()));
}

}  // namespace
}  // namespace vaultmere::fuzz
