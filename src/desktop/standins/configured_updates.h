// The settings say whether there is an update, and updating opens the game's store page.
#pragma once

#include "desktop/standins/surroundings.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

// Nothing is cached: the flags and the link are looked up when they are needed, and both actions
// are reported as events.
class ConfiguredUpdates final : public platform::Updates {
public:
    explicit ConfiguredUpdates(const Surroundings& around) : around_(around), scope_(around.stage) {}

    bool supported() const override { return around_.settings.flag("standins.updates.supported"); }

    void check(std::function<void(bool available)> answer) override {
        around_.events.report("update", {{"action", "check"}});
        // The answer goes through a timer rather than straight out of check(), and the flag is
        // read when the timer fires.
        scope_.after(stage::Duration::zero(), [this, answer = std::move(answer)] {
            answer(around_.settings.flag("standins.updates.available"));
        });
    }

    // Installs nothing and gives no result; it only hands the page to the links.
    void startUpdate() override {
        around_.events.report("update", {{"action", "start"}});
        around_.links.open(around_.settings.text("store.gamePage"));
    }

private:
    // Held by reference, so the surroundings must outlive this object.
    const Surroundings& around_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
