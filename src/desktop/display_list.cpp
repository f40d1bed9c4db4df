/*
 * Records draw calls as pieces with a bitmap size, a placement in screen pixels and the bounds
 * they may touch. The draw methods pass through add, which chooses size and placement and puts
 * halos below their sprites, and then insert, which cuts the bounds to the clip window and drops
 * what is out of sight. changesSince matches two finished lists and returns the boxes to repaint.
 */
#include "desktop/display_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/typesetter.h"

namespace vaultmere::desktop {
namespace {

constexpr float haloWidth = 14;
constexpr float enlargedFrom = 1.2F;    ///< A piece shown larger than this gets a finer bitmap,
constexpr float enlargedDetail = 1.5F;  ///< by this much.
constexpr float mostScreensPerBitmap = 4;
constexpr float longestSide = 16000;
constexpr float tolerance = 1e-4F;

bool onlyMoves(const Matrix& m) {
    return std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) < tolerance;
}

Rect between(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Rect rounded(const Rect& r) {
    return between({std::round(r.x), std::round(r.y)}, {std::round(r.right()), std::round(r.bottom())});
}

Rect roundedOut(const Rect& r) {
    return between({std::floor(r.x), std::floor(r.y)}, {std::ceil(r.right()), std::ceil(r.bottom())});
}

// At least one pixel, so that a very thin box still has a bitmap and the divisions by its size
// hold.
int wholePixels(float length) {
    return static_cast<int>(std::clamp(std::round(length), 1.F, longestSide));
}

void merge(std::vector<Rect>& boxes, Rect box) {
    const auto touched = [&box](const Rect& other) { return other.overlaps(box); };
    // The search restarts after each union, because the grown box may touch one that it was clear
    // of before. This keeps the stored boxes from overlapping each other.
    for (auto found = std::find_if(boxes.begin(), boxes.end(), touched); found != boxes.end();
         found = std::find_if(boxes.begin(), boxes.end(), touched)) {
        box = box.united(*found);
        boxes.erase(found);
    }
    boxes.push_back(box);
}

}  // namespace

bool Piece::aligned() const {
    return onlyMoves(placement) && placement.tx == std::round(placement.tx) && placement.ty == std::round(placement.ty);
}

DisplayList::DisplayList(PixelSize screen)
    : screen_(screen),
      toPixels_{.a = screen.rect().width / designArea.width, .d = screen.rect().height / designArea.height},
      window_(screen.rect()) {}

void DisplayList::draw(const std::shared_ptr<const platform::Image>& image, const Rect& box, const Matrix& toScreen,
                       const platform::Paint& paint) {
    if (image) add({.image = image, .paint = paint}, box, toScreen);
}

void DisplayList::draw(const platform::TextBlock& text, const Matrix& toScreen, const platform::Paint& paint) {
    // Light letters would drown in a white halo.
    add({.text = text, .paint = {.opacity = paint.opacity, .brightness = paint.brightness}}, Typesetter::inkArea(text),
        toScreen);
}

void DisplayList::clip(const Rect& box) {
    // Replaces the previous window instead of narrowing it, and applies to pieces added from now
    // on.
    window_ = rounded(toPixels_.map(box)).intersected(screen_.rect());
}

void DisplayList::add(Piece piece, const Rect& box, const Matrix& toScreen) {
    // The right-hand matrix applies first: from the box to the design area, then to pixels.
    const Matrix toPixels = toPixels_ * toScreen;
    const Rect placed = toPixels.map(box);
    // The sum is not finite if either term is infinite or not a number, so one test covers both.
    if (box.empty() || !std::isfinite(placed.right() + placed.bottom())) return;

    const float screens = box.width * box.height / (designArea.width * designArea.height);
    const float zoom = std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
    // Limits the bitmap to four screens of pixels. A box of 16 screens gets the square root of
    // 4/16, so each side is halved.
    const float detail = std::min(zoom > enlargedFrom ? enlargedDetail : 1, std::sqrt(mostScreensPerBitmap / screens));
    const Rect natural = toPixels_.map(box);
    piece.size = {wholePixels(natural.width * detail), wholePixels(natural.height * detail)};
    const Rect bitmap = piece.size.rect();

    // A piece that is only moved is put on whole pixels: it stays sharp, and drawing it is a copy.
    if (onlyMoves(toScreen) && std::abs(bitmap.width - natural.width) + std::abs(bitmap.height - natural.height) <= 1) {
        // Keeps the centre of the box and rounds the corner, so the bitmap is not stretched to
        // make up the fraction of a pixel lost in its size.
        piece.placement = {.tx = std::round(placed.centre().x - bitmap.width / 2),
                           .ty = std::round(placed.centre().y - bitmap.height / 2)};
    } else {
        // Shrinks the bitmap's pixels back to the box before placing it: a box 100 wide with a
        // bitmap of 150 gets a factor of 2/3.
        piece.placement = toPixels * Matrix{box.width / bitmap.width, 0, 0, box.height / bitmap.height, box.x, box.y};
    }
    if (piece.placement.flat()) return;

    // The halos of a thing that is made of several sprites all lie under the first of them.
    const bool glows = std::exchange(piece.paint.glow, false);
    if (glows) {
        Piece halo = piece;
        halo.haloReach = wholePixels(haloWidth * toPixels_.d);
        // Glowing A gives halo A, A. Glowing B then puts its halo at index 1: halo A, halo B, A,
        // B. The index moves only if the halo went in.
        if (insert(std::move(halo), nextHalo_)) ++nextHalo_;
    }
    insert(std::move(piece), pieces_.size());
    // A piece without glow ends the group, so the next halo lies above everything so far.
    if (!glows) nextHalo_ = pieces_.size();
}

bool DisplayList::insert(Piece piece, std::size_t index) {
    // Off whole pixels the filter blends the edge outwards, so the bounds need one bitmap pixel
    // more.
    const int smoothedEdge = piece.aligned() ? 0 : 1;
    const auto margin = static_cast<float>(smoothedEdge + piece.haloReach);
    const Rect bitmap = piece.size.rect();
    const Rect reach = between({-margin, -margin}, {bitmap.width + margin, bitmap.height + margin});
    piece.bounds = roundedOut(piece.placement.map(reach)).intersected(window_);
    if (piece.bounds.empty()) return false;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(index), std::move(piece));
    return true;
}

std::vector<Rect> DisplayList::changesSince(const DisplayList& earlier) const {
    if (screen_ != earlier.screen_) return {screen_.rect()};

    // Pieces that both frames hold in the same order are unchanged; every other one is a change.
    std::vector<Rect> changes;
    const auto end = earlier.pieces_.end();
    auto next = earlier.pieces_.begin();
    for (const Piece& piece : pieces_) {
        // Searching only from the last match onwards keeps the order. From A, B, C to A, C, D, the
        // boxes of B and D are reported; from A, B to B, A, only those of A.
        const auto same = std::find(next, end, piece);
        if (same == end) {
            // The position in the earlier list stays put, so the pieces there can still match
            // later ones.
            merge(changes, piece.bounds);
            continue;
        }
        for (; next != same; ++next) merge(changes, next->bounds);
        ++next;
    }
    // Whatever is left of the earlier list has vanished, and its place must be repainted.
    for (; next != end; ++next) merge(changes, next->bounds);
    return changes;
}

}  // namespace vaultmere::desktop
