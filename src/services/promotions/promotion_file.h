// A promotion package in private storage, and its download.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/context.h"
#include "core/requests.h"
#include "services/promotions/catalogue.h"

namespace vaultmere::services {

class PromotionFile {
public:
    using OnStored = std::function<void(bool fromFallback)>;

    /// Names are given without the packages' extension.
    PromotionFile(core::Context& context, const std::string& name);
    /// The address of a package under the base address of a setting.
    std::string address(std::string_view baseKey, const std::string& name, const std::string& query = {}) const;

    bool exists() const { return context_.platform.storage.exists(file_); }
    void remove() { context_.platform.storage.remove(file_); }

    /// Tries the fallback, if there is one, after a 404. Only a package that passes its check replaces the stored one.
    void download(const std::string& primary, const std::string& fallback, OnStored onStored);
    /// A stored file that fails its check is deleted.
    std::optional<Catalogue> load();

private:
    bool store(const platform::Reply& reply);
    std::optional<Catalogue> check(std::string_view bytes) const;

    core::Context& context_;
    std::string file_;
    core::Requests requests_;
};

}  // namespace vaultmere::services
