// The prepared mail through which the player reaches the makers. The game itself sends nothing.
#pragma once

#include "core/context.h"

namespace vaultmere::shell {

/// Hands the mail, in the current language, to the device's mail application.
void openFeedbackMail(const core::Context& context);

}  // namespace vaultmere::shell
