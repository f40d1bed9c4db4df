// A private file that holds one JSON object, with the good copy that it held before each write kept beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "package/json.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace vaultmere::core {

class ObjectFile {
public:
    /// Whether an object is one that the game could have written there.
    using Accept = std::function<bool(const Json& object)>;
    /// Another place that may hold the object, named for the log.
    struct Fallback {
        std::string what;
        std::function<std::optional<Json>()> take;
    };

    static bool anyObject(const Json& object) { return object.is_object(); }

    /// `failed` is called after every write that fails.
    ObjectFile(platform::Storage& storage, platform::Log& log, std::string name, std::function<void()> failed);

    /// Nothing if the file is new, as a missing file then becomes. A damaged one is set aside under another name and
    /// logged, and its good copy or else the fallback read instead; an object that it refuses is given back only when
    /// neither holds one that it accepts. A file that the game wrote carries a checksum, so that damage that still
    /// parses is found too; one without it is read as it is.
    std::optional<Json> read(const Accept& accept = anyObject, const Fallback& fallback = {});
    /// What the good copy holds, if it is intact and accepted.
    std::optional<Json> goodCopy(const Accept& accept) const;
    /// The object read from the file turned out unusable, though it parsed: it is kept aside as NAME.damaged. With
    /// `replaced`, the caller goes on with the good copy, and the file is written afresh; without, it goes on with what
    /// it could use of the file, and the good copy is left as it is for the rest of the launch.
    void setAside(bool replaced);

    /// Keeps what the file holds as its good copy, if it holds what the game wrote, and replaces it. A failure is
    /// logged once until a write succeeds. A file that could not be read is left alone, since it may still hold
    /// progress.
    bool write(const Json& object);
    /// Writes only if the file would change.
    bool writeIfChanged(const Json& object);
    /// Leaves the file empty, and its good copy as it is.
    void clear();

private:
    std::string copyName() const { return name_ + ".good"; }
    std::string damagedName() const { return name_ + ".damaged"; }
    std::optional<Json> readCopy(const Accept& accept) const;
    bool replace(std::string text);

    platform::Storage& storage_;
    platform::Log& log_;
    std::string name_;
    std::function<void()> failed_;
    std::optional<std::string> held_;  ///< What the file holds, if it is what the game read there or wrote.
    bool keepsCopies_ = true;          ///< False once the file holds what came from damage.
    bool unreadable_ = false;
    bool failing_ = false;
};

}  // namespace vaultmere::core
