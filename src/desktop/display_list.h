// A frame as a list of what lies where, so that two frames can be compared before any pixel is touched.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "desktop/bitmap.h"
#include "platform/canvas.h"

namespace vaultmere::desktop {

/// A sprite, the halo of one, or a text.
struct Piece {
    std::shared_ptr<const platform::Image> image;
    std::optional<platform::TextBlock> text;
    PixelSize size;    ///< Of its bitmap.
    Matrix placement;  ///< From its bitmap's pixels to the screen's.
    Rect bounds;       ///< The whole screen pixels that it may touch.
    platform::Paint paint;
    int haloReach = 0;  ///< For a halo: the pixels that it adds on each side of its sprite.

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

    /// Boxes of screen pixels, clear of each other, outside which the two frames look the same.
    std::vector<Rect> changesSince(const DisplayList& earlier) const;

private:
    void add(Piece piece, const Rect& box, const Matrix& toScreen);
    /// False if the piece is out of sight.
    bool insert(Piece piece, std::size_t index);

    PixelSize screen_;
    Matrix toPixels_;
    Rect window_;
    std::vector<Piece> pieces_;
    std::size_t nextHalo_ = 0;
};

}  // namespace vaultmere::desktop
