// Frees storage: a level or a block at the player's word, and completed levels by themselves.
#pragma once

#include "levelhost/blocks.h"
#include "levelhost/level_files.h"
#include "levelhost/question.h"

namespace vaultmere::levelhost {

class LevelDeletion {
public:
    LevelDeletion(core::Context& context, LevelFiles& files);

    void offerLevel(int level) { offer({level, level}); }
    void offerBlock(int block) { offer(levelsOf(block)); }
    void hidePopup() { level_delete_popup_.hide(); }

    /// Records a completion and, if the player wants that, deletes the other completed levels' files.
    void recordCompletion(int completedLevel);

    core::Saved<bool> completed_levels_delete;

private:
    void offer(LevelRange levels);

    LevelFiles& files_;
    Question level_delete_popup_;
    core::SavedList<int> DeleteCheckArray_;  ///< The level of every completion so far.
};

}  // namespace vaultmere::levelhost
