#include "services/promotions/promotion_file.h"

namespace vaultmere::services {
namespace {

constexpr int notFound = 404;

}  // namespace

PromotionFile::PromotionFile(core::Context& context, const std::string& name)
    : context_(context), file_(name + std::string(package::extension)), requests_(context.platform.web) {}

std::string PromotionFile::address(std::string_view baseKey, const std::string& name, const std::string& query) const {
    return context_.settings.address(baseKey, name + std::string(package::extension) + query);
}

void PromotionFile::download(const std::string& primary, const std::string& fallback, OnStored onStored) {
    requests_.get(primary, [this, fallback, onStored = std::move(onStored)](const platform::Reply& reply) {
        if (reply.status == notFound && !fallback.empty()) {
            requests_.get(fallback, [this, onStored](const platform::Reply& second) {
                if (store(second)) onStored(true);
            });
        } else if (store(reply)) {
            onStored(false);
        }
    });
}

bool PromotionFile::store(const platform::Reply& reply) {
    return reply.ok && check(reply.body) && context_.platform.storage.write(file_, reply.body);
}

std::optional<Catalogue> PromotionFile::load() {
    const auto bytes = context_.platform.storage.read(file_);
    if (!bytes) return std::nullopt;
    auto catalogue = check(*bytes);
    if (!catalogue) remove();
    return catalogue;
}

std::optional<Catalogue> PromotionFile::check(std::string_view bytes) const {
    std::string key = context_.settings.text("services.promotions.publicKey");
    if (key.empty()) {
        key = context_.platform.storage.readBundled(context_.settings.text("services.promotions.publicKeyFile"))
                  .value_or("");
    }
    auto catalogue = Catalogue::open(bytes, key);
    if (catalogue) return std::move(*catalogue);
    context_.platform.log.write(file_ + " was refused: " + catalogue.reason());
    return std::nullopt;
}

}  // namespace vaultmere::services
