// The mail button and the links to the makers' pages, which the settings panel and the support popup both carry.
#pragma once

#include <functional>
#include <string>

#include "core/panel.h"

namespace vaultmere::shell {

class ContactPage {
public:
    /// Each page has a chat link of its own, in the setting `chatKey`.
    ContactPage(core::Context& context, stage::Clip& page, std::string chatKey, std::function<void()> close);

private:
    void wireLink(stage::Clip& button, std::string key);

    core::Context& context_;
    stage::Scope scope_;
};

/// The contact page by itself, for the support buttons of the level select and the level end.
class SupportPopup {
public:
    explicit SupportPopup(core::Context& context);

    void show();
    void hide() { mailpop_.hide(); }

private:
    core::Context& context_;
    core::Panel mailpop_;
    ContactPage page_;
};

}  // namespace vaultmere::shell
