// Text is shaped, broken and fitted as each script needs.
#include "desktop/typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vaultmere::desktop {
namespace {

using Align = platform::TextStyle::Align;
using Font = platform::TextStyle::Font;

// Lays out short texts in many scripts and checks both the figures that fit() reports and the
// pixels that render() draws. block() makes a text of size 30 in a box at the origin, and ink()
// renders it and measures the box around its visible pixels. Comparing the two shows whether the
// reported layout is the one drawn. Strings and locales are chosen so that each rule of shaping,
// line breaking or shrinking decides the outcome.
class TypesetterTest : public testing::Test {
protected:
    static constexpr float size = 30;

    static platform::TextBlock block(std::string text, std::string locale, float width, float height) {
        return {std::move(text), std::move(locale), {.size = size}, {0, 0, width, height}};
    }

    Bitmap render(const platform::TextBlock& text) {
        // The ink area may differ from the text's own box, so the bitmap is sized from it, and
        // ink() must add the area's corner to get back to block coordinates.
        const Rect area = Typesetter::inkArea(text);
        return typesetter.render(text, {static_cast<int>(area.width), static_cast<int>(area.height)});
    }

    /// The box around what is drawn, in the block's coordinates.
    Rect ink(const platform::TextBlock& text) {
        const Bitmap bitmap = render(text);
        const auto pixels = bitmap.pixels();
        const Rect area = Typesetter::inkArea(text);
        Rect box;
        for (int y = 0; y < bitmap.size().height; ++y) {
            for (int x = 0; x < bitmap.size().width; ++x) {
                if (pixels[y * bitmap.size().width + x] == 0) continue;
                // Relies on united() taking nothing from the empty box it starts with; otherwise
                // the origin would belong to every result. If nothing is drawn, the empty box is
                // returned.
                box = box.united({area.x + static_cast<float>(x), area.y + static_cast<float>(y), 1, 1});
            }
        }
        return box;
    }

    Typesetter typesetter;
};

TEST_F(TypesetterTest, EveryScriptHasItsGlyphsInBothFonts) {
    for (const char* text :
         {"Ελληνικά Русский Tiếng Việt Čeština", "العربية", "हिन्दी", "ภาษาไทย", "日本語の部屋", "한국어", "简体繁體"}) {
        for (const Font font : {Font::Sans, Font::Serif}) {
            auto sample = block(text, "en", 700, 40);
            sample.style.font = font;
            const TextFit fit = typesetter.fit(sample);
            EXPECT_EQ(fit.missingGlyphs, 0) << text;
            // An unchanged size shows that the sample fitted without shrinking.
            EXPECT_EQ(fit.size, size) << text;
        }
    }
    // U+10FFF0 is a private use character with no standard glyph, so it must be counted as
    // missing.
    EXPECT_EQ(typesetter.fit(block("\U0010FFF0", "en", 100, 40)).missingGlyphs, 1);
    // The byte C3 opens a two-byte UTF-8 sequence that the space after it breaks off. The text
    // must still be laid out.
    EXPECT_TRUE(typesetter.fit(block("bad \xC3 bytes", "en", 400, 40)).fits);
}

TEST_F(TypesetterTest, WrapsAtWordsAndShrinksBeforeBreakingOne) {
    struct Case {
        const char* text;
        const char* locale;
        int lines;
        bool shrunk;
    };
    // English breaks at spaces, Japanese between characters, and Thai at words it writes without
    // spaces. The German and Korean samples are single words too wide for 200 units at size 30, so
    // they must shrink to stay on one line.
    for (const Case& sample : {Case{"Open the locked door", "en", 2, false},
                               {"Spracheinstellungen", "de", 1, true},
                               {"เปิดประตูที่ล็อกอยู่ด้วยกุญแจ", "th", 2, false},
                               {"鍵のかかった扉を開ける", "ja", 2, false},
                               {"다운로드하시겠습니까", "ko", 1, true}}) {
        const auto text = block(sample.text, sample.locale, 200, 200);
        const TextFit fit = typesetter.fit(text);
        EXPECT_TRUE(fit.fits) << sample.text;
        EXPECT_EQ(fit.lines, sample.lines) << sample.text;
        EXPECT_EQ(fit.size < size, sample.shrunk) << sample.text;
        EXPECT_LE(ink(text).width, 202) << sample.text;
        // Half of the box's height is 100, so the lines must be centred vertically as a group.
        EXPECT_NEAR(ink(text).centre().y, 100, 6) << sample.text;
    }

    const auto hopeless = block("Spracheinstellungen", "de", 60, 200);
    EXPECT_FALSE(typesetter.fit(hopeless).fits);
    // Even when fit() gives up, the drawing must stay within the width of 60, give or take the
    // edge pixels.
    EXPECT_LE(ink(hopeless).width, 62);
}

TEST_F(TypesetterTest, FieldsSetTogetherShrinkAsFarAsTheOneThatNeedsItMost) {
    const auto body = block("Welcome. Look closely, and carry what you find to where it fits.", "en", 500, 200);
    const auto roomy = block("P.S. Short.", "en", 500, 60);
    const auto crowded =
        block("P.S. My wheels only turn forward. Step away from a lock, and it starts afresh.", "en", 420, 60);
    const float alone = typesetter.fit(body).size;
    const float crowdedAlone = typesetter.fit(crowded).size;
    // The comparisons below mean something only if the first text fits at full size and the
    // crowded one has to shrink, so the test stops here otherwise.
    ASSERT_EQ(alone, size);
    ASSERT_LT(crowdedAlone, size);

    auto letter = body;
    letter.partners = {roomy};
    EXPECT_EQ(typesetter.fit(letter).size, alone) << "a partner that fits takes nothing away";
    letter.partners = {roomy, crowded};
    // The smallest size among the partners wins: the roomy one does not lift the result.
    EXPECT_NEAR(typesetter.fit(letter).size, crowdedAlone, 0.01);
    auto postscript = crowded;
    postscript.partners = {body};
    // Sharing also works the other way round: the text that needs the small size keeps it beside a
    // larger partner.
    EXPECT_NEAR(typesetter.fit(postscript).size, crowdedAlone, 0.01);

    // One that cannot fit at all does not drag the others down with it.
    letter.partners = {block("Spracheinstellungen", "de", 60, 200)};
    EXPECT_EQ(typesetter.fit(letter).size, alone);
}

TEST_F(TypesetterTest, AParagraphLeavesNoCharacterOrTwoAloneOnItsLastLine) {
    for (const char* text : {"広告を読み込み中です。ゲームは保存済みです。", "現在受け取れるギフトはありません。",
                             "每有一位好友通过你的链接安装游戏，你就能获得金币。",
                             "追伸：私のダイヤルとタイルは前にしか回らない。錠から離れれば、最初に戻るよ。"}) {
        // Steps of 10 are a third of a full-width character at size 30, so the line ends move
        // gradually through the text. The float counter holds these values exactly, and 700 is
        // tried too.
        for (float width = 200; width <= 700; width += 10) {
            auto sample = block(text, "ja", width, 200);
            const TextFit fit = typesetter.fit(sample);
            ASSERT_TRUE(fit.fits) << text << " " << width;
            EXPECT_TRUE(fit.tail == 0 || fit.tail >= TextFit::shortestTail) << text << " at " << width;
            EXPECT_LE(ink(sample).width, width + 2) << text << " at " << width;
        }
    }
    // Each paragraph on its own, and a short line that is a paragraph of its own stays as it is.
    const TextFit signed_ =
        typesetter.fit(block("よく見て、丁寧に数えて、見つけた物を合う場所へ運びなさい。\n祖母", "ja", 300, 300));
    EXPECT_GE(signed_.tail, TextFit::shortestTail);
}

TEST_F(TypesetterTest, ArabicIsJoinedAndRunsFromTheRight) {
    const Rect joined = ink(block("ببببب", "ar", 400, 50));
    // U+200C, the zero-width non-joiner, keeps neighbouring letters from connecting. Each then
    // takes its wider separate form, which gives a width to compare with.
    const Rect apart = ink(block("ب\u200Cب\u200Cب\u200Cب\u200Cب", "ar", 400, 50));
    EXPECT_LT(joined.width, apart.width * 0.7F);

    auto text = block("باب", "ar", 400, 50);
    text.style.align = Align::Start;
    const Rect word = ink(text);
    // Start means the right edge for Arabic, so the word ends near 400 in a box of that width.
    EXPECT_NEAR(word.right(), 400, 4);
    text.style.keepsSide = true;
    EXPECT_NEAR(ink(text).x, 0, 4) << "a label beside an icon on its left stays beside it";
    text.style.keepsSide = false;

    // What follows the word, here blank space, lies to its left.
    text.text += "\u00A0\u00A0\u00A0\u00A0";
    // Laid out from left to right, the added spaces would push the word away from the right edge.
    // They are no-break spaces because ordinary ones may be dropped at a line's end, which would
    // prove nothing.
    EXPECT_EQ(ink(text), word);
}

TEST_F(TypesetterTest, HanCharactersTakeTheFormsOfTheLanguage) {
    std::vector<std::vector<std::uint32_t>> forms;
    for (const char* locale : {"ja", "ko", "zh_CN", "zh_TW"}) {
        const Bitmap bitmap = render(block("骨直返", locale, 120, 40));
        // The pixels are copied because the bitmap is gone after this round, while later forms are
        // still compared with them.
        const std::vector<std::uint32_t> form(bitmap.pixels().begin(), bitmap.pixels().end());
        // The characters have the same code points in all four locales, so a difference in pixels
        // can come only from the locale. Each form is compared with all the earlier ones.
        EXPECT_EQ(std::count(forms.begin(), forms.end(), form), 0) << locale;
        forms.push_back(form);
    }
}

}  // namespace
}  // namespace vaultmere::desktop
