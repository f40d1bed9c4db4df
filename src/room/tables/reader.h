// The words that all of a level's tables share (flags, items, views, clips, conditions, actions), checked as they are
// read.
#pragma once

#include <functional>
#include <set>

#include "room/level.h"
#include "room/tables/row.h"

namespace vaultmere::room {

class Reader {
public:
    explicit Reader(Level& level, Proof proof = Proof::Baked) : level_(level), proof_(proof) {}

    Level& level() { return level_; }
    /// Whether a search that only the baker needs, such as a board's way to its goal, is made.
    bool provesAll() const { return proof_ == Proof::Full; }
    const std::vector<Problem>& problems() const { return problems_; }
    /// Notes the problem that `read` throws, so that one bad row does not hide the next.
    void attempt(const std::function<void()>& read);

    // A flag exists because something sets it.

    void declareFlag(const std::string& name) { flags_.insert(name); }
    std::string flagToSet(const Row& row);
    std::vector<std::string> flagsToSet(const Row& row);  ///< From a list that may hold ranges.
    std::vector<std::string> flagsToRead(const Row& row);
    /// Once every table is read: notes each flag that is read but never set.
    void checkFlags();

    int item(const Row& row) const;
    ViewPlan& view(const Row& row) const { return view(row, row.text()); }
    ViewPlan& view(const Row& row, const std::string& name) const;
    stage::Text text(const Row& row) const { return level_.package->text(row.text()); }

    /// A copy of a symbol to check names against.
    stage::Clip& art(const Row& row, const std::string& symbol);
    /// A clip that the row relies on, which must have at least so many states.
    static stage::Clip& part(const Row& row, stage::Clip& within, const std::string& path, int states = 1);

    /// `view` is the art in which clips are looked up; null where the row belongs to no view.
    Condition condition(const Row& row, stage::Clip* view = nullptr) { return condition(row, row.text(), view); }
    Condition condition(const Row& row, const std::string& text, stage::Clip* view);
    /// `kind` is that of the view, where there is one.
    Actions actions(const std::vector<Row>& rows, stage::Clip* view, ViewKind kind = ViewKind::Scene);

private:
    Action action(const Row& row, stage::Clip* view, ViewKind kind);
    Action goTo(const Row& object, stage::Clip* view, ViewKind kind) const;
    void noteRead(const Row& row, const std::string& flag);

    Level& level_;
    Proof proof_;
    std::vector<Problem> problems_;
    std::set<std::string> flags_;
    std::map<std::string, std::string> firstReadAt_;
    std::map<std::string, stage::ClipPtr> art_;
};

}  // namespace vaultmere::room
