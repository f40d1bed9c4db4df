// The popup that downloads and deletes levels by the block.
#pragma once

#include "levelhost/block_downloads.h"
#include "levelhost/level_deletion.h"
#include "services/services.h"

namespace vaultmere::levelhost {

class DownloadPopup {
public:
    DownloadPopup(core::Context& context, services::Services& services, LevelFiles& files, LevelDeletion& deletion);

    void open();
    void hide() { download_popup_.hide(); }
    /// Levels have been stored or deleted, or the network has come or gone: counts the stored levels, keeps the
    /// counts, and shows them with the network's state.
    void refresh();
    void dropWaitingBlocks() { downloads_.dropWaiting(); }

private:
    stage::Clip& part(const char* stem, int block) const { return download_popup_[stem + std::to_string(block)]; }
    void showRow(int block);
    int storedIn(int block) const;
    void downloadBlock(int block);  ///< A row's download button.
    void toggleDeleteCompleted();
    void close();

    core::Context& context_;
    services::Services& services_;
    LevelFiles& files_;
    LevelDeletion& deletion_;
    BlockDownloads downloads_;
    core::Panel download_popup_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
