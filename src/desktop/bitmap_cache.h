// Keeps the bitmaps of the sprites and texts that were drawn last.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "desktop/display_list.h"
#include "desktop/typesetter.h"

namespace vaultmere::desktop {

/// A bitmap that it hands out lives until the next call of beginFrame.
class BitmapCache {
public:
    /// Forgets the images that are gone, then those longest out of sight until `budget` pixels are left.
    void beginFrame(const std::vector<Piece>& pieces, std::size_t budget);

    /// Sets a text, or begins to decode a sprite beside the others that the frame needs.
    void prepare(const Piece& piece) { entry(piece); }
    /// Known before the decoding is over.
    bool opaque(const Piece& piece) { return piece.haloReach == 0 && entry(piece).opaque; }
    const Bitmap& bitmap(const Piece& piece);

    std::size_t pixelsHeld() const;

private:
    struct Key {
        const platform::Image* image = nullptr;
        PixelSize size;
        std::string text;
        std::string locale;
        platform::TextStyle style;

        // NOLINTNEXTLINE(modernize-use-nullptr): the library's comparison results take a literal 0 as a pointer.
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    struct Entry {
        std::weak_ptr<const platform::Image> image;
        std::future<Bitmap> coming;
        bool opaque = false;
        Bitmap bitmap;
        Bitmap halo;
        std::uint64_t lastFrame = 0;

        std::size_t pixels() const { return bitmap.size().area() + halo.size().area(); }
    };

    static Key keyOf(const Piece& piece);
    Entry& entry(const Piece& piece);

    Typesetter typesetter_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    int threadsThisFrame_ = 0;
};

}  // namespace vaultmere::desktop
