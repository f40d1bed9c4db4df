// Shapes, wraps, shrinks and draws text, with Pango and the Noto fonts.
#pragma once

#include <pango/pango.h>

#include "desktop/bitmap.h"
#include "platform/canvas.h"

namespace vaultmere::desktop {

struct TextFit {
    bool fits = false;      ///< Inside its box with no word broken.
    int missingGlyphs = 0;  ///< Characters that no installed font has.
    float size = 0;         ///< After shrinking.
    int lines = 0;
    /// The characters on the shortest last line of a paragraph that wraps, or 0. Lines are narrowed, where that costs
    /// no extra line, so that it is at least `shortestTail`: "う。" is not left alone.
    int tail = 0;
    static constexpr int shortestTail = 3;
};

class Typesetter {
public:
    TextFit fit(const platform::TextBlock& block);

    /// The box, and the room around it that accents, tails and the shadow may take.
    static Rect inkArea(const platform::TextBlock& block);
    /// The block's ink area, stretched over a bitmap of this size.
    Bitmap render(const platform::TextBlock& block, PixelSize size);

private:
    struct Setting {
        Owned<PangoLayout, g_object_unref> layout;
        TextFit fit;
    };

    Setting set(const platform::TextBlock& block);
    /// Sets the block from the largest of its sizes up to this share of its own.
    Setting set(const platform::TextBlock& block, float largestShare);
    PangoContext* context();

    Owned<PangoContext, g_object_unref> context_;  ///< Made for the first text, since finding the fonts takes a while.
};

}  // namespace vaultmere::desktop
