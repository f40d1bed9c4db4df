/*
 * Turns a signed file into lists of promoted games, in steps that must each succeed: the
 * signature, the package, its kind, and at least one new release. The signature is checked over
 * the raw bytes, before anything parses them. listOf() then reads each category and drops unusable
 * entries one by one, without failing the whole file.
 */
#include "services/promotions/catalogue.h"

#include <sodium.h>

#include <algorithm>
#include <optional>

#include "package/json.h"
#include "package/package.h"

namespace vaultmere::services {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());  // NOLINT(*-reinterpret-cast)
}

bool signatureHolds(std::string_view signedFile, std::string_view keyInHex) {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
    std::size_t length = 0;
    // sodium_init() returns 1 if it has already run, so only a negative result is a failure. The
    // size check must precede substr(), which throws when the start lies beyond the end.
    if (sodium_init() < 0 || signedFile.size() < crypto_sign_BYTES) return false;
    // Line ends in the key's text are ignored.
    if (sodium_hex2bin(key.data(), key.size(), keyInHex.data(), keyInHex.size(), "\n", &length, nullptr) != 0)
        return false;
    const std::string_view content = signedFile.substr(crypto_sign_BYTES);
    // A key that is too short still decodes without an error, so its length is compared here.
    return length == key.size() &&
           crypto_sign_verify_detached(bytesOf(signedFile), bytesOf(content), content.size(), key.data()) == 0;
}

std::string textOf(const Json& entry, const char* field) {
    const auto found = entry.find(field);
    // A field that is missing or is not text gives an empty string; as a link, that matches no
    // accepted prefix and the entry is dropped.
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// An entry without a picture, or with a link that may not be opened, is left out.
std::vector<PromotedGame> listOf(const package::Package& package, const char* category) {
    const auto table = package.tables().find("games");
    // A missing table or category counts as an empty list, which open() refuses only for new
    // releases.
    if (table == package.tables().end() || !table->contains(category)) return {};
    std::vector<PromotedGame> games;
    for (const Json& entry : table->at(category)) {
        PromotedGame game{textOf(entry, "name"), textOf(entry, "link"), package.symbol(textOf(entry, "picture"))};
        if (game.picture && isWebOrStoreLink(game.link)) games.push_back(std::move(game));
    }
    return games;
}

}  // namespace

Result<Catalogue> Catalogue::open(std::string_view signedFile, std::string_view publicKeyInHex) {
    if (!signatureHolds(signedFile, publicKeyInHex)) return Error{"it does not carry the publisher's signature"};
    const auto package = package::Package::open(std::string(signedFile.substr(crypto_sign_BYTES)));
    if (!package) return Error{package.reason()};
    if ((*package)->kind() != "promotion") return Error{"it is no promotion"};

    Catalogue catalogue;
    for (std::size_t i = 0; i < categories.size(); ++i) catalogue.lists[i] = listOf(**package, categories[i]);
    if (catalogue.newReleases().empty()) return Error{"it has no new release"};
    return catalogue;
}

bool isWebOrStoreLink(std::string_view link) {
    // The unsigned comparison refuses spaces and the control characters below them, but lets bytes
    // from 0x80 up pass.
    const bool plain = std::all_of(link.begin(), link.end(), [](unsigned char c) { return c > ' '; });
    return plain && (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://"));
}

}  // namespace vaultmere::services
