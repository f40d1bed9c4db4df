/*
 * Keeps a level's progress under the keys of one shared JSON object. open adopts the caller's
 * object instead of copying it, so later changes, and the boards added on opening, appear there
 * too. Reads go through at, which adds no key. Writing a flag or a board also sets the saved
 * marker; writing the view, the progress or the under-way state does not.
 */
#include "room/data.h"

namespace vaultmere::room {
namespace {

constexpr const char* inProgressKey = "saveCheck";
constexpr const char* viewKey = "currentlabel";
constexpr const char* savedMarker = "saved";
constexpr std::size_t cellsInRestoredStore = 50;

std::string storeKey(int store) {
    return "storearr" + std::to_string(store);
}

/// Cells count from 1, behind an empty text; those that the board does not use hold 1.
Json boardStore(std::vector<int> cells, std::size_t size) {
    // Cuts a longer board as well as filling up a shorter one: {3, 2} with size 4 is stored as "",
    // 3, 2, 1, 1.
    cells.resize(size, 1);
    Json store(cells);
    store.insert(store.begin(), "");
    return store;
}

}  // namespace

void Data::open(const core::LevelSave& bbj, bool byMarker) {
    // Only the presence of the key counts, so a save whose `saveCheck` is false is still
    // continued.
    if (!bbj->contains(byMarker ? savedMarker : inProgressKey)) return reset();
    save_ = bbj;
    addMissingBoards();
}

void Data::addMissingBoards() {
    for (int store = 1; store <= boardStores; ++store) {
        if (!at(storeKey(store)).is_array()) (*save_)[storeKey(store)] = boardStore({}, cellsInRestoredStore);
    }
}

const Json& Data::at(const std::string& key) const {
    static const Json missing;
    const auto found = save_->find(key);
    return found == save_->end() ? missing : *found;
}

bool Data::flag(const std::string& name) const {
    // Only the boolean true counts; a number or a text reads as not set.
    return at(name) == true;
}

void Data::set(const std::string& name) {
    (*save_)[name] = true;
    markSaved();
    // Comes last, so that the listener already finds the flag set.
    if (listener_) listener_();
}

bool Data::underWay() const {
    return flag(inProgressKey);
}

void Data::setUnderWay(bool underWay) {
    (*save_)[inProgressKey] = underWay;
}

std::string Data::currentView() const {
    return at(viewKey).is_string() ? at(viewKey).get<std::string>() : std::string();
}

void Data::setCurrentView(const std::string& view) {
    (*save_)[viewKey] = view;
}

void Data::setProgress(int pcount, double incval) {
    (*save_)["pcount"] = pcount;
    (*save_)["incval"] = incval;
}

std::vector<int> Data::board(int store, std::size_t cells) const {
    const Json& stored = at(storeKey(store));
    std::vector<int> board;
    for (std::size_t cell = 1; stored.is_array() && cell <= cells && cell < stored.size(); ++cell) {
        // A cell that does not convert is left out and the later ones move up, so the board comes
        // out shorter.
        if (int value = 0; core::convert(stored[cell], value)) board.push_back(value);
    }
    return board;
}

void Data::setBoard(int store, const std::vector<int>& cells) {
    (*save_)[storeKey(store)] = boardStore(cells, cellsInStore);
    markSaved();
}

bool Data::saved() const {
    return !at(savedMarker).is_null();
}

void Data::markSaved() {
    (*save_)[savedMarker] = savedMarker;
}

}  // namespace vaultmere::room
