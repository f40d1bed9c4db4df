// What the stage draws on. Coordinates are design units; the canvas stretches them to the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace vaultmere::platform {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    // NOLINTNEXTLINE(modernize-use-nullptr): the library's comparison results take a literal 0 as a pointer.
    friend auto operator<=>(const Color&, const Color&) = default;
};

/// A WebP picture. The canvas decodes it when it is first drawn and may keep the pixels while the image lives.
struct Image {
    std::function<std::string()> read;  ///< The encoded bytes; empty or damaged ones draw nothing.
};

struct Paint {
    float opacity = 1;
    float brightness = 1;  ///< Below 1 for a button that is held down.
    bool glow = false;     ///< A soft white halo around the picture's outline.

    friend bool operator==(const Paint&, const Paint&) = default;
};

/// Whether a language is written from right to left, so that rows which follow the reading order run the other way.
inline bool rightToLeft(std::string_view locale) {
    return locale == "ar";
}

struct TextStyle {
    enum class Font { Sans, Serif };
    enum class Align { Start, Middle, End };  ///< Start is the right edge in a right-to-left language.

    Font font = Font::Sans;
    float size = 24;
    bool bold = false;
    Color color;
    std::optional<Color> shadow;
    Align align = Align::Middle;
    bool keepsSide = false;  ///< Start stays the left edge in every language, for a label that follows an icon.

    // NOLINTNEXTLINE(modernize-use-nullptr): the library's comparison results take a literal 0 as a pointer.
    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// Text that is wrapped, shrunk until it fits its box, and centred in the box's height.
struct TextBlock {
    std::string text;    ///< UTF-8.
    std::string locale;  ///< Such as "ja" or "zh_TW": picks glyph forms, direction and line breaks.
    TextStyle style;
    Rect box;
    /// Fields set beside this one at one scale, as a letter's body and its postscript: each shrinks as far as the one
    /// that needs it most, so that their sizes keep their proportion in every language.
    std::vector<TextBlock> partners;

    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// Stretches the image over `box`, which `toScreen` then places.
    virtual void draw(const std::shared_ptr<const Image>& image, const Rect& box, const Matrix& toScreen,
                      const Paint& paint) = 0;
    virtual void draw(const TextBlock& text, const Matrix& toScreen, const Paint& paint) = 0;

    /// Confines the drawing that follows to a box on the screen.
    virtual void clip(const Rect& box) = 0;
};

}  // namespace vaultmere::platform
