/*
 * Returns the stored identifier if it is exactly 32 lower-case hexadecimal digits; otherwise it
 * draws a new one and returns that only once it has been written.
 */
#include "desktop/device_id.h"

#include <random>

namespace vaultmere::desktop {
namespace {

constexpr const char* file = "device-id";
constexpr std::string_view digits = "0123456789abcdef";
constexpr std::size_t length = 32;

}  // namespace

std::string deviceId(platform::Storage& storage) {
    const auto stored = storage.read(file);
    if (!stored && storage.exists(file)) return "";  // Do without for one launch, and keep the identity.
    std::string id = stored.value_or("");
    if (id.size() == length && id.find_first_not_of(digits) == std::string::npos) return id;

    std::random_device random;
    id.resize(length);
    // Sixteen divides the generator's range evenly, so no digit is favoured.
    for (char& digit : id) digit = digits[random() % digits.size()];
    return storage.write(file, id) ? id : "";
}

}  // namespace vaultmere::desktop
