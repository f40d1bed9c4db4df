/*
 * Compares the new display list with the one last shown and repaints only the boxes that differ.
 * For each box it walks the pieces from front to back until an opaque one covers it, has the cache
 * prepare those it met, then paints them from back to front. The picture, the cache and the shown
 * list carry over between frames, and a new screen size resets the first two.
 */
#include "desktop/compositor.h"

#include <algorithm>
#include <cmath>

namespace vaultmere::desktop {
namespace {

constexpr std::size_t cachedScreens = 4;
constexpr float fineFilterBelow = 0.7F;      ///< Shrunk further than this, a bilinear filter skips pixels.
constexpr float fineFilterUpTo = 160 * 160;  ///< The fine filter is too slow for more pixels than these.

void clipTo(cairo_t* pen, const Rect& box) {
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    cairo_clip(pen);
}

// The scale is the longer of the two transformed unit vectors, so a piece squeezed in one
// direction only, say to 0.5 by 1, keeps the bilinear filter.
cairo_filter_t filterFor(const Piece& piece) {
    const Matrix& m = piece.placement;
    const bool shrunk = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < fineFilterBelow;
    const bool small = piece.bounds.width * piece.bounds.height <= fineFilterUpTo;
    return shrunk && small ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

bool copiesPlainly(const Piece& piece) {
    return piece.aligned() && piece.paint == platform::Paint{};
}

void paint(const Bitmap& screen, const Rect& area, const Piece& piece, BitmapCache& cache) {
    const Bitmap& bitmap = cache.bitmap(piece);
    if (bitmap.empty()) return;
    // Each piece has a pen of its own, because a pen that has met a bad matrix draws nothing more.
    const Pen owner = screen.pen();
    cairo_t* pen = owner.get();
    clipTo(pen, area.intersected(piece.bounds));
    const bool dimmed = piece.paint.brightness < 1;
    // The piece is darkened in a group by itself, so that the black does not touch what is already
    // on the screen.
    if (dimmed) cairo_push_group(pen);

    const Matrix& m = piece.placement;
    const cairo_matrix_t placement{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(pen, &placement);
    // A halo shares its sprite's placement but has a wider margin, so its bitmap starts that many
    // pixels up and to the left.
    cairo_set_source_surface(pen, bitmap.surface(), -piece.haloReach, -piece.haloReach);
    cairo_pattern_set_filter(cairo_get_source(pen), filterFor(piece));

    if (dimmed) {
        cairo_paint(pen);
        // Atop keeps the alpha of the piece: black falls only where it has ink. A brightness of
        // 0.7 lays on black at 0.3.
        cairo_set_operator(pen, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(pen, 0, 0, 0, 1 - piece.paint.brightness);
        cairo_paint(pen);
        cairo_pop_group_to_source(pen);
    }
    // An opaque, plain copy needs no blending. The clip to the piece's bounds matters here,
    // because this operator also replaces pixels where the source has nothing.
    if (cache.opaque(piece) && copiesPlainly(piece)) cairo_set_operator(pen, CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(pen, piece.paint.opacity);
}

}  // namespace

std::vector<Rect> Compositor::frame(stage::Stage& stage, PixelSize size) {
    DisplayList list(size);
    stage.draw(list);
    return frame(std::move(list));
}

std::vector<Rect> Compositor::frame(DisplayList list) {
    if (picture_.size() != list.screen()) {
        picture_ = Bitmap(list.screen());
        cache_ = {};
    }
    std::vector<Rect> changes = list.changesSince(shown_);
    shown_ = std::move(list);
    // The list is stored first: it holds the images of this frame, and its pieces are the ones to
    // be spared from eviction.
    cache_.beginFrame(shown_.pieces(), cachedScreens * picture_.size().area());
    for (const Rect& area : changes) repaint(area);
    return changes;
}

void Compositor::repaint(const Rect& area) {
    // What lies under an opaque backdrop is neither decoded nor painted.
    std::vector<const Piece*> seen;
    bool covered = false;
    for (auto piece = shown_.pieces().rbegin(); piece != shown_.pieces().rend() && !covered; ++piece) {
        if (!piece->bounds.overlaps(area)) continue;
        seen.push_back(&*piece);
        // A sprite is prepared during the walk because its opacity is asked for next; this also
        // starts its decoding early.
        if (piece->image) cache_.prepare(*piece);
        covered = piece->bounds.intersected(area) == area && copiesPlainly(*piece) && cache_.opaque(*piece);
    }
    std::reverse(seen.begin(), seen.end());

    // Texts are set while the sprites are being decoded.
    for (const Piece* piece : seen) cache_.prepare(*piece);

    // A covered box has at least one piece, so front() is valid. If the backdrop turns out to have
    // no pixels, the box is cleared after all, or the previous frame would show through.
    if (!covered || cache_.bitmap(*seen.front()).empty()) {
        const Pen black = picture_.pen();
        clipTo(black.get(), area);
        // A new Cairo pen draws in opaque black, so no colour has to be set.
        cairo_paint(black.get());
    }

    for (const Piece* piece : seen) paint(picture_, area, *piece, cache_);
}

}  // namespace vaultmere::desktop
