// Unique ownership of an object from a C library.
#pragma once

#include <memory>

namespace vaultmere::desktop {

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace vaultmere::desktop
