// Text made safe for a link's query or a form's body.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace vaultmere {

/// Whether the four marks - . _ ~, which a link may carry as they are, are escaped as well.
enum class Marks { Kept, Escaped };

/// Letters and digits stand for themselves; every other byte is escaped.
inline std::string urlEncoded(std::string_view text, Marks marks = Marks::Kept) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    const std::string_view kept = marks == Marks::Kept ? plain : plain.substr(0, plain.size() - 4);
    std::string encoded;
    for (const char byte : text) {
        if (kept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace vaultmere
