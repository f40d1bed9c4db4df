// The realtime database as database.json in the stand-ins' folder: one object, keyed by whole paths.
#pragma once

#include <map>

#include "desktop/standins/shared_file.h"
#include "platform/referrals.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

// Keeps the realtime database in one SharedFile, whose edits run under a lock so that several
// installations can use it at once. The Surroundings are held by reference and must outlive it.
// scope_ is declared last and so is destroyed first, while file_ and onDisconnect_ still exist.
// Support is read from the settings at each call.
class FolderDatabase final : public platform::RealtimeDatabase {
public:
    explicit FolderDatabase(const Surroundings& around)
        : around_(around), file_(around, "database.json"), scope_(around.stage) {}
    ~FolderDatabase() override;

    bool supported() const override { return around_.settings.flag("standins.database.supported"); }
    void read(const std::string& path, OnCounter answer) override;
    void transact(const std::string& path, std::function<int(int)> change, OnCounter answer) override;
    void setPresence(const std::string& path, const std::string& now, const std::string& afterwards) override;

private:
    void answerLater(OnCounter answer, Result<int> result);

    const Surroundings& around_;
    SharedFile file_;
    std::map<std::string, std::string> onDisconnect_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
