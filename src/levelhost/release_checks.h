// The two questions that the game asks the level server at each launch. A failed or garbled answer changes nothing.
#pragma once

#include <functional>
#include <string>

#include "core/requests.h"
#include "levelhost/level_files.h"

namespace pugi {
class xml_node;
}

namespace vaultmere::levelhost {

class ReleaseChecks {
public:
    ReleaseChecks(core::Context& context, LevelFiles& files);

    void askVersions();  ///< Which version of each level is current.
    void askReleased();  ///< How many levels are released.

private:
    void fetch(const std::string& file, std::function<void(const pugi::xml_node& root)> read);

    core::Context& context_;
    LevelFiles& files_;
    core::Requests requests_;
    core::Saved<int> onlineLevel_released_;
};

}  // namespace vaultmere::levelhost
