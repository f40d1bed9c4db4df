// Reports installs, launches and progress to the publisher's tracking service, with the player's country.
#pragma once

#include <map>
#include <string>

#include "core/context.h"
#include "core/requests.h"

namespace vaultmere::services {

class Tracking {
public:
    explicit Tracking(core::Context& context) : context_(context), requests_(context.platform.web) {}

    void lookUpCountry();

    void reportInstall();
    void reportLaunch();
    /// A level was "started" or "completed".
    void reportLevel(int level, const std::string& action);
    /// The progress inside a level, in percent.
    void reportProgress(int level, int progress);

private:
    void countryArrived(const std::string& reply);
    void post(const std::string& path, const platform::Form& fields);

    core::Context& context_;
    /// The one form of all requests. It is never cleared, so each also carries the fields of those before it.
    std::map<std::string, std::string> variables_;
    std::string country_ = "Null";
    core::Requests requests_;
};

}  // namespace vaultmere::services
