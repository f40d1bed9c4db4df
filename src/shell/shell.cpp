/*
 * Forwards each question to the features or to the level being played, and answers with an empty
 * value when there is no level. Callers see none of the features themselves.
 */
#include "shell/shell.h"

#include "shell/features.h"

namespace vaultmere::shell {

Shell::Shell(platform::Platform& platform, stage::Stage& stage, const core::Settings& settings)
    : features_(std::make_unique<Features>(platform, stage, settings)) {}

// Defined here because the header only declares `Features`, and the `unique_ptr` needs the full
// type to delete it.
Shell::~Shell() = default;

std::string_view Shell::screen() const {
    return features_->context().screens.label();
}

std::optional<std::string> Shell::view() const {
    const room::LevelEntry* room = features_->room();
    return room != nullptr ? std::optional(room->view()) : std::nullopt;
}

Json Shell::saved() const {
    return features_->context().state.contents();
}

core::LevelSave Shell::levelSave() const {
    const room::LevelEntry* room = features_->room();
    return room != nullptr ? room->save() : nullptr;
}

room::HintPreview Shell::wouldHint() const {
    const room::LevelEntry* room = features_->room();
    return room != nullptr ? room->wouldHint() : room::HintPreview{};
}

}  // namespace vaultmere::shell
