// What the player has achieved in a level. It lives in the level's save object and nowhere else, so the shell can store
// that object at any moment. The object may have come from the cloud: a value of the wrong kind reads as missing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/level_saves.h"

namespace vaultmere::room {

class Data {
public:
    static constexpr int boardStores = 20;
    static constexpr int cellsInStore = 64;

    const core::LevelSave& save() const { return save_; }
    /// Goes on with a saved game, or starts afresh if the object holds none: none is one without `saveCheck`, or
    /// without the saved marker where the level decides by that marker.
    void open(const core::LevelSave& bbj, bool byMarker = false);
    /// Starts afresh in a new object, and leaves the old one as it is.
    void reset() { save_ = std::make_shared<Json>(Json::object()); }

    bool flag(const std::string& name) const;
    void set(const std::string& name);
    /// There is one listener: the view that is shown.
    void onFlagSet(std::function<void()> listener) { listener_ = std::move(listener); }

    bool underWay() const;  ///< A game has been begun and not finished.
    void setUnderWay(bool underWay);

    std::string currentView() const;  ///< The scene or close-up entered last; empty if there is none.
    void setCurrentView(const std::string& view);

    void setProgress(int pcount, double incval);

    /// The first cells of a board store; fewer if the store is damaged.
    std::vector<int> board(int store, std::size_t cells) const;
    void setBoard(int store, const std::vector<int>& cells);

    /// The saved marker: the save holds something that Continue would give back, a flag, a board or an item.
    bool saved() const;
    void markSaved();

private:
    const Json& at(const std::string& key) const;
    void addMissingBoards();  ///< Creates the board stores that a saved game lacks.

    core::LevelSave save_ = std::make_shared<Json>(Json::object());
    std::function<void()> listener_;
};

}  // namespace vaultmere::room
