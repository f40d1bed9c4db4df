// A lid, drawer or door that a tap on its part `mc` opens.
//
//     lid: stays open
//     lid: closes again      at each visit, until a later stage is passed
#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr const char* handle = "mc";

class LidSkin : public Skin {
public:
    using Skin::Skin;

    void arm() override {
        prop_.touches().onTap(prop_.part(handle), [this] {
            prop_.world().clearHints();
            prop_.world().play("draw");
            prop_.pass();
        });
    }
};

}  // namespace

void readLid(const StepSource& source) {
    source.part(handle);
    if (source.row.text() == "closes again") {
        source.plan.passed = Condition::never();
    } else if (source.row.text() != "stays open") {
        source.row.fail("a lid either 'stays open' or 'closes again'");
    }
    source.skin<LidSkin>();
}

}  // namespace vaultmere::room
