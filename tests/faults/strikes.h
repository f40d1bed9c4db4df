// Where a fault test strikes: at every point when VAULTMERE_FAULTS is "whole", as scripts/faults runs them, or else at
// an even spread of a few, as ./check does.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace vaultmere::test {

inline bool wholeForm() {
    const char* form = std::getenv("VAULTMERE_FAULTS");
    return form != nullptr && std::string_view(form) == "whole";
}

/// Points from 0 to count - 1: all of them, or `spread` of them from the first to the last.
inline std::vector<int> strikes(int count, int spread) {
    std::vector<int> points;
    if (wholeForm() || count <= spread) {
        for (int point = 0; point < count; ++point) points.push_back(point);
        return points;
    }
    for (int i = 0; i < spread; ++i)
        points.push_back(static_cast<int>(static_cast<long>(i) * (count - 1) / (spread - 1)));
    return points;
}

/// Counts the points that a test tried and those that failed, and says so at its end, for scripts/faults to add up.
class Tally {
public:
    explicit Tally(std::string what) : what_(std::move(what)) {}
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally() { std::cout << "[ tally ] " << tried_ << " tried, " << failed_ << " failed: " << what_ << '\n'; }

    /// Runs one point, and counts it as failed if it adds a failure.
    template <typename Point>
    void attempt(Point point) {
        const int before = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        point();
        ++tried_;
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = before; part < result->total_part_count(); ++part) {
            if (result->GetTestPartResult(part).failed()) {
                ++failed_;
                break;
            }
        }
    }

private:
    std::string what_;
    int tried_ = 0;
    int failed_ = 0;
};

}  // namespace vaultmere::test
