/*
 * Keeps counters and presence texts in one JSON file, with the whole path as a flat key. Changes
 * are made inside file_.edit(), and counters are answered through a zero-length timer. Presence
 * has a second value, held in memory until the destructor writes it.
 */
#include "desktop/standins/folder_database.h"

#include "core/saved.h"

namespace vaultmere::desktop {
namespace {

// A missing path, or a value that is no number, such as a presence text, counts as 0.
int counterAt(const Json& values, const std::string& path) {
    int counter = 0;
    if (values.contains(path) && values.at(path).is_number()) core::convert(values.at(path), counter);
    return counter;
}

}  // namespace

FolderDatabase::~FolderDatabase() {
    // Merges, so only the paths given to setPresence() are overwritten.
    if (!onDisconnect_.empty()) file_.edit([this](Json& values) { values.update(onDisconnect_); });
}

void FolderDatabase::read(const std::string& path, OnCounter answer) {
    answerLater(std::move(answer), counterAt(file_.read(), path));
}

void FolderDatabase::transact(const std::string& path, std::function<int(int)> change, OnCounter answer) {
    int before = 0;
    // Reading and changing share one edit, so `change` works on the value it replaces. The answer
    // is the count from before: 4 raised to 5 stores 5 and answers 4.
    const bool written = file_.edit([&](Json& values) {
        before = counterAt(values, path);
        const int after = change(before);
        if (after > 0) {
            values[path] = after;
        } else {
            // Zero and below are stored as absence, so a result of -2 reads back as 0.
            values.erase(path);
        }
    });
    answerLater(std::move(answer), written ? Result<int>(before) : Error{"the database cannot be written"});
}

void FolderDatabase::setPresence(const std::string& path, const std::string& now, const std::string& afterwards) {
    file_.edit([&](Json& values) { values[path] = now; });
    onDisconnect_[path] = afterwards;
}

void FolderDatabase::answerLater(OnCounter answer, Result<int> result) {
    scope_.after(stage::Duration::zero(), [answer = std::move(answer), result = std::move(result)] { answer(result); });
}

}  // namespace vaultmere::desktop
