// The advert service with its mediation, and its consent-form service. Every answer comes later, as an event.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vaultmere::platform {

enum class AdvertKind { Interstitial, Rewarded, AppOpen };

struct AdvertEvents {
    std::function<void()> loaded = [] {};
    std::function<void()> loadFailed = [] {};
    std::function<void()> shown = [] {};
    std::function<void()> failedToShow = [] {};
    std::function<void()> rewardEarned = [] {};  ///< At most once for each showing, before it is dismissed.
    std::function<void()> dismissed = [] {};
};

/// Holds one full-screen advert at a time. Destroying it ends its events.
class AdvertUnit {
public:
    virtual ~AdvertUnit() = default;

    virtual void load() = 0;
    virtual bool loaded() const = 0;
    /// Uses the loaded advert up. The system may deactivate the application while it shows.
    virtual void show() = 0;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    /// Prepares mediation and the advert network, where the device has them. Requests no advert.
    virtual void setUp(const std::string& applicationId) = 0;
    /// Comes once consent is settled, and before the first unit is made.
    virtual void initialise() = 0;
    /// Null where that kind is not supported.
    virtual std::unique_ptr<AdvertUnit> makeUnit(AdvertKind kind, const std::string& unitId, AdvertEvents events) = 0;
};

class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    using Outcome = std::function<void(bool succeeded)>;

    virtual ~Consent() = default;

    virtual void requestUpdate(Outcome outcome) = 0;
    virtual Status status() const = 0;

    virtual bool formAvailable() const = 0;
    /// A new request replaces one that is pending.
    virtual void loadForm(Outcome outcome) = 0;
    virtual void showForm(std::function<void()> dismissed) = 0;
};

}  // namespace vaultmere::platform
