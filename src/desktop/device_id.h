// The identifier of this installation.
#pragma once

#include <string>

#include "platform/storage.h"

namespace vaultmere::desktop {

/// Random, made on the first launch and kept. Empty if it cannot be kept, since it would differ at each launch.
std::string deviceId(platform::Storage& storage);

}  // namespace vaultmere::desktop
