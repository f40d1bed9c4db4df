/*
 * Makes each bitmap once and keeps it under a key of its source and size. beginFrame marks what
 * the coming frame uses and evicts the rest by age; prepare then renders a text at once or starts
 * a decoding, and bitmap waits for that decoding when the pixels are needed. A halo is made from
 * the finished sprite on first use.
 */
#include "desktop/bitmap_cache.h"

#include <algorithm>

#include "desktop/webp.h"

namespace vaultmere::desktop {
namespace {

constexpr int mostThreads = 4;
// Compared by area, so 900 by 100 pixels counts as much as 300 by 300.
constexpr PixelSize worthAThread{300, 300};

}  // namespace

void BitmapCache::beginFrame(const std::vector<Piece>& pieces, std::size_t budget) {
    ++frame_;
    threadsThisFrame_ = 0;
    // This must come first: a new image may have taken the address of one that is gone.
    std::erase_if(entries_, [](const auto& held) { return held.first.image && held.second.image.expired(); });
    for (const Piece& piece : pieces) {
        const auto found = entries_.find(keyOf(piece));
        if (found != entries_.end()) found->second.lastFrame = frame_;
    }

    const auto older = [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; };
    // The sum exceeds the budget only while something is held, so there is an oldest entry to
    // find.
    for (std::size_t held = pixelsHeld(); held > budget;) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), older);
        // If even the oldest belongs to this frame, they all do, and the cache stays over budget
        // rather than lose a bitmap about to be drawn.
        if (oldest->second.lastFrame == frame_) break;
        held -= oldest->second.pixels();
        entries_.erase(oldest);
    }
}

const Bitmap& BitmapCache::bitmap(const Piece& piece) {
    Entry& held = entry(piece);
    // Taking the result empties the future, so this happens once for an entry. A deferred decoding
    // runs here, on the calling thread.
    if (held.coming.valid()) held.bitmap = held.coming.get();
    if (piece.haloReach == 0) return held.bitmap;
    if (held.halo.empty()) held.halo = haloOf(held.bitmap, piece.haloReach);
    return held.halo;
}

std::size_t BitmapCache::pixelsHeld() const {
    std::size_t sum = 0;
    for (const auto& held : entries_) sum += held.second.pixels();
    return sum;
}

BitmapCache::Key BitmapCache::keyOf(const Piece& piece) {
    // The halo's reach is left out of the key, so a sprite and its halo share one entry and one
    // decoding.
    if (!piece.text) return {.image = piece.image.get(), .size = piece.size};
    return {.size = piece.size, .text = piece.text->text, .locale = piece.text->locale, .style = piece.text->style};
}

BitmapCache::Entry& BitmapCache::entry(const Piece& piece) {
    const auto [place, added] = entries_.try_emplace(keyOf(piece));
    Entry& held = place->second;
    if (!added) return held;
    held.image = piece.image;
    held.lastFrame = frame_;
    if (piece.text) {
        held.bitmap = typesetter_.render(*piece.text, piece.size);
        return held;
    }

    // The package is read here, on the event thread; only the decoding leaves it.
    std::string bytes = piece.image->read();
    held.opaque = isOpaqueWebp(bytes);
    // The size is tested first, so small sprites use up none of the four threads. A fifth large
    // sprite in a frame is deferred until its bitmap is asked for.
    const bool threaded = piece.size.area() >= worthAThread.area() && threadsThisFrame_++ < mostThreads;
    held.coming = std::async(threaded ? std::launch::async : std::launch::deferred, decodeWebp, std::move(bytes),
                             Bitmap(piece.size));
    return held;
}

}  // namespace vaultmere::desktop
