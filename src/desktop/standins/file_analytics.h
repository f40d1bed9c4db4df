// Analytics events go no further than analytics.jsonl in the stand-ins' folder, one to a line.
#pragma once

#include <fstream>

#include "desktop/standins/shared_file.h"
#include "platform/analytics.h"

namespace vaultmere::desktop {

class FileAnalytics final : public platform::Analytics {
public:
    explicit FileAnalytics(const Surroundings& around) : around_(around), folder_(sharedFolder(around)) {}

    void log(const std::string& name, const Parameters& parameters) override {
        const Json event{{"name", name}, {"parameters", parameters}};
        around_.events.report("analytics", event);
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        std::ofstream(folder_ / "analytics.jsonl", std::ios::app) << toText(event) + '\n';
    }

private:
    const Surroundings& around_;
    std::filesystem::path folder_;
};

}  // namespace vaultmere::desktop
