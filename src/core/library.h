// Finds symbols and sounds by class name in the application's own packages.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/package.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace vaultmere::core {

Result<std::shared_ptr<const package::Package>> openBundled(const platform::Storage& storage, const std::string& name);

class Library {
public:
    /// Loads the shell's package, and throws std::runtime_error without it: there would be nothing to show.
    Library(const platform::Storage& storage, platform::Log& log);

    /// Loads another package, such as "TCommonui", which is then searched first. A failure is logged.
    bool load(const std::string& name);

    /// A new clip of that class. An unknown name is logged and gives null.
    stage::ClipPtr tryMake(std::string_view name) const;
    std::shared_ptr<const platform::Sound> sound(std::string_view name) const;

    /// For a part of the shell's own package, which must exist; throws std::out_of_range if the art lacks it.
    stage::ClipPtr make(std::string_view name) const;

    const package::Package& shellPackage() const { return *packages_.back(); }

private:
    const platform::Storage& storage_;
    platform::Log& log_;
    std::vector<std::shared_ptr<const package::Package>> packages_;
};

}  // namespace vaultmere::core
