// The driver's commands: a line of text in, an object out.
#pragma once

#include <sstream>

#include "driver/headless_game.h"

namespace vaultmere::driver {

class Protocol {
public:
    /// Launches the game, and listens to its events itself.
    explicit Protocol(HeadlessGame::Setup setup);

    Json answer(const std::string& line);
    bool ended() const { return game_.ended(); }

private:
    Json run(const std::string& command, std::istream& arguments);
    Json state() const;
    Json hint() const;

    Json events_ = Json::array();
    HeadlessGame game_;
};

}  // namespace vaultmere::driver
