/*
 * Connects the English texts of the sources with one gettext catalog per foreign language. Baking
 * reads the catalogs and collects the translations by English text and locale, listing what is
 * missing. Updating writes each catalog anew from the current texts and carries over the
 * translations that still count. Both go through the same reader, so an entry that baking would
 * ignore is not kept by an update either.
 */
#include "pack/catalogs.h"

#include <gettext-po.h>

#include <iostream>
#include <memory>
#include <set>

#include "package/languages.h"

namespace vaultmere::pack {
namespace {

using PoFile = std::unique_ptr<po_file, void (*)(po_file_t)>;

// The library requires that a handler does not return from a fatal error.
void complain(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int, const char* text) {
    std::cerr << (file != nullptr ? file : "po") << ':' << line << ": " << text << '\n';
    if (severity == PO_SEVERITY_FATAL_ERROR) std::exit(EXIT_FAILURE);
}

// Called for a problem that concerns two messages; the first one's position and text are reported.
void complainTwice(int severity, po_message_t message, const char* file, std::size_t line, std::size_t column,
                   int multiline, const char* text, po_message_t, const char*, std::size_t, std::size_t, int,
                   const char*) {
    complain(severity, message, file, line, column, multiline, text);
}

constexpr po_xerror_handler handler{complain, complainTwice};

// English needs no catalog, since the English text is itself the key.
std::vector<std::string> foreignLocales() {
    std::vector<std::string> locales;
    for (const auto& language : package::languages) {
        if (language.locale != "en") locales.emplace_back(language.locale);
    }
    return locales;
}

/// Without the entries that are empty or marked as fuzzy.
std::map<std::string, std::string> read(const fs::path& file) {
    std::map<std::string, std::string> translations;
    const PoFile po(po_file_read(file.c_str(), &handler), po_file_free);
    // A catalog that cannot be read counts as empty: baking then reports its texts as missing, and
    // updating starts it afresh.
    if (!po) return translations;
    po_message_iterator_t messages = po_message_iterator(po.get(), nullptr);
    while (po_message_t message = po_next_message(messages)) {
        const bool usable = po_message_is_fuzzy(message) == 0 && po_message_is_obsolete(message) == 0;
        if (usable && *po_message_msgstr(message) != '\0')
            translations[po_message_msgid(message)] = po_message_msgstr(message);
    }
    po_message_iterator_free(messages);
    return translations;
}

// Collects the three characters from each brace on, so "{0} of {1}" gives "{0}" and "{1}". Order
// does not matter but number does: a translation may swap the blanks, yet not drop or repeat one.
std::multiset<std::string> blanks(const std::string& text) {
    std::multiset<std::string> marks;
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        marks.insert(text.substr(at, 3));
    return marks;
}

}  // namespace

Json translate(const Texts& texts, const fs::path& poFolder, std::vector<std::string>& missing) {
    Json json = Json::object();
    for (const auto& locale : foreignLocales()) {
        const auto translations = read(poFolder / (locale + ".po"));
        for (const auto& text : texts) {
            const auto found = translations.find(text.first);
            // A translation with other blanks than the English is treated as missing, because
            // filling it in would lose a value or ask for one that is not there.
            if (found != translations.end() && blanks(found->second) == blanks(text.first)) {
                json[text.first][locale] = found->second;
            } else {
                // The fault points to the first place that uses the text, so each text must come
                // with at least one place.
                missing.emplace_back(
                    SourceError(text.second.front(), locale + ".po has no usable translation of \"" + text.first + '"')
                        .what());
            }
        }
    }
    return json;
}

void updateCatalogs(const Texts& texts, const fs::path& poFolder) {
    fs::create_directories(poFolder);
    for (const auto& locale : foreignLocales()) {
        const fs::path file = poFolder / (locale + ".po");
        // Read before the file is overwritten. Translations of texts that are no longer used are
        // left behind, and so are fuzzy ones, whose texts come back empty.
        auto translations = read(file);
        const PoFile po(po_file_create(), po_file_free);
        po_message_iterator_t messages = po_message_iterator(po.get(), nullptr);
        const auto add = [&](const std::string& english, const std::string& translation) {
            po_message_t message = po_message_create();
            po_message_set_msgid(message, english.c_str());
            po_message_set_msgstr(message, translation.c_str());
            // From here on the file owns the message and frees it with itself; the returned
            // pointer is for adding to it.
            po_message_insert(messages, message);
            return message;
        };
        // In a catalog the entry with the empty English text is the header. It declares UTF-8,
        // which the translations need to be read back correctly.
        add("", "Language: " + locale +
                    "\nMIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n");
        for (const auto& text : texts) {
            // A text without a translation gets an empty one from the map, which is how a catalog
            // marks it as still to do.
            po_message_t message = add(text.first, translations[text.first]);
            // This value tells the library that there is no line number. Places are noted by file
            // name alone, so moving a text within its file leaves the catalog unchanged.
            constexpr auto noLine = static_cast<std::size_t>(-1);
            for (const Place& place : text.second)
                po_message_add_filepos(message, fs::path(place.file).filename().c_str(), noLine);
        }
        po_message_iterator_free(messages);
        if (po_file_write(po.get(), file.c_str(), &handler) == nullptr)
            throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace vaultmere::pack
