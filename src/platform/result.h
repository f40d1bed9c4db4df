// A value, or the reason why there is none: how errors from outside reach the code that handles them.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vaultmere {

struct Error {
    std::string reason;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}              // NOLINT(google-explicit-constructor)
    Result(Error error) : reason_(std::move(error.reason)) {}  // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }
    const std::string& reason() const { return reason_; }

private:
    std::optional<T> value_;
    std::string reason_;
};

}  // namespace vaultmere
