#include "desktop/system_links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string_view>

namespace vaultmere::desktop {
namespace {

/// Some links come from a server, which must not be able to open a local file or pass the opener an option.
bool isWebStoreOrMail(std::string_view url) {
    constexpr std::array<std::string_view, 4> schemes{"https://", "http://", "market://", "mailto:"};
    return std::any_of(schemes.begin(), schemes.end(),
                       [url](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

void SystemLinks::open(const std::string& url) {
    std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    if (!isWebStoreOrMail(url)) {
        log_.write(url.empty() ? "A link that is not set was not opened" : "Refused to open " + url);
        return;
    }

    // The game blocks the signals that end it; the browser must not inherit that.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::string argument = url;
    const std::array<char*, 3> arguments{opener_.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener_.c_str(), nullptr, &attributes, arguments.data(), environ) == 0) {
        running_.push_back(child);
    } else {
        log_.write("Could not start " + opener_ + " for " + url);
    }
    posix_spawnattr_destroy(&attributes);
}

}  // namespace vaultmere::desktop
