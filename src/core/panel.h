// A panel of the shell: it exists from the start, hidden, and is shown over the current screen.
#pragma once

#include <string_view>

#include "core/context.h"

namespace vaultmere::core {

class Panel {
public:
    /// Made from the symbol of that name, and named after it.
    Panel(Context& context, std::string_view symbol) : sounds_(context.sounds), clip_(context.library.make(symbol)) {
        clip_->setName(std::string(symbol));
        clip_->hide();
        context.screens.panels().add(clip_);
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel() { clip_->remove(); }

    /// The panel shown last lies on top.
    void show() {
        clip_->bringToFront();
        clip_->show();
    }
    void hide() { clip_->hide(); }
    bool visible() const { return clip_->visible(); }
    /// A tap on that part hides the panel, with the click sound.
    void closeOnTap(stage::Scope& scope, std::string_view button) {
        scope.onTap(clip_->at(button), [this] {
            sounds_.click();
            hide();
        });
    }

    stage::Clip& clip() const { return *clip_; }
    stage::Clip& operator[](std::string_view path) const { return clip_->at(path); }

private:
    Sounds& sounds_;
    stage::ClipPtr clip_;
};

}  // namespace vaultmere::core
