#include "core/object_file.h"

namespace vaultmere::core {

std::optional<Json> ObjectFile::read() {
    auto text = storage_.read(name_);
    if (!text) text = storage_.read(name_);  // The error may be a passing one.
    if (!text) {
        unreadable_ = storage_.exists(name_);
        if (!unreadable_) storage_.write(name_, "");
        return std::nullopt;
    }
    auto object = parseJson(*text);
    if (!object || !object->is_object()) return std::nullopt;
    return object;
}

void ObjectFile::write(const Json& object) {
    if (unreadable_) return log_.write(name_ + " could not be read, and is not written over");
    if (!storage_.write(name_, toText(object))) log_.write(name_ + " could not be written");
}

}  // namespace vaultmere::core
