#include "shell/shell.h"

#include "shell/contact_page.h"
#include "shell/credits_popup.h"
#include "shell/first_run_choice.h"
#include "shell/language_panel.h"
#include "shell/privacy_popup.h"
#include "shell/settings_panel.h"
#include "shell/startup.h"
#include "shell/store.h"
#include "shell/title_page.h"

namespace vaultmere::shell {

using core::Screen;

class Shell::Features {
public:
    Features(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings)
        : context(platform, stage, settings) {
        scope.onPress(title["set_mc"], [this] { settingsPanel.settingmcfun(false); });
        scope.onPress(title["sharebtn"], [this] { store.shareGameFun(); });
        scope.onPress(settingsPanel["languag"], [this] {
            context.sounds.ClickSoundFun();
            languagePanel.show();
        });
        scope.onTap(settingsPanel["privacy"], [this] {
            privacy.ShowPrivacyPop();
            context.sounds.ClickSoundFun();
        });
        startup.begin();
    }

    void runStep(Screen step) {
        if (step == Screen::Declaration) context.library.load("TCommonui");
        if (step == Screen::Step3) {
            store.checkForUpdate();
            context.state.MainStorage();
            store.Application_Rater_init();
            context.sounds.bgSoundFun();
        }
        if (step == Screen::Admob) {
            context.player.SessionNumber.set(*context.player.SessionNumber + 1);
            context.state.MainStorage();
        }
    }

    core::Context context;
    core::LevelSaves levelSaves{context.platform.storage, context.platform.log, context.state, context.player};
    Store store{context};
    Startup startup{context, [this](Screen step) { runStep(step); }};
    TitlePage title{context, [this] { firstRun.offerSoon(); }};
    FirstRunChoice firstRun{context, [] {}};
    SettingsPanel settingsPanel{context};
    LanguagePanel languagePanel{context, [] {}};
    PrivacyPopup privacy{context};
    stage::Scope scope{context.stage};
};

Shell::Shell(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings)
    : features_(std::make_unique<Features>(platform, stage, settings)) {}

Shell::~Shell() = default;

std::string_view Shell::screen() const {
    return features_->context.screens.label();
}

std::optional<std::string> Shell::view() const {
    return std::nullopt;
}

Json Shell::saved() const {
    return features_->context.state.sharedobj3();
}

core::LevelSave Shell::levelSave() const {
    return nullptr;
}

room::HintPreview Shell::wouldHint() const {
    return {};
}

}  // namespace vaultmere::shell
