/*
 * Lays out text with Pango, shrinks it until it fits its box, and draws it with Cairo. fit() and
 * render() both go through set(), so a measured text and a drawn one agree in size and line
 * breaks. set() first tries the block's partners to find a common share of the wanted size, then
 * lays out the block itself. The layouts share one context, made on first use, whose language and
 * direction are set again for each block.
 */
#include "desktop/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace vaultmere::desktop {
namespace {

using platform::TextBlock;
using platform::TextStyle;

// Lengths are shares of the type size. Lines are spaced by these and not by the fonts' own metrics, which differ so
// much between scripts that a label would jump and shrink with the language.
constexpr float linePitch = 1.25F;
constexpr float tallLinePitch = 1.5F;
constexpr float capitalHeight = 0.71F;
// Room around the box for strokes that reach beyond it and for the shadow.
constexpr float inkMargin = 0.5F;
constexpr float shadowDrop = 0.06F;
constexpr double shadowOpacity = 0.8;

// A text of size 40 is tried at 40, 38, 36.1 and so on, and not below 20, which is smallestShare
// of it.
constexpr float shrinkStep = 0.95F;
constexpr float narrowingStep = 0.03F;
constexpr float narrowestShare = 0.6F;
constexpr int shortestTail = TextFit::shortestTail;
constexpr float smallestShare = 0.5F;
constexpr float largestSize = 720;
// Pango counts in whole numbers of 1/1024 unit, so sizes and widths are capped well inside the
// range of an int.
constexpr float widestBox = 10000;

float pitchOf(const std::string& locale) {
    return locale == "ar" || locale == "hi" || locale == "th" ? tallLinePitch : linePitch;
}

/// One Han character is written differently in each of these regions.
std::string hanRegion(const std::string& locale) {
    // Every locale but these three gets the simplified forms, including those that are not written
    // in Han characters.
    if (locale == "ja") return "JP";
    if (locale == "ko") return "KR";
    return locale == "zh_TW" ? "TC" : "SC";
}

std::string families(const TextBlock& block) {
    const bool serif = block.style.font == TextStyle::Font::Serif;
    const std::string noto = serif ? "Noto Serif" : "Noto Sans";
    const std::string arabic = serif ? "Noto Naskh Arabic" : "Noto Sans Arabic";
    // Pango takes a character from the first family that has it, so the order matters: the general
    // font leads and the regional Han font comes last.
    return noto + "," + arabic + "," + noto + " Devanagari," + noto + " Thai," + noto + " CJK " +
           hanRegion(block.locale);
}

bool hasArabic(const char* text) {
    // Steps by whole characters, so the text must be valid UTF-8; set() repairs it beforehand.
    for (; *text != '\0'; text = g_utf8_next_char(text)) {
        if (g_unichar_get_script(g_utf8_get_char(text)) == G_UNICODE_SCRIPT_ARABIC) return true;
    }
    return false;
}

/// Korean may break between any two syllables, but reads better when it breaks at spaces.
void keepWordsWhole(PangoLayout* layout, std::string_view text) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t start = 0; start < text.size();) {
        // Positions are bytes, as Pango expects. In "가나 다" each syllable takes three, so the words
        // are 0 to 6 and 7 to 10. The last word has no separator after it and ends with the text.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) {
            PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
            word->start_index = static_cast<guint>(start);
            word->end_index = static_cast<guint>(end);
            // The list takes over the attribute, so it is not freed here.
            pango_attr_list_insert(attributes.get(), word);
        }
        start = end + 1;
    }
    pango_layout_set_attributes(layout, attributes.get());
}

/// The share of a line's spare room that lies to its left.
float leftShare(const TextBlock& block) {
    if (block.style.align == TextStyle::Align::Middle) return 0.5F;
    const bool mirrored = platform::rightToLeft(block.locale) && !block.style.keepsSide;
    // Start lies left and End right, and mirroring swaps them. For Start in a mirrored block both
    // sides are true, which gives 1 and puts all the spare room on the left.
    return (block.style.align == TextStyle::Align::Start) == mirrored ? 1 : 0;
}

/// The characters that a line shows, leaving out spaces and the marks that sit on another character.
int charactersOn(PangoLayoutLine* line, const char* text) {
    int count = 0;
    const char* end = text + line->start_index + line->length;
    for (const char* at = text + line->start_index; at < end; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!g_unichar_isspace(character) && !g_unichar_ismark(character)) ++count;
    }
    return count;
}

/// The characters on the shortest last line of a paragraph that runs over several lines, or 0 if none does.
int shortestTailOf(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    // Pango leaves the newline out of a line, so the byte after the line tells a paragraph's end
    // from a mere wrap.
    const auto endsParagraph = [text](PangoLayoutLine* line) {
        const char next = text[line->start_index + line->length];
        return next == '\0' || next == '\n';
    };
    int shortest = 0;
    const int lines = pango_layout_get_line_count(layout);
    for (int index = 1; index < lines; ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, index);
        // A line counts only if it ends a paragraph and the line before it does not. In "Yes\nNo"
        // the second line is a whole paragraph and no tail.
        if (!endsParagraph(line) || endsParagraph(pango_layout_get_line_readonly(layout, index - 1))) continue;
        const int characters = charactersOn(line, text);
        if (shortest == 0 || characters < shortest) shortest = characters;
    }
    return shortest;
}

bool leavesShortTail(PangoLayout* layout) {
    const int tail = shortestTailOf(layout);
    // 0 means that no paragraph wraps, which is no short tail.
    return tail > 0 && tail < shortestTail;
}

/// Narrows the lines, as far as they keep their number, until no paragraph ends in a short tail.
void avoidShortTails(PangoLayout* layout, const TextBlock& block) {
    if (!leavesShortTail(layout)) return;
    const int lines = pango_layout_get_line_count(layout);
    for (float share = 1 - narrowingStep; share >= narrowestShare; share -= narrowingStep) {
        // A box 200 wide is tried at 194, 188 and so on. Only the wrapping width changes: render()
        // still places the lines by the full box.
        pango_layout_set_width(layout, pango_units_from_double(block.box.width * share));
        // One more line could make the text too tall for its box, so the search ends and the full
        // width is restored below.
        if (pango_layout_get_line_count(layout) != lines) break;
        if (!leavesShortTail(layout)) return;
    }
    pango_layout_set_width(layout, pango_units_from_double(std::clamp(block.box.width, 1.F, widestBox)));
}

float widthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width));
}

float heightOf(const TextFit& fit, const std::string& locale) {
    // The first line counts as the bare size and each further one as a pitch: three lines of size
    // 20 at 1.25 take 20 + 2 * 25 = 70.
    return fit.size * (1 + pitchOf(locale) * static_cast<float>(fit.lines - 1));
}

void setColor(cairo_t* pen, platform::Color color, double opacity) {
    constexpr double full = 255;
    cairo_set_source_rgba(pen, color.red / full, color.green / full, color.blue / full, opacity);
}

}  // namespace

TextFit Typesetter::fit(const TextBlock& block) {
    Setting setting = set(block);
    // Counted after the layout is final. A glyph that no font has does not affect whether the text
    // fits.
    setting.fit.missingGlyphs = pango_layout_get_unknown_glyphs_count(setting.layout.get());
    return setting.fit;
}

Rect Typesetter::inkArea(const TextBlock& block) {
    const float margin = std::ceil(block.style.size * inkMargin);
    return {block.box.x - margin, block.box.y - margin, block.box.width + 2 * margin, block.box.height + 2 * margin};
}

Bitmap Typesetter::render(const TextBlock& block, PixelSize size) {
    Bitmap bitmap(size);
    const Rect area = inkArea(block);
    if (bitmap.empty() || area.empty()) return {};
    const Setting setting = set(block);
    const TextFit& fit = setting.fit;

    const Pen pen = bitmap.pen();
    // Maps the whole ink area, margin included, onto the bitmap: an area 100 wide on 200 pixels is
    // drawn at twice the size. After the translation, all positions below are in the block's own
    // units.
    cairo_scale(pen.get(), size.rect().width / area.width, size.rect().height / area.height);
    cairo_translate(pen.get(), -area.x, -area.y);

    // Centres the text in its box. A text that is too tall starts at the top edge instead of above
    // it.
    const float top = block.box.y + std::max(0.F, block.box.height - heightOf(fit, block.locale)) / 2;
    const auto show = [&](float drop) {
        // Centres the capitals within the first line's size. At size 20 the baseline lies 17.1
        // below the top, so capitals 14.2 high leave 2.9 above and below.
        float baseline = top + fit.size * (1 + capitalHeight) / 2 + drop;
        for (int index = 0; index < fit.lines; ++index) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(setting.layout.get(), index);
            // Each line is placed by hand, because Pango's own spacing and alignment are not used.
            cairo_move_to(pen.get(), block.box.x + (block.box.width - widthOf(line)) * leftShare(block), baseline);
            pango_cairo_show_layout_line(pen.get(), line);
            baseline += fit.size * pitchOf(block.locale);
        }
    };
    // Drawn first, so that the text covers it. The drop is at least 1: size 10 would give 0.6 and
    // gets 1, while size 50 gets 3.
    if (block.style.shadow) {
        setColor(pen.get(), *block.style.shadow, shadowOpacity);
        show(std::max(1.F, fit.size * shadowDrop));
    }
    setColor(pen.get(), block.style.color, 1);
    show(0);
    return bitmap;
}

Typesetter::Setting Typesetter::set(const TextBlock& block) {
    float share = 1;
    for (const TextBlock& partner : block.partners) {
        // The partner's own partners are not followed, so two blocks may name each other without
        // endless recursion.
        const TextFit fit = set(partner, 1).fit;
        // A partner of size 40 that fits at 36.1 gives 0.9025, so a block of size 20 starts at
        // 18.05. A partner that does not fit at all is left out and does not shrink the others.
        if (fit.fits) share = std::min(share, fit.size / std::clamp(partner.style.size, 1.F, largestSize));
    }
    return set(block, share);
}

Typesetter::Setting Typesetter::set(const TextBlock& block, float largestShare) {
    const Owned<char, g_free> text(g_utf8_make_valid(block.text.c_str(), -1));
    pango_context_set_language(context(), pango_language_from_string(block.locale.c_str()));
    // A bare "3 / 5" or an address keeps its order in an Arabic game.
    pango_context_set_base_dir(context(), hasArabic(text.get()) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    Setting setting{.layout{pango_layout_new(context()), {}}};
    PangoLayout* layout = setting.layout.get();
    // Otherwise Pango would choose a direction for each paragraph from its own letters and pass
    // over the one set above.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_text(layout, text.get(), -1);
    pango_layout_set_width(layout, pango_units_from_double(std::clamp(block.box.width, 1.F, widestBox)));
    if (block.locale == "ko") keepWordsWhole(layout, text.get());

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families(block).c_str());
    pango_font_description_set_weight(font.get(), block.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    TextFit& fit = setting.fit;
    // Each try leaves its size and line count in fit, so the last one tried is what the caller
    // sees.
    const auto fitsAt = [&](float size) {
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        // The layout keeps a copy of the description, so it has to be set again after each change
        // of size.
        pango_layout_set_font_description(layout, font.get());
        fit.size = size;
        fit.lines = pango_layout_get_line_count(layout);
        for (int index = 0; index < fit.lines; ++index) {
            // Lines wrap between words at first, so a single long word can stick out of the box;
            // this makes the text shrink instead.
            if (widthOf(pango_layout_get_line_readonly(layout, index)) > block.box.width) return false;
        }
        return heightOf(fit, block.locale) <= block.box.height;
    };

    const float wanted = std::clamp(block.style.size, 1.F, largestSize);
    // Partners can lower the starting size, but not below half of the wanted one, so at least one
    // size is tried.
    const float first = wanted * std::max(largestShare, smallestShare);
    for (float size = first; !fit.fits && size >= wanted * smallestShare; size *= shrinkStep) fit.fits = fitsAt(size);
    // Needs the final font size. It keeps the number of lines, so fit.lines stays right.
    if (fit.fits) avoidShortTails(layout, block);
    fit.tail = shortestTailOf(layout);
    if (!fit.fits) {
        // Nothing fitted, so the smallest size is used and words may be broken. The attributes
        // that keep Korean words whole would forbid that and go first. fit.fits stays false.
        pango_layout_set_attributes(layout, nullptr);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        fitsAt(wanted * smallestShare);
    }
    return setting;
}

PangoContext* Typesetter::context() {
    if (context_) return context_.get();
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));

    // Without hinting a text breaks at the same places at every size of the window.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    // Rounded positions would make widths change unevenly with the size, and with them the line
    // breaks.
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    return context_.get();
}

}  // namespace vaultmere::desktop
