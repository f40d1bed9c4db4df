#include "core/object_file.h"

#include <fmt/format.h>

#include <cstdint>

namespace vaultmere::core {
namespace {

/// In every file the game writes: the checksum of the rest of the object.
constexpr const char* checksumKey = "checksum";

/// FNV-1a over the object's text: any one changed byte changes it.
std::string checksumOf(const Json& object) {
    std::uint64_t hash = 14695981039346656037U;
    for (const char byte : toText(object)) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211U;
    }
    return fmt::format("{:016x}", hash);
}

std::string sealed(Json object) {
    object[checksumKey] = checksumOf(object);
    return toText(object);
}

/// Takes the checksum out, and says whether the rest matches it. An object without one matches.
bool unseal(Json& object) {
    const auto found = object.find(checksumKey);
    if (found == object.end()) return true;
    const Json checksum = *found;
    object.erase(found);
    return checksum.is_string() && checksum.get<std::string>() == checksumOf(object);
}

/// Nothing for text that is not an object; an object whose checksum does not match is given with `intact` false.
std::optional<Json> parseObject(const std::string& text, bool& intact) {
    auto object = parseJson(text);
    if (!object || !object->is_object()) return std::nullopt;
    intact = unseal(*object);
    return object;
}

}  // namespace

ObjectFile::ObjectFile(platform::Storage& storage, platform::Log& log, std::string name, std::function<void()> failed)
    : storage_(storage), log_(log), name_(std::move(name)), failed_(std::move(failed)) {}

std::optional<Json> ObjectFile::read(const Accept& accept, const Fallback& fallback) {
    auto text = storage_.read(name_);
    if (!text) text = storage_.read(name_);  // The error may be a passing one.
    if (!text && storage_.exists(name_)) {
        unreadable_ = true;
        return std::nullopt;
    }
    bool intact = false;
    auto object = text ? parseObject(*text, intact) : std::nullopt;
    if (object && intact && accept(*object)) {
        held_ = std::move(text);
        return object;
    }

    // The game never leaves one of its files half written, so this one is new, or was damaged from outside.
    std::string instead = copyName();
    auto recovered = readCopy(accept);
    if (!recovered && fallback.take) {
        recovered = fallback.take();
        instead = fallback.what;
    }
    if (!recovered && (!text || text->empty())) {
        if (!text) storage_.write(name_, "");
        return std::nullopt;
    }

    std::string line = name_ + (!text           ? " is missing"
                                : text->empty() ? " is empty"
                                : !object       ? " is not JSON"
                                : !intact       ? " does not match its checksum"
                                                : " holds no saved game");
    if (text) {
        line += "; it is kept as " + damagedName();
        if (recovered || !object) {
            storage_.rename(name_, damagedName());
        } else {
            setAside(false);  // What it holds is still the best there is.
        }
    }
    log_.write(line + (recovered ? ", and " + instead + " is read instead" : ", and nothing can stand in for it"));
    if (recovered) write(*recovered);
    return recovered ? recovered : object;
}

std::optional<Json> ObjectFile::goodCopy(const Accept& accept) const {
    return readCopy(accept);
}

std::optional<Json> ObjectFile::readCopy(const Accept& accept) const {
    const auto text = storage_.read(copyName());
    bool intact = false;
    auto object = text ? parseObject(*text, intact) : std::nullopt;
    return object && intact && accept(*object) ? object : std::nullopt;
}

void ObjectFile::setAside(bool replaced) {
    if (replaced) {
        storage_.rename(name_, damagedName());
        held_.reset();
    } else {
        storage_.keepCopy(name_, damagedName());
        keepsCopies_ = false;
    }
}

bool ObjectFile::write(const Json& object) {
    return replace(sealed(object));
}

bool ObjectFile::writeIfChanged(const Json& object) {
    std::string text = sealed(object);
    return text == held_ || replace(std::move(text));
}

void ObjectFile::clear() {
    held_.reset();
    if (!unreadable_) storage_.write(name_, "");
}

bool ObjectFile::replace(std::string text) {
    if (unreadable_) {
        if (!std::exchange(failing_, true)) log_.write(name_ + " could not be read, and is not written over");
        failed_();
        return false;
    }
    if (held_ && keepsCopies_) storage_.keepCopy(name_, copyName());
    if (!storage_.write(name_, text)) {
        if (!std::exchange(failing_, true)) log_.write(name_ + " could not be written");
        failed_();
        return false;
    }
    failing_ = false;
    held_ = std::move(text);
    return true;
}

}  // namespace vaultmere::core
