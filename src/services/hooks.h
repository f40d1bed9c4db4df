// What the online services ask of the features built on them. The shell fills in every one.
#pragma once

#include <functional>
#include <string>

namespace vaultmere::services {

struct Hooks {
    std::function<bool()> levelLoaded;
    std::function<bool()> atEndView;   ///< A level is loaded, and its room is at its end view.
    std::function<void()> leaveLevel;  ///< Leaves the level as its Home button does.

    std::function<void(const std::string& link)> confirmStoreLink;  ///< Opens promoyes, whose Yes opens the link.
    std::function<void()> hideStoreConfirm;

    std::function<void(bool signedIn)> showAccount;  ///< The settings panel offers switchAcc, or else gplayLogin.
    std::function<void()> showNews;                  ///< Shows the current screen's mark exm.

    std::function<void()> networkLost;      ///< At each report that the network cannot be reached.
    std::function<void()> networkRestored;  ///< When it is back after a failure.
};

}  // namespace vaultmere::services
