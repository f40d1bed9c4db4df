/*
 * Renders the SVG markup of each drawing with librsvg, trims it to what is painted and encodes
 * that as WebP. renderAll() spreads the drawings over threads; for each one renderCached() either
 * reads an earlier result from the cache folder or calls render() and stores what it made. The
 * threads share one counter, and each index goes to a single thread, which alone writes to that
 * drawing.
 */
#include "pack/renderer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <atomic>
#include <future>
#include <numeric>
#include <sstream>
#include <thread>

namespace vaultmere::pack {
namespace {

// One grid step is 2 * 1.5 = 3 pixels. Scale and grid have to be changed together, or sprite edges
// fall between pixels.
constexpr float spriteScale = 1.5F;
constexpr float scoutScale = 0.25F;
// Three pixels of the scouting picture, where each pixel covers 4 units.
constexpr float scoutMargin = 12;
/// Sprites start and end on this grid of design units, which is whole pixels both as baked and as shown.
constexpr float grid = 2;
constexpr float quality = 78;
// Part of every cache key. The scales, the grid and the quality are not, so a change to them or to
// the rendering needs a new value here, or old sprites keep being used.
constexpr std::string_view cacheVersion = "2";

// Grows the box outwards to the grid: 3 to 7.5 becomes 2 to 8, and with a margin of 12 it becomes
// -10 to 20.
Rect onGrid(const Rect& box, float margin = 0) {
    const float left = std::floor((box.x - margin) / grid) * grid;
    const float top = std::floor((box.y - margin) / grid) * grid;
    return {left, top, std::ceil((box.right() + margin) / grid) * grid - left,
            std::ceil((box.bottom() + margin) / grid) * grid - top};
}

/// A part of a drawing, in Cairo's premultiplied pixels.
class Bitmap {
public:
    Bitmap(const Drawing& drawing, const Rect& box, float scale)
        : box_(box), scale_(scale), width_(pixels(box.width)), height_(pixels(box.height)), argb_(width_ * height_) {
        // The pixel size is rounded up, so its proportions can differ slightly from the box.
        // Without "none" the art would then be fitted and centred instead of filling the bitmap.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
            box.x, box.y, box.width, box.height, drawing.markup);
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        if (handle != nullptr) {
            // Cairo paints straight into argb_, which starts as zeros and so as transparent. The
            // surface is destroyed before anyone reads the pixels.
            cairo_surface_t* surface = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(argb_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
            cairo_t* cairo = cairo_create(surface);
            const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
            rsvg_handle_render_document(handle, cairo, &viewport, &error);
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
            g_object_unref(handle);
        }
        if (error == nullptr) return;
        const std::string message = error->message;
        g_error_free(error);
        throw SourceError(drawing.place, message);
    }

    /// The box around what is painted, in design units.
    Rect inked() const {
        Rect ink;
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* row = &argb_[y * width_];
            int left = 0;
            int right = width_;
            while (left < right && row[left] == 0) ++left;
            while (left < right && row[right - 1] == 0) --right;
            // A blank row gives a width of 0, which must add nothing to the union.
            ink = ink.united({static_cast<float>(left), static_cast<float>(y), static_cast<float>(right - left), 1});
        }
        return {box_.x + ink.x / scale_, box_.y + ink.y / scale_, ink.width / scale_, ink.height / scale_};
    }

    // The part must lie inside this bitmap's box and on the grid, so that its offset is a whole
    // number of pixels: 4 units in are 6 pixels.
    std::string encode(const Rect& part) const {
        WebPConfig config;
        WebPPicture picture;
        WebPMemoryWriter writer;
        WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality);
        config.use_sharp_yuv = 1;
        WebPPictureInit(&picture);
        WebPMemoryWriterInit(&writer);

        std::vector<std::uint32_t> straight;
        picture.width = pixels(part.width);
        picture.height = pixels(part.height);
        straight.reserve(picture.width * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            const std::uint32_t* row = &argb_[(pixels(part.y - box_.y) + y) * width_ + pixels(part.x - box_.x)];
            std::transform(row, row + picture.width, std::back_inserter(straight), unmultiplied);
        }
        picture.use_argb = 1;
        // The pixels still belong to the vector, which has to outlive the encoding.
        // WebPPictureFree releases only what the library allocated itself.
        picture.argb = straight.data();
        picture.argb_stride = picture.width;
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;

        const bool encoded = WebPEncode(&config, &picture) != 0;
        std::string webp(writer.mem, writer.mem + writer.size);
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&writer);
        // Thrown only after the picture and the writer are released, so a failure leaks nothing.
        if (!encoded) throw std::runtime_error("a sprite could not be encoded");
        return webp;
    }

private:
    int pixels(float units) const { return static_cast<int>(std::ceil(units * scale_)); }

    static std::uint32_t unmultiplied(std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24U;
        // WebP wants colours that are not multiplied by alpha. At alpha 128 a channel of 64
        // becomes (64 * 255 + 64) / 128 = 128. Alpha 0 must leave early, or it would divide by
        // zero.
        if (alpha == 0 || alpha == 255) return pixel;
        const auto channel = [&](unsigned shift) {
            return std::min(255U, (((pixel >> shift) & 255U) * 255 + alpha / 2) / alpha) << shift;
        };
        return alpha << 24U | channel(16) | channel(8) | channel(0);
    }

    // The order of these members matters: the sizes are computed with scale_, and the pixels are
    // allocated from the sizes.
    Rect box_;
    float scale_;
    int width_;
    int height_;
    std::vector<std::uint32_t> argb_;
};

// A filter costs by the size of the whole surface, so a small first look finds the part that is worth rendering.
void render(Drawing& drawing) {
    const Rect whole = onGrid(drawing.viewBox);
    const Rect scouted = Bitmap(drawing, whole, scoutScale).inked();
    // A scout that finds nothing may have missed something very fine, so the whole view is then
    // rendered at full scale.
    const Rect part = scouted.empty() ? whole : onGrid(scouted, scoutMargin).intersected(whole);
    const Bitmap bitmap(drawing, part, spriteScale);
    const Rect ink = bitmap.inked();
    if (ink.empty()) return;
    drawing.box = onGrid(ink).intersected(part);
    drawing.webp = bitmap.encode(drawing.box);
}

void renderCached(Drawing& drawing, const fs::path& cache) {
    const Rect& view = drawing.viewBox;
    Rect& box = drawing.box;
    const fs::path file = cache / fingerprint(fmt::format("{} {} {} {} {} {}", cacheVersion, view.x, view.y, view.width,
                                                          view.height, drawing.markup));
    if (fs::exists(file)) {
        const std::string cached = readFile(file);
        // The first line holds the box and the rest is the picture, which may contain line breaks
        // of its own. A drawing that shows nothing is stored too, with no bytes after the line.
        const auto lineEnd = cached.find('\n');
        std::istringstream(cached.substr(0, lineEnd)) >> box.x >> box.y >> box.width >> box.height;
        drawing.webp = cached.substr(lineEnd + 1);
        return;
    }
    render(drawing);
    writeFile(file, fmt::format("{} {} {} {}\n", box.x, box.y, box.width, box.height) + drawing.webp);
}

}  // namespace

void renderAll(std::vector<Drawing>& drawings, const fs::path& cache) {
    // The longest first, so that no core is left alone with a backdrop at the end.
    std::vector<std::size_t> order(drawings.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](auto a, auto b) { return drawings[a].markup.size() > drawings[b].markup.size(); });

    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (auto i = next++; i < order.size(); i = next++) renderCached(drawings[order[i]], cache);
        });
    }
    // get() passes on an exception from a worker. The other futures then wait in their
    // destructors, before the counter and the order they use are gone.
    for (auto& worker : workers) worker.get();
}

}  // namespace vaultmere::pack
