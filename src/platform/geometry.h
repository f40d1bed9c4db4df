// Points, boxes and affine transforms, in design units.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vaultmere {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // The left and top edges belong to the box, the right and bottom ones do not, so a point on
    // the border of two adjoining boxes lies in just one.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Boxes that merely touch share no area and do not overlap.
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    // Sizes are held at 0 or above: spans 0 to 10 and 30 to 40 give a left edge of 30 and a width
    // of 0, which empty() recognises.
    Rect intersected(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::max(0.F, std::min(right(), other.right()) - left),
                std::max(0.F, std::min(bottom(), other.bottom()) - top)};
    }

    // An empty box adds nothing, so a union can start from a default Rect without being stretched
    // to the origin.
    Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect designArea{0, 0, 1280, 720};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as SVG's matrix() does.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix compose(Point position, float degrees, float scaleX, float scaleY) {
        // The standard functions take radians. With 90 degrees, scales of 2 and position (10, 5),
        // the point (1, 0) goes to about (10, 7).
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
    }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped corners.
    Rect map(const Rect& r) const {
        // An affine map keeps the centre in the centre, so only the extents need working out.
        // Absolute values make turns and mirrorings count as size: a quarter turn makes 40 by 20
        // into 20 by 40.
        const Point middle = map(r.centre());
        const float width = std::abs(a) * r.width + std::abs(c) * r.height;
        const float height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    // The determinant is the factor by which areas grow; near 0, as with a scale of 0, inverse()
    // would divide by almost nothing.
    bool flat() const { return std::abs(a * d - b * c) < 1e-9F; }

    /// A flat matrix has no inverse and gives the identity.
    Matrix inverse() const {
        if (flat()) return {};
        const float det = a * d - b * c;
        // The last two terms undo the move after the scaling is undone: for a scale of 2 and tx of
        // 10 they give a factor of 0.5 and a tx of -5, so 10 returns to 0.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The inner transform is applied first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The inner move is a point to the outer matrix, so it is scaled and turned as well. Order
        // matters: a move by 10 outside a scale of 2 takes x = 3 to 16, the reverse to 26.
        const Point origin = outer.map(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace vaultmere
