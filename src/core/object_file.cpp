#include "core/object_file.h"

namespace vaultmere::core {
namespace {

std::optional<Json> parseObject(const std::string& text) {
    auto object = parseJson(text);
    return object && object->is_object() ? object : std::nullopt;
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
    auto object = text ? parseObject(*text) : std::nullopt;
    if (object && accept(*object)) {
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
    if (!recovered) {
        if (!text) storage_.write(name_, "");
        if (!text || text->empty() || object) return object;
    }

    std::string line = name_ + (!text           ? " is missing"
                                : text->empty() ? " is empty"
                                : object        ? " holds no saved game"
                                                : " is not JSON");
    if (text) {
        storage_.rename(name_, damagedName());
        line += "; it is kept as " + damagedName();
    }
    log_.write(line + (recovered ? ", and " + instead + " is read instead" : ", and nothing can stand in for it"));
    if (recovered) write(*recovered);
    return recovered;
}

std::optional<Json> ObjectFile::readCopy(const Accept& accept) const {
    const auto text = storage_.read(copyName());
    auto object = text ? parseObject(*text) : std::nullopt;
    return object && accept(*object) ? object : std::nullopt;
}

bool ObjectFile::write(const Json& object) {
    return replace(toText(object));
}

bool ObjectFile::writeIfChanged(const Json& object) {
    std::string text = toText(object);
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
    if (held_) storage_.keepCopy(name_, copyName());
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
