// Asks for the player's consent, which must be settled before any advert is requested.
#pragma once

#include "core/dialog.h"

namespace vaultmere::economy {

class AdvertConsent {
public:
    /// `startUnits` runs at most once, when consent is settled.
    AdvertConsent(core::Context& context, std::function<void()> startUnits);

    /// Sets the advert service up and asks for the consent status; once in each launch.
    void askForStatus();
    /// The settings panel's consent button: shows the form again.
    void showFormAgain();

    /// Consent was obtained or the form dismissed, in this run or an earlier one.
    bool settled() const { return *consent_showed_; }

    void showNoAdvertPanel() { adspanel_.show(); }
    void hideNoAdvertPanel() { adspanel_.hide(); }

private:
    void statusArrived();
    void requestForm();
    void formDismissed();
    void initialiseAdverts();  ///< Once in a run.

    core::Context& context_;
    std::function<void()> startUnits_;
    core::Saved<bool> consent_showed_;
    bool initialised_ = false;
    core::Dialog consentrtpopup_;  ///< Shown while the settings panel's request loads the form.
    core::Dialog adspanel_;        ///< Says that no video is available.
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
