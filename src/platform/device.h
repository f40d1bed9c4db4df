// The small things that the game asks of the device it runs on.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vaultmere::platform {

/// The calendar clock, which the player can set. Timers and animation run on the stage's own time instead.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds sinceEpoch() const = 0;
};

/// Where everything goes that the game drops without telling the player.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view message) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    /// Hands a web, store or mail link to the system. An empty one, as an unset setting gives, is only logged.
    virtual void open(const std::string& url) = 0;
};

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual bool supported() const = 0;
    /// `completed`, which may be empty, is called later if the player goes through with it.
    virtual void share(const std::string& text, const std::string& link, std::function<void()> completed) = 0;
};

/// The store's in-app review prompt.
class Rating {
public:
    virtual ~Rating() = default;
    virtual void init(const std::string& storeId) = 0;
    virtual bool supported() const = 0;
    virtual void requestReview() = 0;
};

/// The store's in-app update service.
class Updates {
public:
    virtual ~Updates() = default;
    virtual bool supported() const = 0;
    /// Answers later, as an event; a failed check answers false.
    virtual void check(std::function<void(bool available)> answer) = 0;
    virtual void startUpdate() = 0;
};

/// What the system does to the application. The game fills in the handlers, and the platform calls them.
struct LifeCycle {
    std::function<void()> deactivate = [] {};  ///< Gone to the background, or about to be closed.
    std::function<void()> activate = [] {};
    std::function<void()> back = [this] { exit(); };  ///< The back key, which leaves until the game takes it over.

    /// Ends the application once the current event is over.
    void exit() { exiting = true; }
    bool exiting = false;
};

}  // namespace vaultmere::platform
