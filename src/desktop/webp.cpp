/*
 * Checks WebP headers and decodes pictures straight into a bitmap that the caller has already
 * sized. The header is read first, so an oversized picture is turned away before any pixel is
 * decoded.
 */
#include "desktop/webp.h"

#include <webp/decode.h>

#include <bit>

namespace vaultmere::desktop {
namespace {

// The areas are compared, not the sides: 8192 by 2048 is exactly the limit and passes.
constexpr PixelSize largestSprite{4096, 4096};

}  // namespace

bool isOpaqueWebp(std::string_view bytes) {
    WebPBitstreamFeatures features;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // An unreadable header counts as not opaque.
    return WebPGetFeatures(data, bytes.size(), &features) == VP8_STATUS_OK && features.has_alpha == 0;
}

Bitmap decodeWebp(std::string_view bytes, Bitmap bitmap) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK)
        return {};
    const PixelSize baked{config.input.width, config.input.height};
    if (baked.area() > largestSprite.area()) return {};

    const PixelSize size = bitmap.size();
    if (bitmap.empty()) return {};
    config.options.use_threads = 1;
    config.options.use_scaling = baked != size ? 1 : 0;
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;
    // Either order makes each pixel a native 32-bit word with alpha in the top byte, and the
    // colours are premultiplied.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    // The decoder writes into the bitmap's own memory, which WebPFreeDecBuffer then leaves alone.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()), bitmap.bytesPerRow(),
                            bitmap.pixels().size_bytes()};
    const VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return {};
    bitmap.changed();
    return bitmap;
}

}  // namespace vaultmere::desktop
