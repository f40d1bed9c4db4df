/*
 * Holds pixels in a Cairo image surface and makes a white halo from the alpha of a picture. The
 * alpha is copied into a larger, empty frame, blurred by running averages along rows and then
 * columns, strengthened and spread to all four channels. A bitmap that cannot be made stays empty,
 * and an empty picture gives an empty halo.
 */
#include "desktop/bitmap.h"

#include <algorithm>
#include <vector>

namespace vaultmere::desktop {
namespace {

constexpr int alphaShift = 24;
constexpr std::uint32_t fullAlpha = 0xFF;
constexpr std::uint32_t everyChannel = 0x01010101;
constexpr int blurPasses = 2;
constexpr std::uint32_t haloStrength = 2;  ///< A blur leaves half the alpha at the outline; this makes it whole again.

/// Averages along the rows and returns the result transposed, so that a second call does the columns.
std::vector<std::uint32_t> blurAndTranspose(const std::vector<std::uint32_t>& values, int width, int height,
                                            int radius) {
    std::vector<std::uint32_t> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        std::uint32_t sum = 0;
        // Starts left of the row so that the window is already filled when x reaches 0.
        for (int x = -radius; x < width; ++x) {
            // One value enters the window and one leaves it. The difference may wrap below zero,
            // but the unsigned sum comes out right. With radius 1, the row 0, 3, 6 gives the sums
            // 3, 9, 9 and the averages 1, 3, 3.
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(PixelSize size) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)) {
    // On failure the size stays zero, which is what empty() tests.
    if (cairo_surface_status(surface()) == CAIRO_STATUS_SUCCESS) size_ = size;
}

std::span<std::uint32_t> Bitmap::pixels() const {
    if (empty()) return {};
    cairo_surface_flush(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())), size_.area()};
}

Bitmap haloOf(const Bitmap& picture, int reach) {
    if (picture.empty()) return {};
    const PixelSize inner = picture.size();
    const PixelSize outer{inner.width + 2 * reach, inner.height + 2 * reach};

    std::vector<std::uint32_t> alpha(outer.area());
    const auto source = picture.pixels();
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            alpha[(y + reach) * outer.width + x + reach] = source[y * inner.width + x] >> alphaShift;
        }
    }
    for (int pass = 0; pass < blurPasses; ++pass) {
        // Two passes of half the reach spread the alpha by no more than the margin around the
        // picture.
        alpha = blurAndTranspose(alpha, outer.width, outer.height, reach / blurPasses);
        alpha = blurAndTranspose(alpha, outer.height, outer.width, reach / blurPasses);
    }

    Bitmap halo(outer);
    if (halo.empty()) return halo;
    // White with premultiplied alpha has four equal channels: 100 doubles to 200, or 0xC8 in each
    // byte. From 128 up the result is held at 255, or it would spill into the next channel.
    std::transform(alpha.begin(), alpha.end(), halo.pixels().begin(),
                   [](std::uint32_t value) { return std::min(value * haloStrength, fullAlpha) * everyChannel; });
    halo.changed();
    return halo;
}

}  // namespace vaultmere::desktop
