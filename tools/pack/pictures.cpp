/*
 * Stages symbols of a package without a window and saves what is drawn as a PNG, either one symbol
 * in a chosen state or a labelled sheet of thumbnails. Both ways put a symbol on a new stage
 * through place(), have it composed into a bitmap and end in save(). The order counts for a single
 * picture: states are set before clips are shown or hidden, and all of that comes before the frame
 * is drawn.
 */
#include "pack/pictures.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "desktop/offscreen_screen.h"

namespace vaultmere::pack {
namespace {

using desktop::Bitmap;
using stage::Clip;

constexpr int sheetColumns = 5;
constexpr desktop::PixelSize thumbnail{384, 216};
constexpr int sheetMargin = 8;
constexpr int labelHeight = 24;
constexpr double labelSize = 16;

/// A symbol is drawn where it would be in the game, or in the middle if it is drawn around its origin. No flags
/// are known here, so its conditional parts start hidden.
Clip& place(stage::Stage& stage, const package::Package& package, const std::string& symbol) {
    stage::ClipPtr clip = package.make(symbol);
    if (!clip) throw std::runtime_error("the package has no symbol '" + symbol + "'");
    clip->forEach([](Clip& part) {
        if (!part.definition().when.empty()) part.hide();
    });
    const Rect box = clip->bounds();
    // A narrow symbol with a box of -50, -20, 100, 40 is centred on its origin, so it moves to the
    // middle of the design area. One that starts at or beyond 0, 0 keeps its place.
    if (box.width < designArea.width && (box.x < 0 || box.y < 0)) clip->setPosition(designArea.centre() - box.centre());
    return stage.content().add(std::move(clip));
}

void setState(Clip& symbol, const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) throw std::runtime_error("'" + assignment + "' is not CLIP=STATE");
    const std::string path = assignment.substr(0, equals);
    const std::string state = assignment.substr(equals + 1);
    Clip& clip = path == "." ? symbol : symbol.at(path);
    // Numbers are matched as text and win over names: "3" picks the third state, while "03" falls
    // through and is looked up as a name.
    for (int number = 1; number <= clip.lastState(); ++number) {
        if (state == std::to_string(number)) return clip.jumpTo(number);
    }
    clip.goTo(state);
    clip.jumpTo(clip.state());
}

void outlineTouchAreas(Clip& symbol, cairo_t* pen) {
    cairo_set_source_rgb(pen, 0, 1, 1);
    cairo_set_font_size(pen, labelSize);
    symbol.forEach([pen](Clip& clip) {
        if (!clip.definition().touchable || !clip.shown()) return;
        const Rect box = clip.bounds();
        cairo_rectangle(pen, box.x, box.y, box.width, box.height);
        cairo_stroke(pen);
        // Cairo puts the baseline of the text at this point, so one text height down keeps the
        // name inside the top of the box.
        cairo_move_to(pen, box.x, box.y + labelSize);
        cairo_show_text(pen, clip.name().c_str());
    });
}

void save(const Bitmap& picture, const std::filesystem::path& png) {
    if (cairo_surface_write_to_png(picture.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

/// zoom2 comes before zoom10.
bool inCountingOrder(const std::string& a, const std::string& b) {
    // Compares the part before the first digit, then the length, then the text. "zoom2" and
    // "zoom10" share "zoom", and 5 characters come before 6. A name without digits is its own
    // first part.
    const auto key = [](const std::string& name) {
        return std::tuple(name.substr(0, name.find_first_of("0123456789")), name.size(), name);
    };
    return key(a) < key(b);
}

std::vector<std::string> fullScreenSymbols(const package::Package& package) {
    std::vector<std::string> names = package.symbolNames();
    std::erase_if(names, [&](const std::string& name) {
        const Rect box = package.make(name)->bounds();
        // Only the size counts, not the position, and a symbol may fall short by up to one unit.
        return box.width < designArea.width - 1 || box.height < designArea.height - 1;
    });
    std::sort(names.begin(), names.end(), inCountingOrder);
    return names;
}

}  // namespace

void writePicture(const package::Package& package, const Look& look, const std::filesystem::path& png) {
    stage::Stage stage;
    stage.setLocale(look.locale);
    Clip& symbol = place(stage, package, look.symbol);
    for (const auto& assignment : look.states) setState(symbol, assignment);
    for (const auto& path : look.shown) symbol.at(path).show();
    // Hiding comes last, so a path in both lists ends up hidden.
    for (const auto& path : look.hidden) symbol.at(path).hide();

    desktop::OffscreenScreen screen;
    const Bitmap& picture = screen.frame(stage);
    if (look.outlineTouchAreas) outlineTouchAreas(symbol, picture.pen().get());
    save(picture, png);
}

void writeContactSheet(const package::Package& package, const std::string& locale, const std::filesystem::path& png) {
    const std::vector<std::string> names = fullScreenSymbols(package);
    if (names.empty()) throw std::runtime_error("the package has no full-screen symbol");
    const int count = static_cast<int>(names.size());
    constexpr int cellWidth = thumbnail.width + sheetMargin;
    constexpr int cellHeight = thumbnail.height + labelHeight + sheetMargin;
    // The margin counts once for each cell and once more at the far edge. Seven symbols take 5
    // columns and (7 + 4) / 5 = 2 rows, so the sheet is 5 * 392 + 8 = 1968 by 2 * 248 + 8 = 504
    // pixels.
    const Bitmap sheet({std::min(count, sheetColumns) * cellWidth + sheetMargin,
                        (count + sheetColumns - 1) / sheetColumns * cellHeight + sheetMargin});
    const desktop::Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.2, 0.2, 0.25);
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), labelSize);

    int cell = 0;
    for (const auto& name : names) {
        const int left = sheetMargin + cell % sheetColumns * cellWidth;
        const int top = sheetMargin + cell / sheetColumns * cellHeight;
        ++cell;

        stage::Stage stage;
        stage.setLocale(locale);
        place(stage, package, name);
        desktop::Compositor compositor;
        compositor.frame(stage, thumbnail);
        cairo_set_source_surface(pen.get(), compositor.picture().surface(), left, top);
        cairo_paint(pen.get());

        // The thumbnail is still the pen's source here. Without a new colour the label, which lies
        // below the thumbnail, would be drawn with nothing.
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        cairo_move_to(pen.get(), left, top + thumbnail.height + labelSize);
        cairo_show_text(pen.get(), name.c_str());
    }
    save(sheet, png);
}

}  // namespace vaultmere::pack
