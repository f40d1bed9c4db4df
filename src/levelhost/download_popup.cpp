/*
 * Shows one row per block of levels with the number stored, and lets the player download or delete
 * a block. Taps are passed on to BlockDownloads and LevelDeletion without touching the rows; these
 * change when refresh() runs, which BlockDownloads is given as its callback and open() calls
 * itself. Each refresh counts the stored files afresh instead of adjusting an earlier number.
 */
#include "levelhost/download_popup.h"

namespace vaultmere::levelhost {

// refresh() works on download_popup_, which is built after downloads_, so the callback must not
// run while downloads_ is still being constructed.
DownloadPopup::DownloadPopup(core::Context& context, services::Services& services, LevelFiles& files,
                             LevelDeletion& deletion)
    : context_(context),
      services_(services),
      files_(files),
      deletion_(deletion),
      downloads_(context, files, [this] { refresh(); }),
      download_popup_(context, "download_popup"),
      scope_(context.stage) {
    scope_.onTap(download_popup_["closeBtn"], [this] { close(); });
    scope_.onTap(download_popup_["chk_box"], [this] { toggleDeleteCompleted(); });
    for (int block = 1; block <= lastBlock; ++block) {
        const LevelRange levels = levelsOf(block);
        part("p_txt", block).setValues({std::to_string(levels.first), std::to_string(levels.last)});
        scope_.onTap(part("down_btn", block), [this, block] { downloadBlock(block); });
        scope_.onTap(part("delete_btn", block), [this, block] { deletion_.offerBlock(block); });
    }
}

void DownloadPopup::open() {
    context_.sounds.click();
    showTick(download_popup_["chk_box"], *deletion_.completed_levels_delete);
    download_popup_.show();
    refresh();
}

// The handler of every change that the popup shows: the counts are kept here, and its rows only show them.
void DownloadPopup::refresh() {
    for (int block = 1; block <= lastBlock; ++block) {
        context_.state.put("loader_count" + std::to_string(block), storedIn(block));
    }
    download_popup_["txtInfo1"].setVisible(services_.network.offline());
    for (int block = 1; block <= lastBlock; ++block) showRow(block);
}

int DownloadPopup::storedIn(int block) const {
    const LevelRange levels = levelsOf(block);
    int count = 0;
    for (int level = levels.first; level <= levels.last; ++level) count += files_.stored(level) ? 1 : 0;
    return count;
}

void DownloadPopup::showRow(int block) {
    const LevelRange levels = levelsOf(block);
    const int count = storedIn(block);
    const bool complete = count == levels.size();
    // A full block shows as done even if it is still queued; the queue decides only for the
    // others.
    const char* unfinished = downloads_.queued(block) ? "downloading" : "idle";
    part("down_text", block).goTo(complete ? "done" : unfinished);
    // The states count from 1: with nothing stored the loader stands at state 1, with 4 levels
    // stored at state 5.
    part("loader", block).goTo(count + 1);
    part("txt", block).setNumber(count);
    part("delete_btn", block).setVisible(complete);
}

void DownloadPopup::downloadBlock(int block) {
    context_.sounds.click();
    // Offline, the tap makes its sound and ends here: nothing is reported or queued.
    if (services_.network.offline()) return;
    services_.analytics.send(services::events::logLevelbulkdownload, block);
    downloads_.add(block);
}

void DownloadPopup::toggleDeleteCompleted() {
    context_.sounds.click();
    deletion_.completed_levels_delete.set(!*deletion_.completed_levels_delete);
    showTick(download_popup_["chk_box"], *deletion_.completed_levels_delete);
}

void DownloadPopup::close() {
    context_.sounds.click();
    hide();
    // The state is written by the close button; hide() alone does not write it.
    context_.state.write();
}

}  // namespace vaultmere::levelhost
