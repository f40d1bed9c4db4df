/*
 * Ties the buttons of a contact page to a prepared mail, to links looked up in the settings, and
 * to a close action that the owner supplies. The support popup puts such a page on a panel of its
 * own, with its own chat key and a close action that hides the panel.
 */
#include "shell/contact_page.h"

#include "shell/feedback_mail.h"

namespace vaultmere::shell {

ContactPage::ContactPage(core::Context& context, stage::Clip& page, std::string chatKey, std::function<void()> close)
    : context_(context), scope_(context.stage) {
    scope_.onTap(page.at("mail"), [this] {
        openFeedbackMail(context_);
        context_.sounds.click();
    });
    wireLink(page.at("social"), "contact.social");
    wireLink(page.at("microblog"), "contact.microblog");
    wireLink(page.at("photos"), "contact.photos");
    wireLink(page.at("chat"), std::move(chatKey));
    scope_.onTap(page.at("close"), [this, close = std::move(close)] {
        context_.sounds.click();
        close();
    });
}

void ContactPage::wireLink(stage::Clip& button, std::string key) {
    scope_.onTap(button, [this, key = std::move(key)] {
        context_.platform.links.open(context_.settings.text(key));
        context_.sounds.click();
    });
}

// `mailpop_` is declared before `page_` and so built first, which `page_` needs because it takes
// the panel's clip.
SupportPopup::SupportPopup(core::Context& context)
    : context_(context),
      mailpop_(context, "mailpop"),
      page_(context, mailpop_.clip(), "contact.supportChat", [this] { hide(); }) {}

void SupportPopup::show() {
    context_.sounds.click();
    mailpop_.show();
}

}  // namespace vaultmere::shell
