// Consent is a form of our own, whose answer is kept in a file. The settings say whether it is required.
#pragma once

#include "desktop/standins/surroundings.h"
#include "platform/adverts.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

class ConsentForm final : public platform::Consent {
public:
    explicit ConsentForm(const Surroundings& around) : around_(around), scope_(around.stage) {}
    ~ConsentForm() override { removeForm(); }

    void requestUpdate(Outcome outcome) override;
    Status status() const override;

    bool formAvailable() const override { return around_.settings.flag("standins.consent.formAvailable"); }
    void loadForm(Outcome outcome) override;
    void showForm(std::function<void()> dismissed) override;

private:
    void removeForm();

    const Surroundings& around_;
    stage::ClipPtr form_;
    stage::TimerId loading_ = 0;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
