// Everything that the game reads from outside, as functions that hand it any bytes and then play on with them.
#pragma once

#include <map>
#include <string>

namespace vaultmere::fuzz {

/// A fault shows as a crash, a sanitizer's report or an exception.
using Target = void (*)(const std::string& input);

/// By name, which is also that of the target's folder in inputs/.
std::map<std::string, Target> targets();

}  // namespace vaultmere::fuzz
