// A desktop has no share sheet, so the invitation goes into a new mail.
#pragma once

#include "desktop/standins/surroundings.h"
#include "package/url_encoding.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

// Opens a mail link whose body is the text, a line break and the shared link, encoded together as
// one value. The completed callback, if there is one, comes through scope_ without delay; it says
// that the mail was asked for, not that it was sent.
class MailSharing final : public platform::Sharing {
public:
    explicit MailSharing(const Surroundings& around) : around_(around), scope_(around.stage) {}

    bool supported() const override { return around_.settings.flag("standins.sharing.supported"); }

    void share(const std::string& text, const std::string& link, std::function<void()> completed) override {
        around_.events.report("share", {{"text", text}, {"link", link}});
        around_.links.open("mailto:?body=" + urlEncoded(text + "\n" + link));
        if (completed) scope_.after(stage::Duration::zero(), std::move(completed));
    }

private:
    const Surroundings& around_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
