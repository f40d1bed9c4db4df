// A list file of the promotion server: XML whose values are attributes of the root's children.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/web.h"

namespace vaultmere::services {

class PromotionList {
public:
    /// Nothing for a failed request, or a reply that is not XML.
    static std::optional<PromotionList> from(const platform::Reply& reply);

    /// What is missing reads as empty, and as 0.
    std::string text(const std::string& element, const std::string& attribute = "id") const;
    int number(const std::string& element, const std::string& attribute = "id") const;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace vaultmere::services
