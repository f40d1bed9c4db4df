// What invitations stand on: a database that all players share, and the store's record of how an install came about.
#pragma once

#include <functional>
#include <string>

#include "platform/result.h"

namespace vaultmere::platform {

/// A tree of values, reached by paths such as "a/b/c". Answers come later, as events.
class RealtimeDatabase {
public:
    /// A counter that is missing, or no number, reads as 0.
    using OnCounter = std::function<void(Result<int>)>;

    virtual ~RealtimeDatabase() = default;
    virtual bool supported() const = 0;

    virtual void read(const std::string& path, OnCounter answer) = 0;
    /// Changes a counter atomically, and answers with what it held before. A result of 0 or less removes the counter,
    /// and with it every entry that it leaves empty. `change` may be called more than once.
    virtual void transact(const std::string& path, std::function<int(int)> change, OnCounter answer) = 0;
    /// Writes one text now, and has the database write the other when this client's connection ends.
    virtual void setPresence(const std::string& path, const std::string& now, const std::string& afterwards) = 0;
};

class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;
    /// Answers later with the unescaped `referrer` of the store link that led to this install, which may be empty.
    virtual void query(std::function<void(Result<std::string>)> answer) = 0;
};

}  // namespace vaultmere::platform
