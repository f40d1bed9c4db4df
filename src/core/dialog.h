// A panel that springs open, and the coins and keys that fly across one.
#pragma once

#include "core/panel.h"

namespace vaultmere::core {

/// All of its art but the scrim lies in a clip named "card".
class Dialog : private Panel {
public:
    Dialog(Context& context, std::string_view symbol) : Panel(context, symbol), scope_(context.stage) {}

    void show();

    using Panel::clip;
    using Panel::closeOnTap;
    using Panel::hide;
    using Panel::visible;
    using Panel::operator[];

private:
    stage::Scope scope_;
};

/// Plays a fly clip from its state 2; at its last state it goes back to rest and `landed` runs.
void fly(stage::Scope& scope, stage::Clip& clip, std::function<void()> landed);

}  // namespace vaultmere::core
