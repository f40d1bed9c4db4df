/*
 * Passes the store's link and id from the settings to the platform's services. Sharing and updates
 * do nothing where the platform does not support them.
 */
#include "shell/store.h"

namespace vaultmere::shell {

void Store::setUpRating() {
    context_.platform.rating.init(context_.settings.text("store.appId"));
}

void Store::openGamePage() {
    context_.platform.links.open(context_.settings.text("store.gamePage"));
}

void Store::sharePage() {
    platform::Sharing& sharing = context_.platform.sharing;
    if (!sharing.supported()) return;
    const Json& words = context_.library.shellPackage().tables().at("sharing");
    sharing.share(words.at("game").get<std::string>(), context_.settings.text("store.gamePage"), {});
}

void Store::checkForUpdate() {
    platform::Updates& updates = context_.platform.updates;
    if (!updates.supported()) return;
    // The callback can run after this method has returned. Its captured reference leads to the
    // platform's own object, not to a local.
    updates.check(scope_.guard([&updates](bool available) {
        if (available) updates.startUpdate();
    }));
}

}  // namespace vaultmere::shell
