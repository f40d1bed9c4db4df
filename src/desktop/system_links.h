// Hands links to the desktop's opener, as one argument and never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device.h"

namespace vaultmere::desktop {

class SystemLinks final : public platform::Links {
public:
    explicit SystemLinks(platform::Log& log, std::string opener = "xdg-open") : log_(log), opener_(std::move(opener)) {}

    void open(const std::string& url) override;

private:
    platform::Log& log_;
    std::string opener_;
    std::vector<pid_t> running_;
};

}  // namespace vaultmere::desktop
