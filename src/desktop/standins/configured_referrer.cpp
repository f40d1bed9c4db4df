/*
 * Answers a query with the percent-decoded referrer from the settings, by way of a zero-length
 * timer on the stage.
 */
#include "desktop/standins/configured_referrer.h"

#include <curl/curl.h>

#include <memory>

namespace vaultmere::desktop {

void ConfiguredReferrer::query(std::function<void(Result<std::string>)> answer) {
    const std::string escaped = around_.settings.text("standins.referrer");
    int length = 0;
    // "a%3Db" becomes "a=b". Decoding can yield zero bytes, so the length and not a terminator
    // ends the text; a null result gives an empty referrer.
    const std::unique_ptr<char, void (*)(void*)> plain(curl_easy_unescape(nullptr, escaped.c_str(), 0, &length),
                                                       curl_free);
    const std::string referrer = plain ? std::string(plain.get(), static_cast<std::size_t>(length)) : std::string();
    scope_.after(stage::Duration::zero(), [answer = std::move(answer), referrer] { answer(referrer); });
}

}  // namespace vaultmere::desktop
