/*
 * Rewrites a package wholly in memory. The zip archive is unpacked into pairs of name and bytes,
 * the caller edits the parsed JSON of the tables entry, and all pairs are zipped again in their
 * old order. The other entries keep their contents.
 */
#include "support/edited_package.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "package/format.h"

namespace vaultmere::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(const std::string& package) {
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, nullptr);
    // Discarding closes the archive without writing. A failed open leaves a null pointer, for
    // which the deleter is not called.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error("not a package");
    Entries entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        zip_stat_index(archive.get(), i, 0, &entry);
        std::string bytes(entry.size, '\0');
        zip_file_t* file = zip_fopen_index(archive.get(), i, 0);
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        entries.emplace_back(entry.name, std::move(bytes));
    }
    return entries;
}

std::string zipped(const Entries& entries) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its hold on the source; this second one keeps the finished
    // bytes readable until zip_source_free.
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The bytes are borrowed and read only on closing, so the entries must outlive zip_close.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                     ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    zip_stat_t written;
    zip_source_stat(memory, &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

}  // namespace

std::string withTables(const std::string& package, const std::function<void(Json& tables)>& edit) {
    Entries entries = entriesOf(package);
    for (auto& [name, bytes] : entries) {
        // Without a tables entry the edit is never called.
        if (name != package::tablesEntry) continue;
        Json tables = Json::parse(bytes);
        edit(tables);
        bytes = tables.dump();
    }
    return zipped(entries);
}

}  // namespace vaultmere::test
