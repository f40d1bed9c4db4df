// A field that is kept in the saved-state object: its key, type and default, declared once.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/saved_state.h"

namespace vaultmere::core {

/// For counts and balances, which are never stored below zero.
inline bool notNegative(const int& value) {
    return value >= 0;
}

// Each gives false, and leaves the field alone, for a value that is not of the field's kind.
bool convert(const Json& stored, bool& field);
bool convert(const Json& stored, int& field);  ///< Also from decimal text. Refuses what would overflow when added to.
bool convert(const Json& stored, double& field);
bool convert(const Json& stored, std::string& field);
bool convert(const Json& stored, Json& field);  ///< A list for a list, a map for a map.

/// Entries of the wrong kind are left out.
template <typename T>
bool convert(const Json& stored, std::vector<T>& field) {
    if (!stored.is_array()) return false;
    field.clear();
    for (const Json& entry : stored) {
        if (T value{}; convert(entry, value)) field.push_back(std::move(value));
    }
    return true;
}

/// Restores itself when it is made and after a cloud copy is adopted. No change reaches the file before
/// SavedState::write.
template <typename T>
class Saved {
public:
    /// Whether a value of the right kind is one that the game could have stored.
    using Valid = bool (*)(const T& value);

    Saved(SavedState& state, std::string key, T initial = {}, Valid valid = nullptr)
        : state_(state),
          key_(std::move(key)),
          value_(std::move(initial)),
          valid_(valid),
          watch_(state.onRestore([this] { restore(); })) {
        restore();
    }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    /// Changes the field and its key.
    void set(T value) {
        hold(std::move(value));
        store();
    }

    template <typename Change>
    void edit(Change change) {
        change(value_);
        store();
    }

    /// Changes the field alone, until the next store.
    void hold(T value) { value_ = std::move(value); }
    void store() { state_.put(key_, value_); }

private:
    void restore() {
        const auto usable = [this](const Json& stored) {
            T value = value_;  // A map stays a map, and a list a list.
            return convert(stored, value) && (valid_ == nullptr || valid_(value));
        };
        if (const Json* stored = state_.restorable(key_, usable)) convert(*stored, value_);
    }

    SavedState& state_;
    std::string key_;
    T value_;
    Valid valid_;
    std::shared_ptr<void> watch_;
};

template <typename T>
class SavedList : public Saved<std::vector<T>> {
public:
    using Saved<std::vector<T>>::Saved;

    bool contains(const T& entry) const { return std::find((*this)->begin(), (*this)->end(), entry) != (*this)->end(); }

    void append(const T& entry) {
        this->edit([&](std::vector<T>& list) { list.push_back(entry); });
    }
    void addOnce(const T& entry) {
        if (!contains(entry)) append(entry);
    }
    void remove(const T& entry) {
        this->edit([&](std::vector<T>& list) { std::erase(list, entry); });
    }
};

}  // namespace vaultmere::core
