/*
 * Turns a level's tables into a list of locks for each view and checks saves against it. The
 * constructor walks the raw rows side by side with the parsed plans and notes which flags show
 * that a stage is passed. The queries take the save as an argument and change nothing, so one set
 * of notes serves a whole playthrough. miscount balances pick-ups against uses to find what the
 * slots should hold, and misdrawnProp works out from the flags which state each prop should show.
 */
#include "explorer/level_notes.h"

#include <fmt/format.h>

#include <algorithm>

#include "room/families.h"
#include "room/inventory.h"

namespace vaultmere::explorer {
namespace {

using room::Row;

Lock readLock(const std::string& clip, const room::StepPlan& plan, const Row& stage) {
    // The first family whose key occurs in the row wins, so the order of the families matters. The
    // row must carry one such key, as the result is used directly.
    const auto family = std::find_if(room::families.begin(), room::families.end(),
                                     [&](const room::Family& candidate) { return stage.find(candidate.key); });
    Lock lock{clip, std::string(family->key), &plan, plan.passed.names(room::Condition::Test::Flag)};
    // The flags named by the passed condition come first. If it names none, the single flag in
    // sets is taken, and if that is empty too, the marks.
    if (lock.flags.empty()) lock.flags = plan.sets.empty() ? plan.marks : std::vector<std::string>{plan.sets};
    return lock;
}

bool removes(const room::Actions& actions, int kind) {
    return std::any_of(actions.begin(), actions.end(), [kind](const room::Action& action) {
        return action.verb == room::Action::Verb::Remove && action.number == kind;
    });
}

// Covers each place in a view's plan where actions are looked for: on entry, on closing, after a
// stage and on reaching a state.
bool removes(const room::ViewPlan& view, int kind) {
    bool found = removes(view.onEntry, kind) || removes(view.onClose, kind);
    for (const room::PropPlan& prop : view.props) {
        for (const room::StepPlan& stage : prop.steps) found = found || removes(stage.then, kind);
        for (const auto& state : prop.atState) found = found || removes(state.second, kind);
    }
    return found;
}

int unitsHeld(int kind, const Json& save) {
    int units = 0;
    for (std::size_t slot = 1; slot <= room::Inventory::itemcount; ++slot) {
        const Json record = save.value("inv" + std::to_string(slot), Json::array());
        // Field 2 is the kind and field 3 the number of units. A shorter record counts as an empty
        // slot, and units of one kind in several slots add up.
        if (record.size() > 3 && record[2] == kind) units += record[3].get<int>();
    }
    return units;
}

}  // namespace

bool isSet(const Json& save, const std::string& flag) {
    // The key is looked for first, because reading a missing key of a const Json is not allowed. A
    // value of 1 or "true" does not count as set.
    return save.contains(flag) && save[flag] == true;
}

std::size_t flagsSet(const Json& save) {
    return static_cast<std::size_t>(std::count(save.begin(), save.end(), Json(true)));
}

// A lock without flags counts as passed, since all_of is true for an empty range.
bool passed(const Lock& lock, const Json& save) {
    return std::all_of(lock.flags.begin(), lock.flags.end(), [&](const auto& flag) { return isSet(save, flag); });
}

LevelNotes::LevelNotes(std::shared_ptr<const room::Level> level) : level_(std::move(level)) {
    for (const Row& section : Row(level_->package->tables())["views"].entries()) {
        for (const Row& view : section.entries()) {
            // Creates the entry even for a view without props, so that locksIn, which uses at,
            // finds an empty list there.
            std::vector<Lock>& locks = locks_[view.key()];
            const std::vector<Row> props = view.listAt("props");
            for (std::size_t i = 0; i < props.size(); ++i) {
                // The parsed props are matched with the raw rows by position, so both must keep
                // the same order. The plan belongs to the level, which the notes share, so
                // pointers to its stages stay valid.
                const room::PropPlan& plan = level_->views.at(view.key()).props[i];
                // A prop without a list of stages is itself its one stage.
                const std::vector<Row> stages = props[i].find("stages").value_or(props[i]).list();
                for (std::size_t stage = 0; stage < plan.steps.size(); ++stage) {
                    locks.push_back(readLock(plan.clip, plan.steps[stage], stages[stage]));
                }
            }
        }
    }
}

// Several steps may show the same picture; their flags are joined, and a flag may occur twice.
std::vector<std::string> LevelNotes::flagsBehindPicture(const std::string& view, const std::string& picture) const {
    std::vector<std::string> flags;
    for (const room::HintStep& step : level_->views.at(view).ladder) {
        if (step.hint.kind != room::Hint::Kind::Picture || step.hint.target != picture) continue;
        const auto asked = step.when.names(room::Condition::Test::Flag);
        flags.insert(flags.end(), asked.begin(), asked.end());
    }
    return flags;
}

std::string LevelNotes::targetOf(const std::string& view, const room::HintPreview& hint) const {
    if (hint.kind != "glow" && hint.kind != "hand") return {};
    const auto kind = hint.kind == "glow" ? room::Hint::Kind::Glow : room::Hint::Kind::Hand;
    for (const room::HintStep& step : level_->views.at(view).ladder) {
        // Glows and hands are numbered separately, so kind and number must both match; the first
        // such step of the ladder wins.
        if (step.hint.kind == kind && step.hint.number == hint.number) return step.hint.target;
    }
    return {};
}

int LevelNotes::unitsUsed(int kind, const Json& save) const {
    int used = 0;
    for (const auto& view : locks_) {
        for (const Lock& lock : view.second) {
            for (const auto& flag : lock.flags) {
                const auto each = lock.plan->usesUpEach.find(flag);
                // An entry for the flag itself takes precedence over the stage's common kind. With
                // usesUp 4 and two of three flags set, two units of kind 4 are used.
                const int usedUp = each != lock.plan->usesUpEach.end() ? each->second : lock.plan->usesUp;
                if (usedUp == kind && isSet(save, flag)) ++used;
            }
        }
    }
    return used;
}

// Says whether a kind may rightly be missing altogether. A removing action counts wherever the
// level's views have one, whether or not it has run, while a consuming lock counts once it is
// passed.
bool LevelNotes::mayBeGone(int kind, const Json& save) const {
    return std::any_of(locks_.begin(), locks_.end(), [&](const auto& view) {
        const auto consumed = [&](const Lock& lock) {
            return std::ranges::count(lock.plan->consumes, kind) > 0 && passed(lock, save);
        };
        return removes(level_->views.at(view.first), kind) ||
               std::any_of(view.second.begin(), view.second.end(), consumed);
    });
}

std::string LevelNotes::miscount(const Json& save) const {
    std::map<int, int> taken;
    // A kind gets its entry even if none of it was picked up, so an item that turns up in a slot
    // without its flag is noticed as well.
    for (const auto& pickUp : level_->pickUps) taken[pickUp.second.kind] += isSet(save, pickUp.second.flag) ? 1 : 0;
    for (const auto& [kind, count] : taken) {
        const int due = count - unitsUsed(kind, save);
        const int held = unitsHeld(kind, save);
        // With three taken and one used, two are due. Holding none is accepted if the kind may be
        // gone, but holding one is reported, since a partial loss has no such excuse.
        if (held == due || (held == 0 && mayBeGone(kind, save))) continue;
        return fmt::format("the slots hold {} of '{}' instead of {}", held, level_->items.at(kind).id, due);
    }
    return {};
}

std::string LevelNotes::misdrawnProp(const std::string& view, const Json& save,
                                     const std::function<int(const std::string& clip)>& shown) const {
    // What the save says, and what the view shows, as a condition asks.
    struct Saved : room::Facts {
        // Keeps references, not copies, which is enough because the object lives no longer than
        // this call.
        Saved(const Json& save, const std::function<int(const std::string&)>& shown) : save(save), shown(shown) {}
        bool flag(const std::string& name) const override { return isSet(save, name); }
        int held(const std::string& /*item*/) const override { return 0; }
        int state(const std::string& clip) const override { return shown(clip); }
        const Json& save;
        const std::function<int(const std::string&)>& shown;
    } facts(save, shown);
    for (const room::PropPlan& prop : level_->views.at(view).props) {
        int due = 1;
        for (const room::StepPlan& stage : prop.steps) {
            // There is no break, so the last passed stage decides: if stages leading to 2 and 3
            // are both passed, 3 is due. With none passed it stays at 1.
            if (stage.passed.holds(facts)) due = stage.to;
        }
        // A state of 0 is left out of the comparison.
        if (const int state = shown(prop.clip); state != 0 && state != due) {
            return fmt::format("'{}' shows state {} where its flags say {}", prop.clip, state, due);
        }
    }
    return {};
}

}  // namespace vaultmere::explorer
