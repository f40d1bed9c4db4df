// A frame as a list of what lies where, so that two frames can be compared before any pixel is touched.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "desktop/bitmap.h"
#include "platform/canvas.h"

namespace vaultmere::desktop {

/// A sprite or a text.
struct Piece {
    std::shared_ptr<const platform::Image> image;
    std::optional<platform::TextBlock> text;
    PixelSize size;    ///< Of its bitmap.
    Matrix placement;  ///< From its bitmap's pixels to the screen's.
    Rect bounds;       ///< The whole screen pixels that it, or its halo, may touch.
    platform::Paint paint;

    /// Whether each of its pixels falls on one of the screen's.
    bool aligned() const;

    friend bool operator==(const Piece&, const Piece&) = default;
};

class DisplayList final : public platform::Canvas {
public:
    explicit DisplayList(PixelSize screen);

    void draw(const std::shared_ptr<const platform::Image>& image, const Rect& box, const Matrix& toScreen,
              const platform::Paint& paint) override;
    void draw(const platform::TextBlock& text, const Matrix& toScreen, const platform::Paint& paint) override;
    void clip(const Rect& box) override;

    PixelSize screen() const { return screen_; }
    /// From back to front, without those that are out of sight.
    const std::vector<Piece>& pieces() const { return pieces_; }
    /// How many of its bitmap's pixels a halo adds on each side.
    int haloReach() const;

    /// Boxes of screen pixels, clear of each other, outside which the two frames look the same.
    std::vector<Rect> changesSince(const DisplayList& earlier) const;

private:
    void add(Piece piece, const Rect& box, const Matrix& toScreen);

    PixelSize screen_;
    Matrix toPixels_;
    Rect window_;
    std::vector<Piece> pieces_;
};

}  // namespace vaultmere::desktop
