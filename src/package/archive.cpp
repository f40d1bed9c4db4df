/*
 * Reads a zip package held wholly in memory. open gives null for bytes that libzip cannot open or
 * that pass the limits on entries and sizes. check then walks the entries and tests each one's
 * name and data before the caller's inspector sees it, while holds and read look up single entries
 * by name.
 */
#include "package/archive.h"

#include <zip.h>

#include <set>
#include <string_view>

namespace vaultmere::package {
namespace {

constexpr zip_int64_t mostEntries = 20'000;
// 16 MiB, or 16,777,216 bytes, once unpacked; an entry of exactly that size still passes.
constexpr zip_uint64_t largestEntry = 16U << 20U;

/// Nothing is unpacked to disk, but a name is checked as if it could be: one that is absolute or climbs is refused.
bool leadsOut(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
    // Compares whole parts between slashes of either kind: "a/../b" is refused at its second part,
    // while "a..b/c" passes. After the last part, end is the name's size, so start goes one beyond
    // it and the loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::shared_ptr<const Archive> Archive::open(std::string bytes) {
    auto archive = std::make_shared<const Archive>(std::move(bytes));
    return archive->sane() ? archive : nullptr;
}

Archive::Archive(std::string bytes) : bytes_(std::move(bytes)), zip_(nullptr, zip_discard) {
    // The 0 leaves the buffer in the ownership of bytes_. libzip reads from it for as long as zip_
    // is open, so bytes_ must not be changed or moved in that time.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    if (source == nullptr) return;
    zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    // libzip takes over the source only when the opening succeeds; after a failure it is still
    // ours to free.
    if (!zip_) zip_source_free(source);
}

bool Archive::sane() const {
    if (!zip_) return false;
    const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
    if (count > mostEntries) return false;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        // Tested before any unpacking, because read allocates the full stated size at once.
        if (zip_stat_index(zip_.get(), i, 0, &entry) != 0 || entry.size > largestEntry) return false;
    }
    return true;
}

std::optional<std::string> Archive::check(const Inspect& inspect) const {
    std::set<std::string> names;
    const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* found = zip_get_name(zip_.get(), static_cast<zip_uint64_t>(i), 0);
        // An entry without a readable name becomes an empty one, which leadsOut refuses.
        const std::string name = found != nullptr ? found : "";
        if (leadsOut(name)) return "the entry '" + name + "' would lead out of the package";
        // A lookup by name finds just one entry, so a second of the same name would make it
        // unclear which of them is meant.
        if (!names.insert(name).second) return "two entries are named " + name;
        const auto bytes = read(i);
        if (!bytes) return name + " is damaged";
        if (auto fault = inspect(name, *bytes)) return fault;
    }
    return std::nullopt;
}

bool Archive::holds(const std::string& name) const {
    return zip_name_locate(zip_.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> Archive::read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(zip_.get(), name.c_str(), 0);
    return index >= 0 ? read(index) : std::nullopt;
}

std::optional<std::string> Archive::read(std::int64_t index) const {
    zip_stat_t entry;
    if (zip_stat_index(zip_.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    // The checksum is only compared by a read that meets the end.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    // Asks for the stated size and then for one byte more, which must give 0. A short first read,
    // a surplus byte or an error at the end all make the entry count as damaged.
    const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace vaultmere::package
