/*
 * Deletes downloaded levels, either once the player has confirmed the popup or after a completion.
 * Both ways go through LevelFiles::removeDownload(), which leaves the files of built-in levels
 * alone.
 */
#include "levelhost/level_deletion.h"

namespace vaultmere::levelhost {

LevelDeletion::LevelDeletion(core::Context& context, LevelFiles& files)
    : completed_levels_delete(context.state, "completed_levels_delete", true),
      files_(files),
      level_delete_popup_(context, "level_delete_popup", "level_delete_conform"),
      DeleteCheckArray_(context.state, "DeleteCheckArray") {}

void LevelDeletion::offer(LevelRange levels) {
    // A single level comes as a range such as 7 to 7 and is shown in txt1; a longer range is shown
    // in txt5 with both its ends.
    const bool wholeBlock = levels.size() > 1;
    level_delete_popup_["txt1"].setVisible(!wholeBlock);
    level_delete_popup_["txt1"].setValues({std::to_string(levels.first)});
    level_delete_popup_["txt5"].setVisible(wholeBlock);
    level_delete_popup_["txt5"].setValues({std::to_string(levels.first), std::to_string(levels.last)});
    level_delete_popup_.ask([this, levels] {
        for (int level = levels.first; level <= levels.last; ++level) files_.removeDownload(level);
    });
}

void LevelDeletion::recordCompletion(int completedLevel) {
    // Recorded even while the option is off, so switching it on later also covers the levels
    // completed before.
    DeleteCheckArray_.append(completedLevel);
    if (!*completed_levels_delete) return;
    for (const int level : *DeleteCheckArray_) {
        if (level != completedLevel) files_.removeDownload(level);
    }
}

}  // namespace vaultmere::levelhost
