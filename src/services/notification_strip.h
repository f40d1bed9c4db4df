// The strip that slides down from the top of the screen with news of the player's account.
#pragma once

#include "core/panel.h"

namespace vaultmere::services {

class NotificationStrip {
public:
    enum class Notice { SignedIn = 1, SignedOut, Restored };

    explicit NotificationStrip(core::Context& context) : RS_POP_(context, "RS_POP"), scope_(context.stage) {}

    void show(Notice notice) {
        constexpr stage::Duration stay{1800};
        stage::Clip& strip = RS_POP_.clip();
        RS_POP_["notice"].goTo(static_cast<int>(notice));
        RS_POP_.show();
        strip.goTo(notice == Notice::Restored ? "restored" : "shown");
        scope_.after(strip.definition().glide + stay, [&strip] { strip.goTo("away"); });
    }

private:
    core::Panel RS_POP_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
