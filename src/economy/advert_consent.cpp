/*
 * Takes the player through the consent form and then starts the adverts. At launch askForStatus
 * leads to statusArrived, which either loads the form or goes straight to initialiseAdverts; the
 * settings button enters at requestForm. Dismissing the form joins the two paths again in
 * initialiseAdverts, which does its work once.
 */
#include "economy/advert_consent.h"

#include <utility>

namespace vaultmere::economy {

AdvertConsent::AdvertConsent(core::Context& context, std::function<void()> startUnits)
    : context_(context),
      startUnits_(std::move(startUnits)),
      consent_showed_(context.state, "consent_showed"),
      consentrtpopup_(context, "consentrtpopup"),
      adspanel_(context, "adspanel"),
      scope_(context.stage) {
    scope_.onTap(consentrtpopup_["btnClose"], [this] { consentrtpopup_.hide(); });
    scope_.onTap(adspanel_["btnClose"], [this] { adspanel_.hide(); });
    stage::Clip& progress = consentrtpopup_["pros"];
    // The popup also goes away by itself when its progress clip reaches the last state, whether or
    // not the form has loaded.
    scope_.onState(progress, progress.lastState(), [this] { consentrtpopup_.hide(); });
}

void AdvertConsent::askForStatus() {
    context_.platform.adverts.setUp(context_.settings.text("economy.adverts.appID"));
    context_.platform.consent.requestUpdate(scope_.guard([this](bool succeeded) {
        if (succeeded) {
            statusArrived();
        } else {
            initialiseAdverts();
        }
    }));
}

void AdvertConsent::statusArrived() {
    using Status = platform::Consent::Status;
    const platform::Consent& consent = context_.platform.consent;
    if (consent.status() == Status::Obtained) consent_showed_.set(true);
    // A form that is required but not available is passed over, and the adverts start without it.
    if (consent.status() == Status::Required && consent.formAvailable()) {
        requestForm();
    } else {
        initialiseAdverts();
    }
}

void AdvertConsent::showFormAgain() {
    consentrtpopup_.show();
    consentrtpopup_["pros"].play(2);
    requestForm();
}

void AdvertConsent::requestForm() {
    context_.platform.consent.loadForm(scope_.guard([this](bool loaded) {
        if (!loaded) return;
        consentrtpopup_.hide();
        context_.platform.consent.showForm(scope_.guard([this] { formDismissed(); }));
    }));
}

void AdvertConsent::formDismissed() {
    initialiseAdverts();
    consent_showed_.set(true);
    adspanel_.hide();
}

void AdvertConsent::initialiseAdverts() {
    // The form can be dismissed again from the settings after the adverts have started, and
    // startUnits_ must not run twice.
    if (std::exchange(initialised_, true)) return;
    context_.platform.adverts.initialise();
    startUnits_();
}

}  // namespace vaultmere::economy
