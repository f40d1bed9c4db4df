// What a level's tables and art can ask about the game, in words:
//
//     obj_hit2 and not obj_taken20      not all open16..25      any open1..3 or (holding key and ss is closed)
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
    /// An item that is being dragged or inspected is still held.
    virtual bool holding(const std::string& item) const = 0;
    /// Whether a clip of the current view is at its first state.
    virtual bool closed(const std::string& clip) const = 0;
};

class Condition {
public:
    enum class Test { All, Any, Not, Flag, Holding, Closed };

    /// Always holds.
    Condition() = default;
    static Condition never() { return {Test::Any, {}, {}}; }
    static Condition allOf(const std::vector<std::string>& flags);
    static Result<Condition> parse(std::string_view text);

    bool holds(const Facts& facts) const;
    /// The flags, items or clips that it asks about.
    std::vector<std::string> names(Test test) const;

private:
    class Parser;

    Condition(Test test, std::string name, std::vector<Condition> parts)
        : test_(test), name_(std::move(name)), parts_(std::move(parts)) {}

    Test test_ = Test::All;
    std::string name_;
    std::vector<Condition> parts_;
};

/// "open16..18" is open16, open17 and open18. A word without dots is itself; a malformed range gives nothing.
std::vector<std::string> expandRange(std::string_view word);

}  // namespace vaultmere::room
