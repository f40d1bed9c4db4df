/*
 * Keeps the two sound switches in step with the saved flags and moves the panel between its
 * settings and contact states. The switches are set from the flags on each opening and again
 * whenever a saved game is restored, so that a restore under an open panel shows at once. Closing
 * the contact page leads back to the settings and does not hide the panel.
 */
#include "shell/settings_panel.h"

namespace vaultmere::shell {
namespace {

constexpr int switchOn = 1;
constexpr int switchOff = 2;

}  // namespace

SettingsPanel::SettingsPanel(core::Context& context)
    : context_(context),
      settMC_(context, "settMC"),
      contactPage_(context, settMC_.clip(), "contact.chat", [this] { settMC_.clip().goTo("settings"); }),
      scope_(context.stage),
      watch_(context.state.onRestore([this] { showSwitches(); })) {
    scope_.onTap(settMC_["btnMute"], [this] { switchEffects(); });
    scope_.onTap(settMC_["btnSound"], [this] { switchMusic(); });
    scope_.onPress(settMC_["playbtn"], [this] { context_.sounds.click(); });
    scope_.onTap(settMC_["contact"], [this] {
        context_.sounds.click();
        settMC_.clip().goTo("contact");
    });
    scope_.onPress(settMC_["clos"], [this] {
        context_.sounds.click();
        hide();
    });
}

void SettingsPanel::open(bool consentSettled) {
    context_.sounds.click();
    settMC_["test_btn"].setVisible(consentSettled);
    showSwitches();
    settMC_.show();
}

void SettingsPanel::showAccount(bool signedIn) {
    settMC_["gplayLogin"].setVisible(!signedIn);
    settMC_["switchAcc"].setVisible(signedIn);
}

void SettingsPanel::showSwitches() {
    // The flags say that a sound is off, so `switchOn` stands for silence: with `effectsoundoff`
    // true the clip goes to state 1, otherwise to state 2.
    settMC_["btnMute"].jumpTo(*context_.sounds.effectsoundoff ? switchOn : switchOff);
    settMC_["btnSound"].jumpTo(*context_.sounds.bgsoundoff ? switchOn : switchOff);
}

// The click comes first, so it is heard when effects go off and not when they come on.
void SettingsPanel::switchEffects() {
    const bool on = !*context_.sounds.effectsoundoff;
    context_.sounds.click();
    settMC_["btnMute"].goTo(on ? switchOn : switchOff);
    context_.sounds.effectsoundoff.set(on);
    context_.state.write();
}

void SettingsPanel::switchMusic() {
    // `on` is the new value of the "off" flag: true turns the music off.
    const bool on = !*context_.sounds.bgsoundoff;
    settMC_["btnSound"].goTo(on ? switchOn : switchOff);
    context_.sounds.bgsoundoff.set(on);
    context_.state.write();
    // Called in both directions, and only after the flag has its new value.
    context_.sounds.playTitleMusic();
}

}  // namespace vaultmere::shell
