// Locks whose keys s1, s2, ... are pressed in one order, or each a number of times.
//
//     pressTiles: {count: 20, order: 1..13}                       tiles stay down until a wrong press
//     pressButtons: {count: 2, order: [1, 2, 2], progress: m1}    buttons spring back; a clip counts the right presses
//     pressCount: {presses: [5, 3, 4]}, stem: c                   c1 five times, then c2 three times, then c3 four
//     pressCount: {presses: [4, 5], inAnyOrder: true}             s1 four times and s2 five, whichever comes first
//
// A lock that needs something before it takes its answer turns away every press until then. The lock opens 500 ms
// after the deciding press, and the room takes no input meanwhile.
#include "room/puzzles/press_sequence.h"

#include <numeric>

#include "room/families.h"
#include "room/puzzles/press_count.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{500};
constexpr stage::Duration wrongTileStaysDown{100};
constexpr int tileUp = 1;
constexpr int tileDown = 2;

/// Each visit has a copy of its own, which starts afresh.
using Rules = std::function<PressSequence::Result(int key, bool ready)>;

struct Keys {
    std::string stem = "s";
    std::size_t count = 0;
    std::vector<int> order;  ///< For the explorer: presses that open it.
};

class PressSkin : public Skin {
public:
    PressSkin(Prop& prop, const Keys& keys, Rules rules)
        : Skin(prop), keys_(prop.parts(keys.stem.c_str(), keys.count)), rules_(std::move(rules)) {}

    void arm() override {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            prop_.touches().onTap(*keys_[i], [this, i] {
                const auto result = rules_(static_cast<int>(i) + 1, prop_.ready());
                showPress(*keys_[i], result != PressSequence::Result::Wrong);
                if (result == PressSequence::Result::Solved) prop_.pass();
            });
        }
    }

protected:
    virtual void showPress(stage::Clip& key, bool right) = 0;

    std::vector<stage::Clip*> keys_;

private:
    Rules rules_;
};

class TilesSkin : public PressSkin {
public:
    using PressSkin::PressSkin;

private:
    void showPress(stage::Clip& key, bool right) override {
        key.goTo(tileDown);
        if (right) return;
        prop_.visit().after(wrongTileStaysDown, [this] {
            for (stage::Clip* tile : keys_) tile->goTo(tileUp);
        });
    }
};

/// A counter, if the lock has one, shows how many presses were right.
class ButtonsSkin : public PressSkin {
public:
    ButtonsSkin(Prop& prop, const Keys& keys, Rules rules, const std::string& progress)
        : PressSkin(prop, keys, std::move(rules)), progress_(progress.empty() ? nullptr : &prop.part(progress)) {
        if (progress_ != nullptr) progress_->hide();
    }

private:
    void showPress(stage::Clip& /*key*/, bool right) override {
        prop_.world().play("but2");
        if (progress_ == nullptr) return;
        progress_->setVisible(right);
        progress_->goTo(right ? progress_->state() + 1 : 1);
    }

    stage::Clip* progress_;
};

Rules inOrder(const std::vector<int>& order) {
    return [rules = PressSequence(order)](int key, bool ready) mutable { return rules.press(key, ready); };
}

void readKeyParts(const StepSource& source, const Keys& keys, int statesOfKey) {
    source.takesNeeds();
    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    for (std::size_t number = 1; number <= keys.count; ++number) {
        source.part(numbered(keys.stem.c_str(), number), statesOfKey);
    }
    source.plan.solve = [keys](stage::Clip& /*prop*/) {
        std::vector<Move> moves;
        for (const int key : keys.order) moves.push_back({numbered(keys.stem.c_str(), static_cast<std::size_t>(key))});
        return moves;
    };
}

/// The counter, if there is one, shows one more state than there are presses.
std::string readProgress(const StepSource& source, std::size_t presses) {
    const auto progress = source.row.find("progress");
    if (!progress) return {};
    source.part(progress->text(), static_cast<int>(presses) + 1);
    return progress->text();
}

}  // namespace

void readPressTiles(const StepSource& source) {
    source.row.allow({"count", "order"});
    const int count = source.row["count"].number();
    const Keys keys{source.stem(), static_cast<std::size_t>(count), source.row["order"].numbers(count)};
    readKeyParts(source, keys, tileDown);
    source.skin<TilesSkin>(keys, inOrder(keys.order));
}

void readPressButtons(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"count", "order", "progress"});
    const int count = row["count"].number();
    const Keys keys{source.stem(), static_cast<std::size_t>(count), row["order"].numbers(count)};
    readKeyParts(source, keys, 1);
    source.skin<ButtonsSkin>(keys, inOrder(keys.order), readProgress(source, keys.order.size()));
}

void readPressCount(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"presses", "inAnyOrder", "progress"});
    const std::vector<int> presses = row["presses"].numbers();
    Keys keys{source.stem(), presses.size()};
    for (std::size_t button = 1; button <= presses.size(); ++button) {
        keys.order.insert(keys.order.end(), static_cast<std::size_t>(presses[button - 1]), static_cast<int>(button));
    }
    readKeyParts(source, keys, 1);
    const bool inAnyOrder = row.says("inAnyOrder");
    if (inAnyOrder && row.find("progress")) row["progress"].fail("presses in any order have no counter to show");
    Rules rules = inOrder(keys.order);
    if (inAnyOrder) {
        rules = [count = PressCount(presses)](int key, bool ready) mutable { return count.press(key, ready); };
    }
    source.skin<ButtonsSkin>(keys, std::move(rules), readProgress(source, keys.order.size()));
}

}  // namespace vaultmere::room
