/*
 * Moves whole files between disk and strings, lists folders and offers small string helpers. Both
 * listing functions share one template and differ only in the iterator they pick. Reads and writes
 * that fail throw instead of returning a status.
 */
#include "pack/source.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>

namespace vaultmere::pack {
namespace {

template <typename Iterator>
std::vector<fs::path> list(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : Iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iterators promise no order, so the sort is what makes results repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The temporary file lies in the target's own folder, so the rename need not cross file
    // systems; the random suffix keeps two writers apart.
    const fs::path temporary = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check below also sees a late failure, before
    // the rename replaces an existing file.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(temporary, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    return list<fs::directory_iterator>(folder, extension);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    return list<fs::recursive_directory_iterator>(folder, extension);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end - start));
        // If end is npos, this gives npos too and ends the loop. In "a, b" the parts start at 0
        // and 3.
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") + 1 - first));
}

std::string fingerprint(std::string_view bytes) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    // Two digits for each byte, and room for the zero that sodium_bin2hex writes at the end.
    std::array<char, hash.size() * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

}  // namespace vaultmere::pack
