/*
 * Builds a mailto link from the settings, the word tables of the current language and the game's
 * version, and hands it to the platform to open. The player still sees the mail and can fill it in
 * before sending.
 */
#include "shell/feedback_mail.h"

#include <fmt/format.h>

#include "package/url_encoding.h"

namespace vaultmere::shell {
namespace {

// The three device lines are left for the player to fill in.
std::string body(const Json& words, const std::string& gameName, const std::string& version) {
    const auto word = [&words](const char* key) { return words.at(key).get<std::string>(); };
    return fmt::format("{}\n{}\n{}\n\n{}\n\n{}{}\n{}{}\n\n{}\n{}\n{}", word("os"), word("manufacturer"), word("model"),
                       word("greeting"), word("game"), gameName, word("version"), version, word("issue"), word("level"),
                       word("comment"));
}

std::string mailLink(const core::Context& context) {
    const std::string recipient = context.settings.text("contact.recipient");
    // Checked first, so that without a recipient neither the word tables nor the game's title are
    // looked up.
    if (recipient.empty()) return "";

    const std::string& language = context.language.name();
    const Json& words = context.library.shellPackage().tables().at("feedback").at(language);
    const std::string gameName = context.settings.text("contact.gameTitles." + language);
    // Subject and body are encoded because the body has line breaks, and a plain "&" in either
    // would be read as the start of another field of the link.
    return fmt::format("mailto:{}?cc={}&subject={}&body={}", recipient, context.settings.text("contact.cc"),
                       urlEncoded(words.at("subject").get<std::string>()),
                       urlEncoded(body(words, gameName, context.platform.version)));
}

}  // namespace

void openFeedbackMail(const core::Context& context) {
    context.platform.links.open(mailLink(context));
}

}  // namespace vaultmere::shell
