// Opening a package: what is taken from it, and what it refuses when a file is bad, cut short or damaged.
#include "package/package.h"

#include <gmock/gmock.h>

#include <functional>

#include "pack/bake.h"

namespace vaultmere::package {
namespace {

using pack::Entries;
using testing::HasSubstr;

/// The smallest file that a WebP header check accepts: a lossless picture whose data is these bytes.
std::string webp(std::string data) {
    // The byte that opens the data of each lossless WebP picture.
    data.insert(0, "\x2f");
    // RIFF data takes an even number of bytes. The padding is added before the sizes are worked
    // out, so here they include it.
    if (data.size() % 2 != 0) data += '\0';
    // Four bytes, lowest first, as RIFF has them: 14 becomes 0e 00 00 00.
    const auto size = [](std::size_t value) {
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8U * static_cast<unsigned>(i))) & 0xffU);
        return bytes;
    };
    // The outer size counts what follows it: 12 bytes for the two tags and the inner size, then
    // the data. "pixels of oak" has 13 bytes, which the opening byte makes 14, so the sizes are 26
    // and 14 and the whole file has 34 bytes.
    return "RIFF" + size(data.size() + 12) + "WEBP" + "VP8L" + size(data.size()) + data;
}

/// An Ogg page that begins a stream with a Vorbis identification header, then these bytes.
std::string vorbis(const std::string& data) {
    const std::string header = "\x01vorbis" + data;
    // The length 6 is given because the text holds a zero byte, at which a plain literal would
    // end. The header's size must fit one segment, whose length byte stays below 255, so data may
    // have at most 247 bytes.
    return std::string("OggS\0\x02", 6) + std::string(20, '\0') + "\x01" + static_cast<char>(header.size()) + header;
}

// A small package that opens, on which the tests below build. It comes back by value, so each
// helper changes its own copy. The sign exists only in state 2 and its text has only a German
// translation, and the tests rely on both its name and that gap.
Entries soundPackage() {
    return {
        {"manifest.json", R"({"format": 1, "kind": "interface", "sounds": ["click"]})"},
        {"symbols.json", R"({"door": {"class": "door", "states": 2, "children": [
            {"sprite": {"image": "oak", "box": [0, 0, 100, 200]}},
            {"name": "sign", "in": [[2, 2]], "text": {"words": "Open", "translate": true, "box": [0, 0, 90, 30],
             "serif": false, "size": 20, "bold": false, "color": [0, 0, 0], "align": 1}}]}})"},
        {"texts.json", R"({"Open": {"de": "Offen"}})"},
        {"tables.json", R"({"level": {"start": "door"}})"},
        {"images/oak.webp", webp("pixels of oak")},
        {"sounds/click.ogg", vorbis("a click")},
    };
}

// Replaces the entry, or adds it if there is none, and leaves the others good, so that a refusal
// can be put down to this one.
std::string with(const std::string& entry, std::string content) {
    Entries entries = soundPackage();
    entries[entry] = std::move(content);
    return pack::zip(entries);
}

std::string without(const std::string& entry) {
    Entries entries = soundPackage();
    entries.erase(entry);
    return pack::zip(entries);
}

/// A zip in which two entries have one name: the second is added under another of the same length and renamed in
/// the bytes.
std::string twice(const std::string& entry, const std::string& content) {
    std::string other = entry;
    // Entries holds one value for each name, so the second entry needs another name until the zip
    // is made: manifest.json goes in as manifest.jso~.
    other.back() = '~';
    Entries entries = soundPackage();
    entries[other] = content;
    std::string bytes = pack::zip(entries);
    // A zip has each name twice, beside the data and in the directory at its end, so each place
    // found is renamed. The equal length keeps the offsets true, and the checksum covers the
    // content, not the name.
    for (std::size_t at = bytes.find(other); at != std::string::npos; at = bytes.find(other, at)) {
        bytes.replace(at, entry.size(), entry);
    }
    return bytes;
}

std::string withSymbol(const std::string& clip) {
    return with("symbols.json", R"({"door": )" + clip + "}");
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(Package, WhatIsTakenFromItOutlivesIt) {
    // Declared outside the block, so both are still held when the package's own pointer goes at
    // the end of it. The reads that follow must work without it.
    stage::ClipPtr door;
    std::shared_ptr<const platform::Sound> click;
    {
        const auto opened = Package::open(pack::zip(soundPackage()));
        ASSERT_TRUE(opened) << opened.reason();
        const Package& package = **opened;
        door = package.make("door");
        click = package.sound("click");
        EXPECT_EQ(package.make("window"), nullptr);
        EXPECT_EQ(package.sound("bang"), nullptr);
    }
    EXPECT_EQ(door->children().front()->definition().sprite->image->read(), webp("pixels of oak"));
    EXPECT_EQ(click->read(), vorbis("a click"));
    door->setLocale("de");
    EXPECT_EQ(door->at("sign").text(), "Offen");
    // There is no French translation, so the text returns to the words of the source and does not
    // stay German.
    door->setLocale("fr");
    EXPECT_EQ(door->at("sign").text(), "Open");
}

TEST(Package, BadOnesAreRefusedWithAReason) {
    // Each file has one thing wrong and is paired with a part of the reason it must give. The
    // picture cut to 30 bytes still has good tags, but its sizes promise 34. The elm picture is
    // checked though no symbol uses it. The second manifest is good in itself, so that only its
    // name can be at fault. The very deep lists, the 40 nested clips and the 100,000 children must
    // end in a refusal too, not in a crash or a huge stage.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "manifest.json is missing"},
        {"<html>Not found</html>", "zip"},
        {with("images/huge.webp", std::string(17U << 20U, '\0')), "sensible size"},
        {without("manifest.json"), "manifest.json is missing"},
        {with("manifest.json", "[]"), "manifest.json is not"},
        {with("manifest.json", R"({"format": 2, "kind": "level", "sounds": []})"), "format is 2"},
        {with("manifest.json", R"({"format": 1, "sounds": []})"), "kind"},
        {without("sounds/click.ogg"), "click.ogg is missing"},
        {without("images/oak.webp"), "oak.webp is missing"},
        {with("images/oak.webp", "pixels of oak"), "oak.webp is not a WebP picture"},
        {with("images/oak.webp", webp("pixels of oak").substr(0, 30)), "oak.webp is not a WebP picture"},
        {with("images/elm.webp", "<html>"), "elm.webp is not a WebP picture"},
        {with("sounds/click.ogg", "a click"), "click.ogg is not an Ogg Vorbis sound"},
        {with("sounds/click.ogg", "OggS" + std::string(40, '\0')), "click.ogg is not an Ogg Vorbis sound"},
        {with("images/../../etc/passwd", "x"), "'images/../../etc/passwd' would lead out"},
        {with("/etc/passwd", "x"), "'/etc/passwd' would lead out"},
        {with("..\\secret", "x"), "would lead out"},
        {twice("manifest.json", R"({"format": 1, "kind": "level", "sounds": []})"),
         "two entries are named manifest.json"},
        {with("tables.json", "{\"a\":" + repeated("[", 100'000) + repeated("]", 100'000) + "}"), "tables.json is not"},
        {with("texts.json", R"({"Open": 7})"), "type"},
        {withSymbol(R"({"sprite": {"image": "../../etc/passwd", "box": [0, 0, 1, 1]}})"), "is missing"},
        {withSymbol(R"({"sprite": {"image": "oak", "box": [0, 0, 1e9, 1]}})"), "out of range"},
        {withSymbol(R"({"area": [0, 0, -5, 5]})"), "out of range"},
        {withSymbol(R"({"area": [0, 0]})"), "out of range"},
        {withSymbol(R"({"states": 0})"), "out of range"},
        {withSymbol(R"({"states": 4000000000})"), "out of range"},
        {withSymbol(R"({"states": 3, "stateNames": ["on", "off"]})"), "names differ"},
        {withSymbol(R"({"keys": [{"state": 2, "offset": [0, 0, 0, 1, 1, 1], "ease": 0},
                                 {"state": 2, "offset": [0, 0, 0, 1, 1, 1], "ease": 0}]})"),
         "out of order"},
        {withSymbol(R"({"children": {}})"), "not a list"},
        {withSymbol(repeated(R"({"children": [)", 40) + repeated("]}", 40)), "too deeply"},
        {withSymbol(R"({"children": [)" + repeated("{},", 100'000) + "{}]}"), "too many clips"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto opened = Package::open(bytes);
        EXPECT_FALSE(opened) << reason;
        // The reason is checked as well, since a file refused for another cause would hide that
        // the check in question no longer works.
        EXPECT_THAT(opened.reason(), HasSubstr(reason));
    }
}

TEST(Package, OnlyTheKindAskedForIsOpened) {
    const std::string interface = pack::zip(soundPackage());
    // The kind is optional: without it a package of this kind opens as well.
    EXPECT_TRUE(Package::open(interface, "interface"));
    EXPECT_TRUE(Package::open(interface));
    EXPECT_EQ(Package::open(interface, "level").reason(), "it is a package of the kind 'interface', not 'level'");
}

TEST(Package, ADownloadCutShortAnywhereIsRefused) {
    const std::string whole = pack::zip(soundPackage());
    // Starts with no bytes at all and stops one short of the whole. A zip's directory ends the
    // file, so each cut loses at least a part of it.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(Package::open(whole.substr(0, length))) << length;
    }
}

TEST(Package, ADamagedByteNeverGivesWrongContent) {
    const std::string whole = pack::zip(soundPackage());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Flips one bit of one byte, which turns an 'a' into a 'q', for instance.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        const auto opened = Package::open(damaged);
        // Refusal is a good outcome, but not required: some bytes of a zip, such as an entry's
        // time, do not affect what is read. If the package opens, its content must be right.
        if (!opened) continue;
        // Every entry was read whole when it was opened, so what it gives later is all there.
        EXPECT_EQ((*opened)->tables().at("level").at("start"), "door") << at;
        EXPECT_EQ((*opened)->sound("click")->read(), vorbis("a click")) << at;
        EXPECT_EQ((*opened)->make("door")->children().front()->definition().sprite->image->read(),
                  webp("pixels of oak"))
            << at;
    }
}

}  // namespace
}  // namespace vaultmere::package
