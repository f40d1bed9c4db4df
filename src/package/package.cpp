/*
 * Opens a package from raw bytes and turns every failure into an Error that carries a reason. The
 * bytes become an archive, each entry is read and its media header examined, and only then does
 * the ZipPackage constructor parse the JSON entries and build its maps. Helpers below throw, and
 * Package::open catches. Once built, a package does not change, and its sounds read their bytes
 * from the shared archive when asked.
 */
#include "package/package.h"

#include <stdexcept>

#include "package/format.h"
#include "package/symbol_reader.h"

namespace vaultmere::package {
namespace {

// Builds the value from the last byte down, so 24 01 00 00 in hexadecimal gives 0x124, or 292. The
// caller must have checked that four bytes exist at `at`, since the index is not checked here.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// A WebP file: a RIFF container of the whole entry, whose first chunk is a picture of one of the three kinds.
bool wholeWebp(std::string_view bytes) {
    constexpr std::size_t firstChunk = 12;
    constexpr std::size_t chunkHeader = 8;
    // The size test comes first because the later ones read at fixed offsets. The RIFF length
    // leaves out its own 8-byte header, so an entry of 100 bytes must state 92, and its first
    // chunk may claim at most 80.
    if (bytes.size() < firstChunk + chunkHeader + 4 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WEBP" ||
        littleEndian(bytes, 4) != bytes.size() - 8 ||
        littleEndian(bytes, 16) > bytes.size() - firstChunk - chunkHeader) {
        return false;
    }
    const std::string_view chunk = bytes.substr(firstChunk, 4);
    const std::string_view picture = bytes.substr(firstChunk + chunkHeader);
    // The size test above left at least four bytes of picture, enough for front() below, but this
    // signature ends at the sixth byte and needs its own check.
    if (chunk == "VP8 ") return picture.size() >= 6 && picture.substr(3, 3) == "\x9d\x01\x2a";  // A key frame.
    if (chunk == "VP8L") return picture.front() == '\x2f';
    return chunk == "VP8X";
}

/// An Ogg stream whose first page begins a stream with the Vorbis identification header.
bool wholeVorbis(std::string_view bytes) {
    constexpr std::size_t segmentTable = 27;
    constexpr unsigned char beginsStream = 0x02;
    if (bytes.size() < segmentTable || !bytes.starts_with("OggS") || bytes[4] != 0 ||
        (static_cast<unsigned char>(bytes[5]) & beginsStream) == 0) {
        return false;
    }
    // Byte 26 counts the segment table's one-byte entries, and the packet follows them: with one
    // segment it starts at 28. The size is compared before substr, which throws for a start beyond
    // the end.
    const std::size_t packet = segmentTable + static_cast<unsigned char>(bytes[segmentTable - 1]);
    return bytes.size() > packet && bytes.substr(packet).starts_with("\x01vorbis");
}

// Has the shape of Archive::Inspect. The name's ending picks the test, and an entry with any other
// ending passes.
std::optional<std::string> mediaFault(const std::string& name, const std::string& bytes) {
    if (name.ends_with(".webp") && !wholeWebp(bytes)) return name + " is not a WebP picture";
    if (name.ends_with(".ogg") && !wholeVorbis(bytes)) return name + " is not an Ogg Vorbis sound";
    return std::nullopt;
}

Json readObject(const Archive& archive, const std::string& entry) {
    const auto bytes = archive.read(entry);
    if (!bytes) throw std::runtime_error(entry + " is missing or damaged");
    auto json = parseJson(*bytes);
    if (!json || !json->is_object()) throw std::runtime_error(entry + " is not a JSON object");
    return std::move(*json);
}

class ZipPackage final : public Package {
public:
    /// Throws std::exception with the reason.
    explicit ZipPackage(const std::shared_ptr<const Archive>& archive) {
        const Json manifest = readObject(*archive, manifestEntry);
        // The format is tested before anything else is read, so a package of another format is
        // refused for that reason and not for some entry it lays out differently. at() throws if
        // the key is absent, which also makes the plain index below valid.
        if (manifest.at("format") != formatVersion) {
            throw std::runtime_error("its format is " + toText(manifest["format"]) +
                                     ", which this version cannot read");
        }
        kind_ = manifest.at("kind").get<std::string>();
        for (const auto& name : manifest.at("sounds").get<std::vector<std::string>>()) addSound(archive, name);
        tables_ = readObject(*archive, tablesEntry);

        const Json texts = readObject(*archive, textsEntry);
        for (const auto& text : texts.items()) {
            texts_[text.key()] =
                std::make_shared<stage::Text::Translations>(text.value().get<stage::Text::Translations>());
        }

        // The texts must be in place by now, because the reader calls back into text() for each
        // translated field. One reader serves all symbols, so its clip count and its images span
        // the whole package. It captures `this` but ends with the constructor.
        SymbolReader reader(archive, [this](const std::string& english) { return text(english); });
        const Json symbols = readObject(*archive, symbolsEntry);
        for (const auto& symbol : symbols.items()) symbols_[symbol.key()] = reader.read(symbol.value());
    }

    const std::string& kind() const override { return kind_; }
    const Json& tables() const override { return tables_; }

    std::vector<std::string> symbolNames() const override {
        std::vector<std::string> names;
        names.reserve(symbols_.size());
        // The map is ordered, so the names come out sorted.
        for (const auto& symbol : symbols_) names.push_back(symbol.first);
        return names;
    }

    std::shared_ptr<const stage::Definition> symbol(std::string_view className) const override {
        return lookUp(symbols_, className);
    }
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const override { return lookUp(sounds_, name); }
    stage::Text text(const std::string& english) const override { return {english, lookUp(texts_, english)}; }

private:
    // The transparent comparison std::less<> lets find() take a string_view without building a
    // string.
    template <typename T>
    using ByName = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    template <typename T>
    static std::shared_ptr<const T> lookUp(const ByName<T>& things, std::string_view name) {
        const auto found = things.find(name);
        return found == things.end() ? nullptr : found->second;
    }

    // Only presence is tested here, as Archive::check has already read the entry. The lambda
    // shares ownership of the archive, so a sound can still be read after the package is gone; a
    // failed read gives empty bytes.
    void addSound(const std::shared_ptr<const Archive>& archive, const std::string& name) {
        const std::string entry = soundEntry(name);
        if (!archive->holds(entry)) throw std::runtime_error(entry + " is missing");
        sounds_[name] = std::make_shared<platform::Sound>(
            platform::Sound{name, [archive, entry] { return archive->read(entry).value_or(""); }});
    }

    std::string kind_;
    Json tables_;
    ByName<stage::Definition> symbols_;
    ByName<platform::Sound> sounds_;
    ByName<stage::Text::Translations> texts_;
};

}  // namespace

Result<std::shared_ptr<const Package>> Package::open(std::string bytes, std::string_view kind) {
    const auto archive = Archive::open(std::move(bytes));
    if (!archive) return Error{"it is not a whole zip file of a sensible size"};
    if (auto fault = archive->check(mediaFault)) return Error{std::move(*fault)};
    // JSON errors, such as a missing key or a wrong type, derive from std::exception too, so they
    // end here along with the constructor's own.
    try {
        auto package = std::make_shared<ZipPackage>(archive);
        if (!kind.empty() && package->kind() != kind) {
            return Error{"it is a package of the kind '" + package->kind() + "', not '" + std::string(kind) + "'"};
        }
        return std::shared_ptr<const Package>(std::move(package));
    } catch (const std::exception& fault) {
        return Error{fault.what()};
    }
}

}  // namespace vaultmere::package
