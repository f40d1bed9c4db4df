/*
 * Acts out a consent service from flags in the settings, a form on the stage's overlay and a
 * stored answer. loadForm() has to succeed before showForm() can show anything, and a tap on
 * either answer stores it, removes the form and calls back. The outcomes of updating and loading
 * arrive through timers of the scope.
 */
#include "desktop/standins/consent_form.h"

#include <utility>

namespace vaultmere::desktop {
namespace {

constexpr const char* answerFile = "consent.txt";
constexpr stage::Duration soon{0};

}  // namespace

void ConsentForm::requestUpdate(Outcome outcome) {
    around_.events.report("consent", {{"action", "update"}});
    scope_.after(soon, [this, outcome = std::move(outcome)] {
        outcome(!around_.settings.flag("standins.consent.updateFails"));
    });
}

platform::Consent::Status ConsentForm::status() const {
    const std::string status = around_.settings.text("standins.consent.status");
    // Only the file's existence counts, so "decline" ends the requirement just as "accept" does.
    if (status == "required") return around_.storage.exists(answerFile) ? Status::Obtained : Status::Required;
    if (status == "obtained") return Status::Obtained;
    return status == "notRequired" ? Status::NotRequired : Status::Unknown;
}

void ConsentForm::loadForm(Outcome outcome) {
    // A new load takes the place of one still waiting, so that only the later one makes a form.
    scope_.cancel(loading_);
    loading_ = scope_.after(soon, [this, outcome = std::move(outcome)] {
        // The earlier form goes even if the new load fails, so form_ tells the result of the
        // latest load.
        removeForm();
        if (formAvailable() && !around_.settings.flag("standins.consent.formFails"))
            form_ = around_.make("consentForm");
        outcome(form_ != nullptr);
    });
}

void ConsentForm::showForm(std::function<void()> dismissed) {
    // With no form loaded, `dismissed` is not called either.
    if (!form_) return;
    around_.events.report("consent", {{"action", "show"}});
    around_.stage.overlay().add(form_);
    for (const char* answer : {"accept", "decline"}) {
        scope_.onTap(form_->at(answer), [this, answer, dismissed] {
            // A failed write does not keep the form open; with no earlier answer stored, a
            // required consent stays required.
            if (!around_.storage.write(answerFile, answer)) around_.log.write("the consent answer could not be stored");
            around_.events.report("consent", {{"action", answer}});
            removeForm();
            dismissed();
        });
    }
}

void ConsentForm::removeForm() {
    // form_ is cleared before remove() runs, so a repeated call finds nothing left to remove.
    if (form_) std::exchange(form_, nullptr)->remove();
}

}  // namespace vaultmere::desktop
