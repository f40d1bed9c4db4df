/*
 * Opens bundled packages and looks symbols and sounds up by name, going through the packages from
 * the front and taking the first match. The shell's package is loaded first and stays last in the
 * list, so a package loaded later can override its art. A failed lookup is logged and gives null,
 * except through make, which throws.
 */
#include "core/library.h"

#include <stdexcept>

namespace vaultmere::core {

Result<std::shared_ptr<const package::Package>> openBundled(const platform::Storage& storage, const std::string& name) {
    const std::string file = name + std::string(package::extension);
    auto bytes = storage.readBundled(file);
    if (!bytes) return Error{file + " is missing"};
    auto opened = package::Package::open(std::move(*bytes), "interface");
    if (!opened) return Error{file + ": " + opened.reason()};
    return opened;
}

Library::Library(const platform::Storage& storage, platform::Log& log) : storage_(storage), log_(log) {
    auto shell = openBundled(storage, "Shell");
    if (!shell) throw std::runtime_error(shell.reason());
    packages_.push_back(*shell);
}

bool Library::load(const std::string& name) {
    auto opened = openBundled(storage_, name);
    if (opened) {
        // Inserting at the front keeps the shell at the back, where shellPackage() expects it:
        // loading A and then B gives B, A, Shell. Loading a name twice adds it twice.
        packages_.insert(packages_.begin(), *opened);
    } else {
        log_.write(opened.reason());
    }
    return static_cast<bool>(opened);
}

stage::ClipPtr Library::tryMake(std::string_view name) const {
    for (const auto& package : packages_) {
        if (auto clip = package->make(name)) return clip;
    }
    log_.write("no symbol is named '" + std::string(name) + "'");
    return nullptr;
}

std::shared_ptr<const platform::Sound> Library::sound(std::string_view name) const {
    for (const auto& package : packages_) {
        if (auto sound = package->sound(name)) return sound;
    }
    log_.write("no sound is named '" + std::string(name) + "'");
    return nullptr;
}

stage::ClipPtr Library::make(std::string_view name) const {
    // A miss has already been logged by tryMake when this throws.
    if (auto clip = tryMake(name)) return clip;
    throw std::out_of_range("no symbol '" + std::string(name) + "'");
}

}  // namespace vaultmere::core
