// A note that lies over its view until a tap on its button puts it away for good. Its art starts hidden.
//
//     note: btn
#include "room/families.h"

namespace vaultmere::room {
namespace {

class NoteSkin : public Skin {
public:
    NoteSkin(Prop& prop, const std::string& button) : Skin(prop), button_(prop.part(button)) {}

    void arm() override {
        prop_.clip().show();
        prop_.touches().onTap(button_, [this] {
            prop_.clip().hide();
            prop_.pass();
        });
    }

private:
    stage::Clip& button_;
};

}  // namespace

void readNote(const StepSource& source) {
    const std::string button = source.row.text();
    source.part(button);
    if (source.art.visible()) source.row.fail("a note's clip must be data-hidden");
    source.plan.liesOver = true;
    source.plan.solve = [button](stage::Clip& /*prop*/) { return std::vector<Move>{{button, {}, stage::Duration(0)}}; };
    source.skin<NoteSkin>(button);
}

}  // namespace vaultmere::room
