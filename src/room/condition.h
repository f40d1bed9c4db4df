// What a level's tables and art can ask about the game, in words:
//
//     obj_hit2 and not obj_taken20      not all open16..25      any open1..3 or (holding key and ss is closed)
//     holding 3 larva      sss is at 2
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace vaultmere::room {

class Facts {
public:
    virtual ~Facts() = default;

    virtual bool flag(const std::string& name) const = 0;
    /// The units of an item in its slot. An item that is being dragged or inspected is still held.
    virtual int held(const std::string& item) const = 0;
    /// The state that a clip of the current view shows; 0 if the view has none of that name.
    virtual int state(const std::string& clip) const = 0;

    bool holding(const std::string& item) const { return held(item) > 0; }
};

class Condition {
public:
    /// Holding asks for at least `number` units; State for the state `number`, which is 1 for "is closed".
    enum class Test { All, Any, Not, Flag, Holding, State };

    /// Always holds.
    Condition() = default;
    static Condition never() { return {Test::Any, {}, {}}; }
    static Condition allOf(const std::vector<std::string>& flags);
    static Result<Condition> parse(std::string_view text);
    /// Every condition, each of which holds when all of them hold.
    static Condition all(std::vector<Condition> parts) { return {Test::All, {}, std::move(parts)}; }

    bool holds(const Facts& facts) const;
    /// The flags, items or clips that it asks about.
    std::vector<std::string> names(Test test) const;
    /// The clips that it asks about, each with the highest state that it asks for.
    std::vector<std::pair<std::string, int>> states() const;

private:
    class Parser;

    Condition(Test test, std::string name, std::vector<Condition> parts, int number = 1)
        : test_(test), name_(std::move(name)), parts_(std::move(parts)), number_(number) {}

    Test test_ = Test::All;
    std::string name_;
    std::vector<Condition> parts_;
    int number_ = 1;
};

/// "open16..18" is open16, open17 and open18. A word without dots is itself; a malformed range gives nothing.
std::vector<std::string> expandRange(std::string_view word);

}  // namespace vaultmere::room
