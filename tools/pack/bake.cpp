/*
 * Reads a source folder into tables, texts and planned symbols, then renders, assembles and zips
 * them into the bytes of a package. Faults are gathered at each stage and thrown together, so one
 * run shows many of them. The finished bytes are opened again with the package reader, and the
 * touch checks work on that result rather than on the sources. Their findings are traced back
 * through the plans to a place in a source file.
 */
#include "pack/bake.h"

#include <fmt/format.h>
#include <zip.h>

#include <iostream>

#include "pack/catalogs.h"
#include "pack/frame_check.h"
#include "pack/touch_check.h"
#include "package/format.h"
#include "package/package.h"
#include "room/level.h"

namespace vaultmere::pack {
namespace {

constexpr std::size_t mostFaultsShown = 30;

// Does nothing without faults. With 35, the message has the first 30 and then "and 5 more".
void refuseAny(std::vector<std::string> faults) {
    if (faults.empty()) return;
    if (const auto count = faults.size(); count > mostFaultsShown) {
        faults.resize(mostFaultsShown);
        faults.push_back(fmt::format("and {} more", count - mostFaultsShown));
    }
    throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

// Each problem names a spot in the package's tables by pointer, which the source tables turn back
// into a place in a file. Problems here refuse a draft too.
std::shared_ptr<const room::Level> checkLevel(const std::shared_ptr<const package::Package>& package,
                                              const Tables& tables) {
    std::vector<std::string> faults;
    room::LoadedLevel loaded = room::loadLevel(package, room::Proof::Full);
    for (const auto& problem : loaded.problems) {
        faults.emplace_back(SourceError(tables.placeOf(problem.pointer), problem.message).what());
    }
    refuseAny(faults);
    return loaded.level;
}

/// A clip inside an instance, or from a template of the kit, is reported where the symbol places it.
Place placeOf(const ClipFault& fault, const Plans& plans) {
    const PlannedClip* clip = &plans.at(fault.symbol);
    const std::string file = clip->place.file;
    Place place = clip->place;
    // The route's numbers count only the children that are not drawings. With a drawing, clip A, a
    // drawing and clip B as children, index 1 means B.
    for (const std::size_t index : fault.route) {
        std::vector<const PlannedClip*> parts;
        for (const PlannedClip& part : clip->children) {
            if (!part.drawing) parts.push_back(&part);
        }
        // The plan of an instance does not list its symbol's contents, so a route that goes on
        // inside it ends here with the last place found.
        if (index >= parts.size()) break;
        clip = parts[index];
        // A clip that a kit template brought in has a place in another file; the last place in the
        // symbol's own file is kept instead.
        if (clip->place.file == file) place = clip->place;
    }
    return place;
}

/// What a finger would miss, and what the room's controls would hide. A draft is only warned of them.
void checkPlaces(const std::vector<ClipFault>& clipFaults, const Plans& plans, bool draft) {
    std::vector<std::string> faults;
    faults.reserve(clipFaults.size());
    for (const ClipFault& fault : clipFaults) {
        faults.emplace_back(SourceError(placeOf(fault, plans), (draft ? "warning: " : "") + fault.message).what());
    }
    if (!draft) refuseAny(faults);
    for (const auto& warning : faults) std::cerr << warning << '\n';
}

Json addSounds(const Sources& sources, Entries& entries) {
    Json names = Json::array();
    // Without a "sounds" key the list has one folder, also named sounds.
    for (const Json& folder : sources.tables.json["package"].value("sounds", Json{"sounds"})) {
        for (const auto& file : filesIn(sources.folder / folder.get<std::string>(), ".ogg")) {
            names.push_back(file.stem());
            entries[package::soundEntry(file.stem())] = readFile(file);
        }
    }
    return names;
}

}  // namespace

Sources::Sources(const fs::path& sourceFolder, const fs::path& sharedKit) : folder(sourceFolder) {
    for (const auto& file : filesIn(folder, ".yaml")) tables.load(file);
    if (!tables.json.contains("package") || !tables.json["package"].contains("kind")) {
        throw SourceError({folder / "package.yaml"}, "a source folder needs this file, with its kind");
    }
    // Refusing unknown keys turns a misspelt "sounds" into an error instead of a package that
    // silently lacks its sounds.
    for (const auto& entry : tables.json["package"].items()) {
        if (entry.key() == "kind" || entry.key() == "sounds") continue;
        throw SourceError(tables.placeOf("/package/" + entry.key()),
                          "unknown key '" + entry.key() + "'; expected one of: kind, sounds");
    }
    texts = tables.texts;

    // The type table is loaded apart from the source tables so that it does not end up in the
    // package.
    Tables type;
    type.load(sharedKit / "type.yaml");
    Kit kit;
    kit.addFolder(sharedKit);
    kit.addFolder(folder / "kit");

    std::vector<std::string> faults;
    for (const auto& file : filesUnder(folder / "views", ".svg")) {
        // Caught per file, so that one bad drawing does not hide the faults of the rest.
        try {
            // A symbol is named by its file's stem alone, so views/a/Door.svg and views/b/Door.svg
            // collide.
            if (plans.contains(file.stem())) throw SourceError({file}, "another symbol has this name");
            plans.emplace(file.stem(), planSymbol(file, kit, type.json["type"], drawings, texts));
        } catch (const SourceError& fault) {
            faults.emplace_back(fault.what());
        }
    }
    refuseAny(faults);
}

// Takes the sources by value because baking uses them up: the drawings get rendered in place and a
// table is erased.
std::string bake(Sources sources, const fs::path& cache, bool draft) {
    Entries entries;
    std::vector<std::string> untranslated;
    entries[package::textsEntry] = toText(translate(sources.texts, sources.folder / "po", untranslated));
    if (!draft) refuseAny(untranslated);

    // Has to come before assembling, which skips drawings without image bytes and measures clips
    // by the rendered boxes.
    renderAll(sources.drawings, cache);
    entries[package::symbolsEntry] = toText(assemble(sources.plans, sources.drawings, entries));

    // The kind and the sound folders are read from the "package" table, so the manifest must be
    // built before that table is erased. Its contents travel in the manifest and not among the
    // game's tables.
    const Json manifest{{"format", package::formatVersion},
                        {"kind", sources.tables.json["package"]["kind"]},
                        {"sounds", addSounds(sources, entries)}};
    entries[package::manifestEntry] = toText(manifest);
    sources.tables.json.erase("package");
    entries[package::tablesEntry] = toText(sources.tables.json);

    std::string bytes = zip(entries);
    const auto opened = package::Package::open(bytes);
    if (!opened)
        throw SourceError({sources.folder / "package.yaml"}, "the game would refuse the package: " + opened.reason());
    std::vector<ClipFault> faults = checkTouchAreas(**opened);
    // Only a level has a room whose controls can cover something.
    if ((*opened)->kind() == "level") {
        const std::vector<ClipFault> hidden = checkFrameCovers(*checkLevel(*opened, sources.tables));
        faults.insert(faults.end(), hidden.begin(), hidden.end());
    }
    checkPlaces(faults, sources.plans, draft);
    return bytes;
}

std::string zip(const Entries& entries) {
    // One date for all entries, so that the time of baking does not change the bytes.
    constexpr std::time_t fixedDate = 1'000'000'000;
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive gives up one reference to the source. This extra one keeps the memory
    // alive for reading the result, and the smart pointer releases it.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& entry : entries) {
        // The library does not copy the data here and reads it when the archive closes, so the
        // entries must stay unchanged until then.
        zip_source_t* content = zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
        const auto index = zip_file_add(archive, entry.first.c_str(), content, ZIP_FL_ENC_UTF_8);
        // JSON shrinks well. The images and sounds are compressed formats already and are stored
        // as they are.
        zip_set_file_compression(archive, index, entry.first.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // The zip format keeps local time, so the date is one that reads the same in every zone.
        std::tm date = *std::gmtime(&fixedDate);
        date.tm_isdst = -1;
        zip_file_set_mtime(archive, index, std::mktime(&date), 0);
    }
    zip_stat_t written;
    // The order counts: closing writes the archive into memory, and only then are its size known
    // and its bytes there to read.
    if (zip_close(archive) != 0 || zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0) {
        throw std::runtime_error("the package could not be zipped");
    }
    std::string bytes(written.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace vaultmere::pack
