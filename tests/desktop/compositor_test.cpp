// Sprites land on the right pixels, and repainting a part gives what painting the whole would.
#include "desktop/compositor.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <random>

namespace vaultmere::desktop {
namespace {

using ImagePtr = std::shared_ptr<const platform::Image>;

// Draws small two-coloured WebP pictures through a Compositor and reads single pixels back to see
// where they landed and how they were blended. The fixture's image() encodes a picture that counts
// its reads, show() puts one sprite into a DisplayList and hands it to the compositor, and at()
// looks up the result in design coordinates. One compositor lives through a whole test, so a later
// show() must also wipe out what the earlier one painted.
constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t clear = 0;
// One pixel covers two design units each way. at() halves its coordinates to match, so 1280 by 720
// units make this picture.
constexpr PixelSize halfSize{640, 360};
// Centred on the origin, so tx and ty place the middle of the sprite, and turning or mirroring
// leaves that middle where it is.
constexpr Rect tile{-50, -50, 100, 100};

class CompositorTest : public testing::Test {
protected:
    /// A picture whose left and right halves have these colours.
    ImagePtr image(std::uint32_t left, std::uint32_t right) {
        constexpr int side = 150;
        std::vector<std::uint32_t> pixels;
        pixels.reserve(side * side);
        for (int index = 0; index < side * side; ++index) pixels.push_back(index % side < side / 2 ? left : right);
        std::uint8_t* encoded = nullptr;
        // The encoder wants bytes in the order B, G, R, A, which is how 0xAARRGGBB lies in
        // little-endian memory. Lossless coding is what lets tests compare exact colours.
        const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()), side,
                                                        side, side * 4, &encoded);
        std::string bytes(encoded, encoded + size);
        WebPFree(encoded);
        // The lambda owns its bytes but reaches the counter through the fixture, so the image must
        // not be read after the fixture is gone.
        return std::make_shared<platform::Image>(platform::Image{[this, bytes = std::move(bytes)] {
            ++decodings;
            return bytes;
        }});
    }

    void show(const ImagePtr& picture, const Rect& box, const Matrix& place = {}, const platform::Paint& paint = {}) {
        DisplayList list(halfSize);
        list.draw(picture, box, place, paint);
        compositor.frame(std::move(list));
    }

    /// The pixel at a point of the design area.
    std::uint32_t at(int x, int y) const { return compositor.picture().pixels()[y / 2 * halfSize.width + x / 2]; }
    int redAt(int x, int y) const { return static_cast<int>(at(x, y) >> 16 & 0xFF); }

    Compositor compositor;
    int decodings = 0;
};

TEST_F(CompositorTest, PlacesMirrorsTurnsAndShears) {
    const ImagePtr flag = image(red, blue);
    show(flag, tile, {.tx = 200.3F, .ty = 200});
    // The left edge falls at 200.3 - 50 = 150.3, or 75.15 pixels. Pixel 75 must be pure red and
    // pixel 74 pure black, so the fraction may not blend the edge.
    EXPECT_EQ(std::tuple(at(148, 200), at(150, 200), at(248, 200), at(250, 200)), std::tuple(black, red, blue, black));
    show(flag, tile, Matrix::compose({200, 200}, 0, -1, 1));
    EXPECT_EQ(std::tuple(at(170, 200), at(230, 200)), std::tuple(blue, red));
    show(flag, tile, Matrix::compose({200, 200}, 90, 2, 2));
    EXPECT_EQ(std::tuple(at(200, 120), at(200, 280)), std::tuple(red, blue));
    show(flag, tile, {1, 0, 1, 1, 200, 200});
    // The shear adds y to x. At (130, 160) the local y is -40 and x is -70 + 40 = -30, the red
    // half; at (130, 240) x is -70 - 40 = -110, outside the tile.
    EXPECT_EQ(std::tuple(at(130, 160), at(130, 240), at(270, 240)), std::tuple(red, black, blue));
}

TEST_F(CompositorTest, FadesDimsGlowsAndClips) {
    const ImagePtr half = image(red, clear);
    const Matrix place{.tx = 200, .ty = 200};
    show(half, tile, place, {.opacity = 0.5F});
    EXPECT_NEAR(redAt(170, 200), 128, 2);
    show(half, tile, place, {.opacity = 0.5F, .brightness = 0.5F});
    // Opacity and brightness multiply: 255 * 0.5 * 0.5 is about 64 over black.
    EXPECT_NEAR(redAt(170, 200), 64, 2);

    show(half, tile, place, {.glow = true});
    EXPECT_EQ(at(170, 200), red);
    // The red half spans 150 to 200. 146 lies outside the tile and 204 in its transparent half,
    // each about four units from the red.
    EXPECT_GT(redAt(146, 200), 80);
    EXPECT_GT(redAt(204, 200), 80);
    EXPECT_EQ(at(240, 200), black) << "the halo follows the outline, not the box";

    DisplayList list(halfSize);
    list.clip({0, 0, 1280, 200});
    list.draw(half, tile, place, {});
    compositor.frame(std::move(list));
    EXPECT_EQ(std::tuple(at(170, 198), at(170, 200)), std::tuple(red, black));
}

TEST_F(CompositorTest, RepaintingTheChangesGivesTheSamePictureAsPaintingAll) {
    struct Thing {
        ImagePtr image;
        Matrix place;
        platform::Paint paint;
    };
    const ImagePtr backdrop = image(blue, black);
    std::vector<Thing> things;
    // Steps of 0x2000 change the green byte alone: the last, 7 * 0x2000 = 0xE000, does not carry
    // into red, so the eight pictures stay distinct.
    for (std::uint32_t index = 0; index < 8; ++index)
        things.push_back({image(red + index * 0x2000, index % 2 ? clear : blue)});

    std::mt19937 random(1);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % limit); };
    for (int round = 0; round < 150; ++round) {
        Thing& thing = things[random() % things.size()];
        const float scale = 0.5F + upTo(4) / 2;
        thing.place = Matrix::compose({upTo(400) + 0.3F, upTo(300)}, upTo(2) * 90, scale, scale);
        thing.paint = {.opacity = 1 - upTo(2) / 2, .glow = upTo(3) == 0};
        // Swapping changes the drawing order as well, so overlapping sprites must be repainted
        // even where neither has moved.
        if (round % 3 == 0) std::swap(thing, things.front());

        DisplayList list(halfSize);
        list.draw(backdrop, designArea, {}, {});
        for (const Thing& each : things) list.draw(each.image, tile, each.place, each.paint);
        list.draw({std::to_string(round / 4), "en", {}, tile}, things.back().place, {});

        // A new compositor has no earlier frame to build on, so its picture serves as the full
        // painting to compare with. The list is copied into each call because it is used three
        // times.
        Compositor fresh;
        fresh.frame(list);
        compositor.frame(list);
        EXPECT_TRUE(compositor.frame(list).empty());

        const auto close = [](std::uint32_t a, std::uint32_t b) {
            constexpr int rounding = 8;
            // Compares one byte per turn from the lowest up, and stops once the remaining bytes
            // agree. 0xFF0000FF and 0xFF0000FA differ by 5 and pass; a last byte of F0 differs by
            // 15 and fails.
            for (; a != b; a >>= 8, b >>= 8) {
                if (std::abs(static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF)) > rounding) return false;
            }
            return true;
        };
        const auto whole = fresh.picture().pixels();
        ASSERT_TRUE(std::equal(whole.begin(), whole.end(), compositor.picture().pixels().begin(), close)) << round;
    }
}

TEST_F(CompositorTest, DecodesWhatIsSeenOnceAndKeepsToItsBudget) {
    constexpr int pictures = 20;
    std::vector<ImagePtr> views;
    views.reserve(pictures);
    for (int index = 0; index < pictures; ++index) views.push_back(image(red, blue));

    DisplayList stacked(halfSize);
    for (const ImagePtr& view : views) stacked.draw(view, designArea, {}, {});
    compositor.frame(std::move(stacked));
    // The pictures are opaque and cover the same area, so the topmost hides the other 19, which
    // must not be decoded.
    EXPECT_EQ(decodings, 1);

    // The last picture was decoded first, yet returns after each of the others. It must survive as
    // the most recently used, giving 1 + 19 = 20 decodings in all.
    for (const ImagePtr& view : views) {
        show(view, designArea);
        show(views.back(), designArea);
    }
    EXPECT_EQ(decodings, pictures);
    // The limit is 8 * 640 * 360 = 1,843,200 pixels. Twenty pictures kept at the full frame size
    // would take 4,608,000.
    EXPECT_LT(compositor.cache().pixelsHeld(), 8 * halfSize.area());

    views.clear();
    show(nullptr, designArea);
    EXPECT_EQ(compositor.cache().pixelsHeld(), 0U);
}

TEST_F(CompositorTest, SurvivesDamagedPicturesAndAbsurdGeometry) {
    const std::string whole = image(red, red)->read();
    for (const std::string& bytes : {std::string(), std::string("no picture"), whole.substr(0, whole.size() / 2)}) {
        show(std::make_shared<platform::Image>(platform::Image{[bytes] { return bytes; }}), designArea, {},
             {.glow = true});
        EXPECT_EQ(at(640, 360), black);
    }
    const ImagePtr plain = image(red, red);
    // The box is a million pixels wide and high at this scale, so a copy scaled to the whole box
    // would hold 10^12 pixels.
    show(plain, {-1e6F, -1e6F, 2e6F, 2e6F});
    EXPECT_LT(compositor.cache().pixelsHeld(), 8 * halfSize.area());
    // Such coordinates fit no int, and converting them or a NaN to one is undefined in C++. The
    // ordinary frame afterwards shows that the compositor still paints.
    show(plain, tile, {.a = 1e30F, .d = 1e30F});
    show(plain, tile, {.tx = std::nanf("")});
    show(plain, designArea);
    EXPECT_EQ(at(640, 360), red);
}

}  // namespace
}  // namespace vaultmere::desktop
