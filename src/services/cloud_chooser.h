// Shows the cloud copy beside the local state, and has the player choose one and confirm.
#pragma once

#include <functional>

#include "core/panel.h"
#include "services/cloud_copy.h"

namespace vaultmere::services {

class CloudChooser {
public:
    // Both are numbered as the states of the art.
    enum class Mode { Manual = 1, CloudAhead };
    enum class Choice { None, Local, Cloud };

    CloudChooser(core::Context& context, std::function<void(Choice)> carryOut);

    void show(Mode mode, const CloudCopy& cloud);

private:
    void choose(Choice choice);
    void confirm();
    void dropChoice();

    core::Context& context_;
    std::function<void(Choice)> carryOut_;
    core::Panel SYNC_POP_;
    Choice choice_ = Choice::None;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
