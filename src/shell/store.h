// The game's own place in the store: its page, its share link and its updates.
#pragma once

#include "core/context.h"

namespace vaultmere::shell {

class Store {
public:
    explicit Store(core::Context& context) : context_(context), scope_(context.stage) {}

    void setUpRating();  ///< Tells the in-app rating service which game this is.
    void openGamePage();
    void sharePage();
    /// Starts the store's update if there is one; any other answer changes nothing.
    void checkForUpdate();

private:
    core::Context& context_;
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
