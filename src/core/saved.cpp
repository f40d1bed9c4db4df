/*
 * Turns stored JSON into typed field values, reporting false for what does not fit.
 */
#include "core/saved.h"

#include <cmath>

namespace vaultmere::core {
namespace {

// Stays below the int maximum of 2,147,483,647, which leaves room to add about 147 million.
constexpr double largestCount = 2'000'000'000;

}  // namespace

bool convert(const Json& stored, bool& field) {
    if (stored.is_boolean()) field = stored.get<bool>();
    return stored.is_boolean();
}

bool convert(const Json& stored, int& field) {
    // The text "12" parses to the number 12; text that does not parse becomes null, which the
    // double overload refuses.
    const Json value = stored.is_string() ? parseJson(stored.get<std::string>()).value_or(Json()) : stored;
    double number = 0;
    if (!convert(value, number) || std::abs(number) > largestCount) return false;
    // A fraction is cut off, so 12.7 gives 12.
    field = static_cast<int>(number);
    return true;
}

bool convert(const Json& stored, double& field) {
    if (!stored.is_number() || !std::isfinite(stored.get<double>())) return false;
    field = stored.get<double>();
    return true;
}

bool convert(const Json& stored, std::string& field) {
    if (stored.is_string()) field = stored.get<std::string>();
    return stored.is_string();
}

bool convert(const Json& stored, Json& field) {
    if (stored.type() != field.type()) return false;
    field = stored;
    return true;
}

}  // namespace vaultmere::core
