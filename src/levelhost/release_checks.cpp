/*
 * Fetches two XML files from the level server and applies their numbers to the stored level files
 * and to the saved count of released levels. Both questions go through fetch, which parses the
 * reply and hands its root element to the caller's function, and wholeNumber drops values that are
 * not plain numbers.
 */
#include "levelhost/release_checks.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>

namespace vaultmere::levelhost {
namespace {

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number of zero or more: "12" gives 12, while "", "12a", "-3" and a
    // number too large for an int give nothing.
    if (parsed.ec != std::errc{} || parsed.ptr != end || number < 0) return std::nullopt;
    return number;
}

}  // namespace

ReleaseChecks::ReleaseChecks(core::Context& context, LevelFiles& files)
    : context_(context),
      files_(files),
      requests_(context.platform.web),
      onlineLevel_released_(context.state, "onlineLevel_released", core::offlinecount) {}

void ReleaseChecks::askVersions() {
    fetch("LevelVersionCheck.xml", [this](const pugi::xml_node& root) {
        LevelFiles::Versions current;
        for (int level = 1; level <= core::lastLevel; ++level) {
            const std::string element = "L" + std::to_string(level);
            // A missing element reads as an empty text, so a level that the file leaves out or
            // garbles gets no entry, rather than version 0.
            if (const auto version = wholeNumber(root.child_value(element.c_str()))) current[level] = *version;
        }
        files_.dropOutdated(std::move(current));
    });
}

void ReleaseChecks::askReleased() {
    fetch("OnlineReleaseLevel.xml", [this](const pugi::xml_node& root) {
        if (const auto count = wholeNumber(root.child("onlinelevel_released").attribute("id").value())) {
            onlineLevel_released_.set(*count);
        }
    });
}

void ReleaseChecks::fetch(const std::string& file, std::function<void(const pugi::xml_node&)> read) {
    const std::string address = context_.settings.address("levels.server_path", file);
    requests_.get(address, [this, file, read = std::move(read)](const platform::Reply& reply) {
        // Trimming lets a version with spaces or line breaks around it through wholeNumber, which
        // would refuse them.
        constexpr unsigned options = pugi::parse_default | pugi::parse_trim_pcdata;
        pugi::xml_document document;
        if (reply.ok && document.load_buffer(reply.body.data(), reply.body.size(), options)) {
            // The nodes belong to the local document, so `read` must take what it needs before it
            // returns.
            read(document.document_element());
        } else {
            context_.platform.log.write(file + " could not be read");
        }
    });
}

}  // namespace vaultmere::levelhost
