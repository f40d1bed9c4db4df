// A value in a level's tables that knows where it stands, so that whatever is wrong with it can be pointed at.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaultmere::room {

/// Asking a row for what it is not throws a Problem.
class Row {
public:
    using Keys = std::vector<std::string_view>;
    static constexpr int largestNumber = 9999;

    explicit Row(const nlohmann::json& tables) : value_(&tables) {}

    const std::string& pointer() const { return pointer_; }
    /// What it is called in the map that holds it.
    const std::string& key() const { return key_; }
    [[noreturn]] void fail(std::string message) const;

    bool isMap() const;
    /// A key written without a value, as `removel` in {removel, when: open1}.
    bool isNull() const;
    Row operator[](std::string_view key) const;
    std::optional<Row> find(std::string_view key) const;
    /// Refuses any other key, which is most likely a misspelt one.
    void allow(const Keys& keys) const;
    /// The entry under the only one of these keys that the map has.
    Row oneOf(const Keys& keys) const;
    std::vector<Row> entries() const;

    /// The elements of a list. Anything else is a list of itself.
    std::vector<Row> list() const;
    /// The list or the map under a key; empty without that key.
    std::vector<Row> listAt(std::string_view key) const;
    std::vector<Row> entriesAt(std::string_view key) const;

    std::string text() const;
    int number(int least = 1, int most = largestNumber) const;
    int keyAsNumber(int most) const;
    double real() const;
    /// A yes-or-no key; `otherwise` without it.
    bool says(std::string_view key, bool otherwise = false) const;
    /// Which of these words the row is.
    std::size_t word(const Keys& words) const;
    /// One or more numbers, from a list that may hold ranges such as 1..13.
    std::vector<int> numbers(int most = largestNumber) const;

private:
    Row child(const nlohmann::json& value, const std::string& key) const;
    int numberIn(const std::string& digits, int most) const;
    void requireMap() const;

    const nlohmann::json* value_;
    std::string pointer_;
    std::string key_;
};

}  // namespace vaultmere::room
