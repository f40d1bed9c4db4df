// A thing that takes no touches and is open once a condition holds, such as the door behind two locks.
//
//     follows: puzzlesolved1 and puzzlesolved2
#include "room/families.h"

namespace vaultmere::room {
namespace {

class FollowerSkin : public Skin {
public:
    FollowerSkin(Prop& prop, Condition condition) : Skin(prop), condition_(std::move(condition)) {}

    void neighbourOpened() override {
        if (condition_.holds(prop_.world())) prop_.pass();
    }

private:
    Condition condition_;
};

}  // namespace

void readFollower(const StepSource& source) {
    source.takesNoParts();
    source.plan.passed = source.reader.condition(source.row);
    source.skin<FollowerSkin>(source.plan.passed);
}

}  // namespace vaultmere::room
