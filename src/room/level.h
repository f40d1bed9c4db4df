// A level: the tables of its package, read and checked against one another and against the art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "package/package.h"

namespace vaultmere::room {

struct Level;

struct Problem {
    std::string pointer;  ///< A JSON pointer into the package's tables: "/hints/ladders/main1/3/when".
    std::string message;
};

struct LoadedLevel {
    std::shared_ptr<const Level> level;  ///< Null if there are problems.
    std::vector<Problem> problems;
};

/// Never throws, whatever the package holds. The level keeps the package.
LoadedLevel loadLevel(std::shared_ptr<const package::Package> package);

}  // namespace vaultmere::room
