#include "services/promotions/promotion_list.h"

#include <charconv>
#include <pugixml.hpp>

namespace vaultmere::services {

std::optional<PromotionList> PromotionList::from(const platform::Reply& reply) {
    pugi::xml_document document;
    if (!reply.ok || !document.load_buffer(reply.body.data(), reply.body.size())) return std::nullopt;
    PromotionList list;
    for (const pugi::xml_node element : document.document_element().children()) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            list.values_.try_emplace({element.name(), attribute.name()}, attribute.value());
        }
    }
    return list;
}

std::string PromotionList::text(const std::string& element, const std::string& attribute) const {
    const auto found = values_.find({element, attribute});
    return found == values_.end() ? std::string() : found->second;
}

int PromotionList::number(const std::string& element, const std::string& attribute) const {
    const std::string digits = text(element, attribute);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace vaultmere::services
