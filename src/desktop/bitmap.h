// Pixels in memory: a decoded sprite, a set text, a halo or the screen itself.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "desktop/owned.h"
#include "platform/geometry.h"

namespace vaultmere::desktop {

using Pen = Owned<cairo_t, cairo_destroy>;

struct PixelSize {
    int width = 0;
    int height = 0;

    std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    Rect rect() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

    // NOLINTNEXTLINE(modernize-use-nullptr): the library's comparison results take a literal 0 as a pointer.
    friend auto operator<=>(const PixelSize&, const PixelSize&) = default;
};

/// Rows of premultiplied 0xAARRGGBB with no gaps between them; transparent at first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size);

    bool empty() const { return size_.area() == 0; }
    PixelSize size() const { return size_; }
    std::span<std::uint32_t> pixels() const;
    int bytesPerRow() const { return size_.width * static_cast<int>(sizeof(std::uint32_t)); }

    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() const { return Pen(cairo_create(surface())); }

    /// To be called after writing to pixels().
    void changed() const { cairo_surface_mark_dirty(surface()); }

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    PixelSize size_;
};

/// A soft white copy of the picture's outline, larger by `reach` pixels on every side.
Bitmap haloOf(const Bitmap& picture, int reach);

}  // namespace vaultmere::desktop
