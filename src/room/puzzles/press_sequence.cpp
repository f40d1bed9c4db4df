// Locks whose keys s1, s2, ... are pressed in one order.
//
//     pressTiles: {count: 20, order: 1..13}                       tiles stay down until a wrong press
//     pressButtons: {count: 2, order: [1, 2, 2], progress: m1}    buttons spring back; a clip counts the right presses
#include "room/puzzles/press_sequence.h"

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{500};
constexpr stage::Duration wrongTileStaysDown{100};
constexpr int tileUp = 1;
constexpr int tileDown = 2;

struct Keys {
    std::size_t count = 0;
    std::vector<int> order;
};

class PressSkin : public Skin {
public:
    PressSkin(Prop& prop, const Keys& keys) : Skin(prop), keys_(prop.parts("s", keys.count)), rules_(keys.order) {}

    void arm() override {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            prop_.touches().onTap(*keys_[i], [this, i] {
                const auto result = rules_.press(static_cast<int>(i) + 1, prop_.ready());
                showPress(*keys_[i], result != PressSequence::Result::Wrong);
                if (result == PressSequence::Result::Solved) prop_.pass();
            });
        }
    }

protected:
    virtual void showPress(stage::Clip& key, bool right) = 0;

    std::vector<stage::Clip*> keys_;

private:
    PressSequence rules_;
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

class ButtonsSkin : public PressSkin {
public:
    ButtonsSkin(Prop& prop, const Keys& keys, const std::string& progress)
        : PressSkin(prop, keys), progress_(prop.part(progress)) {
        progress_.hide();
    }

private:
    void showPress(stage::Clip& /*key*/, bool right) override {
        prop_.world().play("but2");
        progress_.setVisible(right);
        progress_.goTo(right ? progress_.state() + 1 : 1);
    }

    stage::Clip& progress_;
};

Keys readKeys(const StageSource& source, int statesOfKey) {
    const int count = source.row["count"].number();
    Keys keys{static_cast<std::size_t>(count), source.row["order"].numbers(count)};
    for (std::size_t number = 1; number <= keys.count; ++number) source.part(numbered("s", number), statesOfKey);
    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    return keys;
}

}  // namespace

void readPressTiles(const StageSource& source) {
    source.row.allow({"count", "order"});
    source.skin<TilesSkin>(readKeys(source, tileDown));
}

void readPressButtons(const StageSource& source) {
    source.row.allow({"count", "order", "progress"});
    const Keys keys = readKeys(source, 1);
    const std::string progress = source.row["progress"].text();
    source.part(progress, static_cast<int>(keys.order.size()) + 1);
    source.skin<ButtonsSkin>(keys, progress);
}

}  // namespace vaultmere::room
