/*
 * Turns the text of a condition into a tree, and tests that tree against the game. The text is cut
 * into words first; a recursive descent parser then builds the nodes, with one function for each
 * level of precedence, and throws Error on trouble, which parse hands back as a failed Result.
 * holds asks Facts at the leaves, while names and states walk the same tree without the game, to
 * list what it mentions.
 */
#include "room/condition.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace vaultmere::room {
namespace {

// The greatest difference between the two ends, so a range gives up to 201 names.
constexpr int longestRange = 200;
constexpr std::size_t mostWords = 200;  ///< Also bounds the parser's depth.

// Empty text, a negative number, trailing letters and a number too large for int all give nothing.
std::optional<int> wholeNumber(std::string_view digits) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, number);
    return read.ec == std::errc{} && read.ptr == end && number >= 0 ? std::optional(number) : std::nullopt;
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> words;
    bool inWord = false;
    for (const char letter : text) {
        const bool bracket = letter == '(' || letter == ')';
        const bool space = letter == ' ' || letter == '\n';
        // A bracket is a word by itself even with no space around it: "(a or b)" gives five words.
        if (!space && (bracket || !inWord)) words.emplace_back();
        if (!space) words.back() += letter;
        inWord = !space && !bracket;
    }
    return words;
}

}  // namespace

std::vector<std::string> expandRange(std::string_view word) {
    const auto dots = word.find("..");
    if (dots == std::string_view::npos) return {std::string(word)};
    // In open16..18 the last letter before the digits is at 3, so the stem is 4 long and 16 starts
    // there. With no stem at all, find_last_not_of gives npos, which the 1 wraps round to 0.
    const auto digits = word.substr(0, dots).find_last_not_of("0123456789") + 1;
    const auto first = wholeNumber(word.substr(digits, dots - digits));
    const auto last = wholeNumber(word.substr(dots + 2));
    if (!first || !last || *last - *first > longestRange) return {};
    std::vector<std::string> names;
    // A backward range such as open5..3 passes the check above, and gives no names because this
    // loop never runs.
    for (int i = 0; i <= *last - *first; ++i) {
        names.push_back(std::string(word.substr(0, digits)) + std::to_string(*first + i));
    }
    return names;
}

/// `not` binds tightest, then `and`, then `or`. Throws Error.
class Condition::Parser {
public:
    explicit Parser(std::string_view text) : words_(split(text)) {}

    Condition whole() {
        if (words_.size() > mostWords) throw Error{"the condition is too long"};
        Condition condition = alternatives();
        if (next_ < words_.size()) throw Error{"unexpected '" + words_[next_] + "'"};
        return condition;
    }

private:
    Condition alternatives() {
        std::vector<Condition> parts{requirements()};
        while (accept("or")) parts.push_back(requirements());
        // One requirement alone also becomes an Any, which holds just when that part does. "a or b
        // and c" becomes Any(All(a), All(b, c)).
        return {Test::Any, {}, std::move(parts)};
    }

    Condition requirements() {
        std::vector<Condition> parts{single()};
        while (accept("and")) parts.push_back(single());
        return {Test::All, {}, std::move(parts)};
    }

    Condition single() {
        // Takes only the next single, so "not a and b" means (not a) and b.
        if (accept("not")) return {Test::Not, {}, {single()}};
        if (accept("all")) return range(Test::All);
        if (accept("any")) return range(Test::Any);
        if (accept("holding")) return holding();
        if (accept("(")) {
            Condition inner = alternatives();
            expect(")");
            return inner;
        }
        const std::string name = word();
        if (!accept("is")) return {Test::Flag, name, {}};
        if (accept("closed")) return {Test::State, name, {}};
        expect("at");
        return {Test::State, name, {}, count()};
    }

    /// "holding key" is "holding 1 key".
    Condition holding() {
        const bool counted = next_ < words_.size() && wholeNumber(words_[next_]).has_value();
        // Read before the name, as the text has them in this order; within the braces below, the
        // name would be taken first.
        const int units = counted ? count() : 1;
        return {Test::Holding, word(), {}, units};
    }

    int count() {
        const std::string text = word();
        const auto number = wholeNumber(text);
        // Zero is refused: "is at 0" would match a clip that the view lacks, and "holding 0 key"
        // would hold without the key.
        if (!number || *number < 1) throw Error{"expected a number from 1, not '" + text + "'"};
        return *number;
    }

    Condition range(Test test) {
        const std::string text = word();
        Condition flags = allOf(expandRange(text));
        // An empty list must not get through: as All it would always hold, and as Any never.
        if (flags.parts_.empty()) throw Error{"'" + text + "' is not a range such as open1..5"};
        flags.test_ = test;
        return flags;
    }

    std::string word() {
        if (next_ == words_.size()) throw Error{"the condition ends too soon"};
        return words_[next_++];
    }

    bool accept(std::string_view wanted) {
        if (next_ == words_.size() || words_[next_] != wanted) return false;
        ++next_;
        return true;
    }

    void expect(const std::string& wanted) {
        if (!accept(wanted)) throw Error{"expected '" + wanted + "'"};
    }

    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

Condition Condition::allOf(const std::vector<std::string>& flags) {
    Condition all;
    for (const auto& flag : flags) all.parts_.push_back({Test::Flag, flag, {}});
    return all;
}

Result<Condition> Condition::parse(std::string_view text) {
    try {
        return Parser(text).whole();
    } catch (const Error& error) {
        return error;
    }
}

// An empty All holds and an empty Any does not, which the default condition and never() rely on.
// State wants the exact number, while Holding accepts more.
bool Condition::holds(const Facts& facts) const {
    const auto partHolds = [&facts](const Condition& part) { return part.holds(facts); };
    switch (test_) {
        case Test::All: return std::all_of(parts_.begin(), parts_.end(), partHolds);
        case Test::Any: return std::any_of(parts_.begin(), parts_.end(), partHolds);
        case Test::Not: return std::none_of(parts_.begin(), parts_.end(), partHolds);
        case Test::Flag: return facts.flag(name_);
        case Test::Holding: return facts.held(name_) >= number_;
        case Test::State: return facts.state(name_) == number_;
    }
    return false;
}

// Goes depth first in the order of the text, keeps repeats, and includes what stands under a
// `not`.
std::vector<std::string> Condition::names(Test test) const {
    std::vector<std::string> found;
    if (test_ == test) found.push_back(name_);
    for (const auto& part : parts_) {
        const auto inner = part.names(test);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

std::vector<std::pair<std::string, int>> Condition::states() const {
    std::vector<std::pair<std::string, int>> found;
    if (test_ == Test::State) found.emplace_back(name_, number_);
    for (const auto& part : parts_) {
        const auto inner = part.states();
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

}  // namespace vaultmere::room
