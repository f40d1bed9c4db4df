// Ed25519 signatures for promotion packages. Keys are kept in files, in hexadecimal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vaultmere::pack {

/// Writes a new pair; only its owner can read the private key.
void makeKeys(const std::filesystem::path& privateKey, const std::filesystem::path& publicKey);

/// The signature, followed by the package.
std::string sign(std::string_view package, const std::filesystem::path& privateKey);

}  // namespace vaultmere::pack
