/*
 * Wraps one JSON value together with the path and key by which it was reached, and turns it into
 * checked C++ values. find, entries and list step down through child, which extends the path.
 * Readers such as text and number test the value first and otherwise call fail, which throws a
 * Problem with that path. A row only points into the JSON document, so the document must outlive
 * it unchanged.
 */
#include "room/tables/row.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "room/level.h"

namespace vaultmere::room {

void Row::fail(std::string message) const {
    throw Problem{pointer_, std::move(message)};
}

Row Row::child(const nlohmann::json& value, const std::string& key) const {
    Row row(value);
    // json_pointer does the escaping: key 'a/b' under /views gives /views/a~1b, which is still one
    // step.
    row.pointer_ = pointer_ + (nlohmann::json::json_pointer() / key).to_string();
    row.key_ = key;
    return row;
}

bool Row::isMap() const {
    return value_->is_object();
}

bool Row::isNull() const {
    return value_->is_null();
}

void Row::requireMap() const {
    if (!isMap()) fail("expected keys and values");
}

Row Row::operator[](std::string_view key) const {
    if (auto row = find(key)) return *row;
    fail(fmt::format("'{}' is missing", key));
}

// A key whose value is null is still found; only a missing key gives nullopt. Anything but a map
// throws.
std::optional<Row> Row::find(std::string_view key) const {
    requireMap();
    const auto found = value_->find(key);
    if (found == value_->end()) return std::nullopt;
    return child(*found, found.key());
}

void Row::allow(const Keys& keys) const {
    for (const Row& entry : entries()) {
        if (std::find(keys.begin(), keys.end(), entry.key()) != keys.end()) continue;
        entry.fail(fmt::format("unknown key '{}'; expected one of: {}", entry.key(), fmt::join(keys, ", ")));
    }
}

Row Row::oneOf(const Keys& keys) const {
    std::vector<Row> found;
    for (const auto key : keys) {
        if (auto row = find(key)) found.push_back(*row);
    }
    if (found.size() != 1) fail(fmt::format("expected exactly one of: {}", fmt::join(keys, ", ")));
    return found.front();
}

std::vector<Row> Row::entries() const {
    requireMap();
    std::vector<Row> rows;
    // nlohmann::json keeps an object's keys sorted, so the rows come in that order and not as
    // written.
    for (const auto& entry : value_->items()) rows.push_back(child(entry.value(), entry.key()));
    return rows;
}

std::vector<Row> Row::list() const {
    if (!value_->is_array()) return {*this};
    std::vector<Row> rows;
    for (const auto& element : *value_) rows.push_back(child(element, std::to_string(rows.size())));
    return rows;
}

std::vector<Row> Row::listAt(std::string_view key) const {
    const auto row = find(key);
    return row ? row->list() : std::vector<Row>{};
}

std::vector<Row> Row::entriesAt(std::string_view key) const {
    const auto row = find(key);
    return row ? row->entries() : std::vector<Row>{};
}

std::string Row::text() const {
    if (!value_->is_string() || value_->get_ref<const std::string&>().empty()) fail("expected a name or a text");
    return value_->get<std::string>();
}

int Row::number(int least, int most) const {
    // The range is checked as a double before the cast to int, so 5000000000 is refused and not
    // wrapped. A float such as 3.0 is refused too.
    if (!value_->is_number_integer() || value_->get<double>() < least || value_->get<double>() > most) {
        fail(fmt::format("expected a number from {} to {}", least, most));
    }
    return value_->get<int>();
}

int Row::numberIn(const std::string& digits, int most) const {
    int number = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must use up the whole string: '12a' stops at 'a' and fails. An empty string, or a
    // number too large for an int, leaves `number` at 0, which the test against 1 refuses.
    if (std::from_chars(digits.data(), end, number).ptr != end || number < 1 || number > most) {
        fail(fmt::format("expected a number from 1 to {}, not '{}'", most, digits));
    }
    return number;
}

int Row::keyAsNumber(int most) const {
    return numberIn(key_, most);
}

double Row::real() const {
    if (!value_->is_number()) fail("expected a number");
    return value_->get<double>();
}

bool Row::says(std::string_view key, bool otherwise) const {
    const auto row = find(key);
    if (row && !row->value_->is_boolean()) row->fail("expected true or false");
    return row ? row->value_->get<bool>() : otherwise;
}

// The result is an index into `words`, so the order of that list matters to the caller.
std::size_t Row::word(const Keys& words) const {
    const auto found = std::find(words.begin(), words.end(), text());
    if (found == words.end()) fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
    return static_cast<std::size_t>(found - words.begin());
}

std::vector<int> Row::numbers(int most) const {
    std::vector<int> numbers;
    for (const Row& row : list()) {
        if (!row.value_->is_string()) {
            numbers.push_back(row.number(1, most));
            continue;
        }
        const auto range = expandRange(row.text());
        if (range.empty()) row.fail("expected a range such as 1..5");
        for (const auto& digits : range) numbers.push_back(row.numberIn(digits, most));
    }
    // Only an empty list gets here, since each element has added a number or thrown. Duplicates
    // are kept.
    if (numbers.empty()) fail("expected at least one number");
    return numbers;
}

}  // namespace vaultmere::room
