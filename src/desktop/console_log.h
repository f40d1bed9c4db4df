// The log, on standard error.
#pragma once

#include <iostream>

#include "platform/device.h"

namespace vaultmere::desktop {

class ConsoleLog final : public platform::Log {
public:
    void write(std::string_view message) override { std::cerr << "vaultmere: " << message << '\n'; }
};

}  // namespace vaultmere::desktop
