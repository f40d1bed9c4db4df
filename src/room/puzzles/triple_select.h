// The rules of a bank of switches pressed three at a time, where each right three sets its indicator.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Switches and indicators count from 1; every indicator starts at 1. A press picks a switch; the third press of an
/// attempt, or a first press before the bank is `ready`, ends it. An attempt of three different switches that make a
/// triple sets that triple's indicator to its value. The bank is solved when an attempt ends with every indicator
/// named by a triple at its value, and it is ready.
class TripleSelect {
public:
    struct Triple {
        std::array<int, 3> switches;
        int indicator = 1;
        int value = 1;
    };
    enum class Result { Picked, Ended, Solved };

    TripleSelect(std::vector<Triple> triples, int indicators)
        : triples_(std::move(triples)), indicators_(static_cast<std::size_t>(indicators), 1) {}

    Result press(int pressed, bool ready) {
        if (picks_.size() < 2 && (ready || !picks_.empty())) {
            picks_.push_back(pressed);
            return Result::Picked;
        }
        if (std::find(picks_.begin(), picks_.end(), pressed) == picks_.end()) {
            picks_.push_back(pressed);
            std::sort(picks_.begin(), picks_.end());
            for (const Triple& triple : triples_) {
                std::array<int, 3> switches = triple.switches;
                std::sort(switches.begin(), switches.end());
                if (std::equal(switches.begin(), switches.end(), picks_.begin(), picks_.end())) {
                    indicators_[index(triple.indicator)] = triple.value;
                }
            }
        }
        picks_.clear();
        return ready && solved() ? Result::Solved : Result::Ended;
    }

    int indicator(int number) const { return indicators_[index(number)]; }
    int indicatorCount() const { return static_cast<int>(indicators_.size()); }
    /// How many switches the attempt under way has picked.
    int picked() const { return static_cast<int>(picks_.size()); }
    const std::vector<Triple>& triples() const { return triples_; }

    bool solved() const {
        return std::all_of(triples_.begin(), triples_.end(),
                           [this](const Triple& triple) { return indicator(triple.indicator) == triple.value; });
    }

private:
    static std::size_t index(int number) { return static_cast<std::size_t>(number) - 1; }

    std::vector<Triple> triples_;
    std::vector<int> indicators_;
    std::vector<int> picks_;
};

}  // namespace vaultmere::room
