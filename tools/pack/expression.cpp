/*
 * Replaces the {braces} in a text by a parameter's text, a picked word or a calculated number.
 * substitute finds the braces and evaluate decides which of these applies, calling on Calculator
 * for arithmetic. Calculator is a recursive descent parser: sum calls product, product calls
 * factor, and factor goes back to sum for brackets, all moving one shared read position. Faults
 * are thrown as SourceError with the place of the text.
 */
#include "pack/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace vaultmere::pack {
namespace {

// Keeps only the fraction of a large sine, so the result looks random but is the same whenever n
// is the same.
double noise(double n) {
    const double value = std::sin(n * 12.9898 + 78.233) * 43758.5453;
    return value - std::floor(value);
}

/// Has the sign of the divisor, so that it wraps round.
double modulo(double a, double b) {
    // For -1 and 3 this is -1 - 3 * floor(-1/3) = 2, where std::fmod would give -1.
    return a - b * std::floor(a / b);
}

/// Where in the arguments of pick(n, ...) the chosen one is.
std::size_t picked(double n, std::size_t arguments) {
    // Index 0 holds n itself, so four arguments offer three choices: n = 4 gives 1 + 1 = 2, and n
    // = -1 gives 1 + 2 = 3. At least two arguments are needed, or the divisor is zero.
    return 1 + static_cast<std::size_t>(modulo(std::floor(n), static_cast<double>(arguments - 1)));
}

class Calculator {
public:
    Calculator(std::string text, const Parameters& parameters, const Place& place)
        : text_(std::move(text)), parameters_(parameters), place_(place) {}

    double result() {
        const double value = sum();
        // Text left over, as in "2 3", is refused here, and so is a result such as 1 / 0 that is
        // not finite.
        if (peek() != '\0' || !std::isfinite(value)) fail("cannot be worked out");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw SourceError(place_, "{" + text_ + "} " + why); }

    char peek() {
        while (text_[at_] == ' ') ++at_;
        // At the end this reads the '\0' that std::string keeps after its last character, so
        // callers need no length test.
        return text_[at_];
    }

    bool eat(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }

    double sum() {
        double value = product();
        while (peek() == '+' || peek() == '-') value += text_[at_++] == '+' ? product() : -product();
        return value;
    }

    double product() {
        double value = factor();
        // Works from left to right, so 12 / 3 * 2 is 8.
        while (peek() == '*' || peek() == '/' || peek() == '%') {
            const char sign = text_[at_++];
            const double other = factor();
            value = sign == '*' ? value * other : sign == '/' ? value / other : modulo(value, other);
        }
        return value;
    }

    double factor() {
        if (eat('-')) return -factor();
        if (eat('(')) return arguments().back();
        const std::size_t start = at_;
        while (std::isalnum(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == '.' || text_[at_] == '_')
            ++at_;
        const std::string word = text_.substr(start, at_ - start);
        if (eat('(')) return call(word, arguments());

        const auto parameter = parameters_.find(word);
        // A parameter's text is read as a plain number, not as a further expression, so one that
        // holds "red" fails below.
        const std::string digits = parameter == parameters_.end() ? word : parameter->second;
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        if (digits.empty() || *end != '\0') fail("needs a number for '" + word + "'");
        return value;
    }

    std::vector<double> arguments() {
        std::vector<double> values{sum()};
        while (eat(',')) values.push_back(sum());
        if (!eat(')')) fail("lacks a ')'");
        return values;
    }

    double call(const std::string& name, const std::vector<double>& values) const {
        const double x = values.front();
        if (name == "floor") return std::floor(x);
        if (name == "abs") return std::abs(x);
        if (name == "min") return *std::min_element(values.begin(), values.end());
        if (name == "max") return *std::max_element(values.begin(), values.end());
        if (name == "sin") return std::sin(x * std::numbers::pi / 180);
        if (name == "cos") return std::cos(x * std::numbers::pi / 180);
        if (name == "noise") return noise(x);
        if (name == "pick" && values.size() > 1) return values[picked(x, values.size())];
        fail("calls the unknown '" + name + "'");
    }

    std::string text_;
    const Parameters& parameters_;
    const Place& place_;
    std::size_t at_ = 0;
};

/// Splits at the commas that are outside brackets.
std::vector<std::string> choices(std::string_view list) {
    std::vector<std::string> words(1);
    int depth = 0;
    for (const char c : list) {
        // In "n, max(1, 2), 3" the comma inside max is at depth 1 and stays, which leaves three
        // words.
        depth += static_cast<int>(c == '(') - static_cast<int>(c == ')');
        if (c == ',' && depth == 0) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

std::string evaluate(const std::string& expression, const Parameters& parameters, const Place& place) {
    // Finding nothing but digits also covers the empty expression; both come back with their
    // braces, so {0} stays {0}.
    if (expression.find_first_not_of("0123456789") == std::string::npos) return "{" + expression + "}";
    if (const auto found = parameters.find(expression); found != parameters.end()) return found->second;

    constexpr std::string_view pick = "pick(";
    // Handled before the calculator because the choices may be words. Only the first argument is
    // calculated: pick(1, red, blue) has three words, and 1 + 1 % 2 = 2 gives blue.
    if (expression.starts_with(pick) && expression.ends_with(')')) {
        const auto words = choices(expression.substr(pick.size(), expression.size() - pick.size() - 1));
        if (words.size() < 2) throw SourceError(place, "pick needs something to pick from");
        return trim(words[picked(Calculator(words[0], parameters, place).result(), words.size())]);
    }

    std::string digits = fmt::format("{:.3f}", Calculator(expression, parameters, place).result());
    // The three decimals ensure a point that stops the trimming, so 100.000 becomes "100." and
    // then "100", while 2.500 becomes 2.5. A tiny negative number ends as "-0" and is returned as
    // "0".
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

}  // namespace

std::string substitute(const std::string& text, const Parameters& parameters, const Place& place) {
    std::string out;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) throw SourceError(place, "a '{' is never closed");
        out +=
            text.substr(done, open - done) + evaluate(trim(text.substr(open + 1, close - open - 1)), parameters, place);
        // The search goes on after the closing brace in the source text, so braces in an inserted
        // value are not expanded again.
        done = close + 1;
    }
    return out + text.substr(done);
}

}  // namespace vaultmere::pack
