#include "services/tracking.h"

namespace vaultmere::services {
namespace {

const std::string game_Name = "vaultmere_mystery_3";
const std::string dailyUsers = "CommonAnalytics/DailyActiveUsers/";

}  // namespace

void Tracking::lookUpCountry() {
    requests_.get(context_.settings.address("services.tracking.geolocationHost", "json/"),
                  [this](const platform::Reply& reply) {
                      if (reply.ok) countryArrived(reply.body);
                  });
}

void Tracking::countryArrived(const std::string& reply) {
    const auto place = parseJson(reply);
    if (!place) return;
    const auto country = place->find("country");
    if (country == place->end()) {
        country_ = "undefined";
    } else {
        country_ = country->is_string() ? country->get<std::string>() : toText(*country);
    }
}

void Tracking::reportInstall() {
    post(dailyUsers + context_.settings.text("services.tracking.installScript"),
         {{"username", context_.platform.deviceId}, {"game", game_Name}});
}

void Tracking::reportLaunch() {
    post(dailyUsers + "track_login.php", {{"username", context_.platform.deviceId}, {"game", game_Name}});
}

void Tracking::reportLevel(int level, const std::string& action) {
    post(dailyUsers + "track_level.php", {{"username", context_.platform.deviceId},
                                          {"game", game_Name},
                                          {"level", std::to_string(level)},
                                          {"action", action}});
}

void Tracking::reportProgress(int level, int progress) {
    post("CommonAnalytics/UpdateProgress/allGames_update_progress.php", {{"player_id", context_.platform.deviceId},
                                                                         {"level", std::to_string(level)},
                                                                         {"progress", std::to_string(progress)},
                                                                         {"game_name", game_Name}});
}

void Tracking::post(const std::string& path, const platform::Form& fields) {
    if (context_.platform.deviceId.empty()) {
        context_.platform.log.write("nothing is tracked on a device without an identifier");
        return;
    }
    for (const auto& field : fields) variables_[field.first] = field.second;
    variables_["country"] = country_;
    const std::string address = context_.settings.address("services.tracking.host", path);
    if (address.empty()) return;
    requests_.post(address, {variables_.begin(), variables_.end()}, [this, path](const platform::Reply& reply) {
        if (!reply.ok) context_.platform.log.write("tracking: " + path + " was not delivered");
    });
}

}  // namespace vaultmere::services
