#include "services/social_popup.h"

namespace vaultmere::services {
namespace {

constexpr int levelsBetweenShowings = 7;

}  // namespace

SocialPopup::SocialPopup(core::Context& context)
    : context_(context),
      socialPopUps_(context, "socialPopUps"),
      socA_(context.state, "socA"),
      socB_(context.state, "socB"),
      socC_(context.state, "socC"),
      scope_(context.stage) {
    wire("fbBtn", "contact.social", &socA_);
    wire("twitBtn", "contact.microblog", &socB_);
    wire("instaBtn", "contact.photos", &socC_);
    wire("whatBtn", "contact.chat", nullptr);
    socialPopUps_.closeOnTap(scope_, "mcClose");
}

void SocialPopup::wire(std::string_view button, std::string linkKey, core::Saved<bool>* opened) {
    scope_.onTap(socialPopUps_[button], [this, linkKey = std::move(linkKey), opened] {
        if (opened != nullptr) opened->set(true);
        context_.platform.links.open(context_.settings.text(linkKey));
        context_.sounds.click();
    });
}

void SocialPopup::levelCompleted(int level) {
    if (level % levelsBetweenShowings == 0 && !(*socA_ && *socB_ && *socC_)) socialPopUps_.show();
}

}  // namespace vaultmere::services
