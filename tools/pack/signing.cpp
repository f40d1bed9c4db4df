/*
 * Makes Ed25519 key pairs and signs packages with libsodium. The keys are kept as files of hex
 * digits: makeKeys() writes both, and sign() reads the private one back and returns the signature
 * followed by the package in one string.
 */
#include "pack/signing.h"

#include <sodium.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "pack/source.h"

namespace vaultmere::pack {
namespace {

using PrivateKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;

void startSodium() {
    // Only a negative result is a failure; a repeated start returns 1.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <std::size_t Size>
std::string inHex(const std::array<unsigned char, Size>& key) {
    // Two digits for each byte, and the closing zero that sodium_bin2hex writes.
    std::array<char, 2 * Size + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), key.data(), key.size());
}

}  // namespace

void makeKeys(const fs::path& privateKey, const fs::path& publicKey) {
    startSodium();
    PrivateKey secret{};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> known{};
    crypto_sign_keypair(known.data(), secret.data());

    std::ofstream file(privateKey);
    // The rights are narrowed while the file is still empty.
    fs::permissions(privateKey, fs::perms::owner_read | fs::perms::owner_write);
    if (!(file << inHex(secret) << std::flush)) throw std::runtime_error("cannot write " + privateKey.string());
    writeFile(publicKey, inHex(known));
}

std::string sign(std::string_view package, const fs::path& privateKey) {
    startSodium();
    const std::string digits = readFile(privateKey);
    PrivateKey secret{};
    std::size_t length = 0;
    // Line breaks are skipped. Other stray characters fail, and a short key is caught by its
    // length.
    if (sodium_hex2bin(secret.data(), secret.size(), digits.data(), digits.size(), "\n", &length, nullptr) != 0 ||
        length != secret.size()) {
        throw std::runtime_error(privateKey.string() + " is no private key");
    }
    const std::vector<unsigned char> content(package.begin(), package.end());
    std::vector<unsigned char> whole(crypto_sign_BYTES + content.size());
    crypto_sign(whole.data(), nullptr, content.data(), content.size(), secret.data());
    return {whole.begin(), whole.end()};
}

}  // namespace vaultmere::pack
