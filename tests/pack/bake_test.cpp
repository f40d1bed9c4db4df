// The baker: what small sources bake to, and the faults that it names by file and line.
#include "pack/bake.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "desktop/offscreen_screen.h"
#include "pack/catalogs.h"
#include "pack/pictures.h"
#include "package/languages.h"
#include "package/package.h"

namespace vaultmere::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Writes small source folders, bakes them, and looks either at the opened package (bounds, states,
// hits, texts, drawn pixels) or at the message of the exception that the bake threw. The fixture
// keeps its state on disk: write(), draw() and translateInto() fill the source folder, read()
// gathers it anew at each call, bytes() bakes it, and baked() and fault() build on bytes(). A test
// can therefore change a file between two bakes and compare the results. Tests of whole levels
// first replace the source folder with a copy of a fixture from the repository.
const fs::path sources = PACK_TEST_SOURCES;

// Compares the four edges, so a wrong size shows as well as a wrong place. For a box from 0 to 80,
// a right edge at 78 passes and one at 77 does not.
MATCHER_P(IsNear, box, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    constexpr float trimming = 2.5F;
    return std::abs(arg.x - box.x) < trimming && std::abs(arg.y - box.y) < trimming &&
           std::abs(arg.right() - box.right()) < trimming && std::abs(arg.bottom() - box.bottom()) < trimming;
}

// GoogleTest makes a new object for each test, so no test sees the files or the cache of another.
class BakeTest : public testing::Test {
protected:
    // Writes a package kind and one text style before each test. The shared kit lies beside the
    // source folder, so a test that writes kit/paint.svg puts it in the source's own kit folder,
    // not in this one.
    BakeTest() {
        write("package.yaml", "kind: interface");
        writeFile(scratch / "kit/type.yaml", "body: {font: sans, size: 26, color: '#ffffff'}");
    }
    // Runs also when an ASSERT has ended the test early, so the folder does not stay behind.
    ~BakeTest() override { fs::remove_all(scratch); }

    // The path is relative to the source folder, and a file that is already there is replaced.
    void write(const std::string& file, const std::string& text) const { writeFile(folder / file, text); }

    /// The body starts on line 2.
    void draw(const std::string& symbol, const std::string& body, const std::string& root = {}) const {
        // The file's name is the symbol's name, and root adds attributes to the svg element
        // itself, such as the states of the whole view.
        write("views/" + symbol + ".svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1280 720' " + root + ">\n" + body + "</svg>");
    }

    Sources read() const { return {folder, scratch / "kit"}; }
    // The cache folder is the same for each bake of one test, so a second bake meets what the
    // first one left there.
    std::string bytes(bool draft = false) const { return bake(read(), scratch / "cache", draft); }
    std::shared_ptr<const package::Package> baked(bool draft = false) const {
        return *package::Package::open(bytes(draft));
    }

    // Gives the message as text, so that one matcher can check place and wording, and "no fault"
    // when the bake succeeds. An exception that is not a std::exception goes through to
    // GoogleTest.
    std::string fault() const {
        try {
            bytes();
            return "no fault";
        } catch (const std::exception& fault) {
            return fault.what();
        }
    }

    // Replaces the whole catalog of that language. The entry with the empty msgid is the PO
    // header, which declares the encoding of letters such as the ü in Tür.
    void translateInto(std::string_view locale, const std::string& entries) const {
        write("po/" + std::string(locale) + ".po",
              "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries);
    }

    // The random number keeps runs at the same time apart. This member must stay above folder,
    // which is built from it.
    fs::path scratch = fs::temp_directory_path() / ("vaultmere-bake-" + std::to_string(std::random_device()()));
    fs::path folder = scratch / "source";
};

TEST_F(BakeTest, ArtIsDrawnWhereAndInTheOrderItWasWritten) {
    write("kit/paint.svg", "<svg><defs><rect id='red' width='200' height='200' fill='#f00'/></defs></svg>");
    // On the screen red runs from x 100 to 300, green from 200 to 400 and blue, which takes its
    // fill from the group, from 300 to 500. Each overlaps the one before it, so the samples below
    // show the order as well as the places.
    draw("view", R"svg(<g transform="translate(100 100)" fill="#00f">
        <use href="#red"/>
        <rect data-name="middle" x="100" width="200" height="200" fill="#0f0"/>
        <rect x="200" width="200" height="200"/></g>)svg");
    stage::Stage stage;
    stage.content().add(baked()->make("view"));
    desktop::OffscreenScreen screen;
    const auto brightChannelsAt = [&](std::size_t x) {
        // Reads row 200 of a picture 1280 wide and keeps the top bit of each colour channel, so
        // slight changes of shade do not matter: 0xfe0102 becomes 0x800000.
        return screen.frame(stage).pixels()[200 * 1280 + x] & 0x808080;
    };
    EXPECT_EQ(brightChannelsAt(90), 0);
    EXPECT_EQ(brightChannelsAt(150), 0x800000);
    EXPECT_EQ(brightChannelsAt(250), 0x008000);
    EXPECT_EQ(brightChannelsAt(350), 0x000080);
    stage.root().at("middle").hide();
    // The red must be whole beneath the named clip, not cut away or merged with it, since hiding
    // the clip uncovers it.
    EXPECT_EQ(brightChannelsAt(250), 0x800000);
}

TEST_F(BakeTest, TemplatesRepeatsAndExpressionsAreWrittenOut) {
    // The plain use keeps the template's own w of 40 and is 80 wide. In the repeat, index counts
    // from 0 while i starts at 1. For i = 1, x is 200, y is max(10, 0) = 10, the width is 20, and
    // pick gives b, as it counts from 0. For i = 3, x is 400, y is 100, the width is 60, and pick
    // wraps round to a.
    draw("view", R"svg(<defs><template id="plate" data-w="40"><rect width="{w * 2}" height="20"/></template></defs>
        <use href="#plate" data-name="plain"/>
        <use href="#plate" data-for="i in 1..3" x="{100 * (i + 1)}" y="{max(10, index * 50)}" data-w="{i * 10}"
             data-name="{pick(i, a, b, c)}"/>)svg");
    const auto view = baked()->make("view");
    EXPECT_THAT(view->at("plain").bounds(), IsNear(Rect{0, 0, 80, 20}));
    EXPECT_THAT(view->at("b").bounds(), IsNear(Rect{200, 10, 20, 20}));
    EXPECT_THAT(view->at("a").bounds(), IsNear(Rect{400, 100, 60, 20}));
}

TEST_F(BakeTest, KeyFramesPassThroughAMirroredGroup) {
    // The group maps x to 600 - 2x, so the drawer, 40 wide, spans 520 to 600, and its key of x 50
    // moves it 100 to the left, to 420. The lever turned by 90 degrees spans -20 to 0 in x and 0
    // to 40 in y, which the mirror turns into 600 to 640 and 100 to 180.
    draw("view", R"svg(<g transform="translate(600 100) scale(-2 2)">
        <rect data-name="drawer" data-keys="shut: x 0; open: x 50" width="40" height="20"/>
        <rect data-name="lever" data-keys="shut: rotate 0; open: rotate 90" data-pivot="0 0" width="40" height="20"/>
        <rect data-name="prize" data-in="open" width="9" height="9"/></g>)svg",
         "data-states='shut open'");
    const auto view = baked()->make("view");
    EXPECT_THAT(view->at("drawer").bounds(), IsNear(Rect{520, 100, 80, 40}));
    // A clip outside its states is still found by name; it is just not shown.
    EXPECT_FALSE(view->at("prize").shown());
    view->goTo("open");
    EXPECT_THAT(view->at("drawer").bounds(), IsNear(Rect{420, 100, 80, 40}));
    EXPECT_THAT(view->at("lever").bounds(), IsNear(Rect{600, 100, 40, 80}));
    EXPECT_TRUE(view->at("prize").shown());
}

TEST_F(BakeTest, AnInstanceHasItsSymbolsStatesAndIsJudgedAtItsOwnSize) {
    // The scale applies to x and y too, so the instance stands at 200, 100 and is 100 x 100. A
    // touch area of 50 x 50 is refused in other cases here, but this one passes because it is
    // measured as it lies in the view.
    draw("drum", "<rect width='50' height='50'/>", "data-states='9' data-touch='0 0 50 50'");
    draw("view", "<use href='drum.svg' x='100' y='50' transform='scale(2)' data-name='s1'/>");
    const auto view = baked()->make("view");
    EXPECT_EQ(view->at("s1").lastState(), 9);
    EXPECT_THAT(view->at("s1").bounds(), IsNear(Rect{200, 100, 100, 100}));
    EXPECT_EQ(view->hit({290, 190}), view->find("s1"));
}

TEST_F(BakeTest, TheSameSourcesGiveTheSameBytesAndAChangeIsNeverHiddenByTheCache) {
    write("kit/paint.svg", "<svg><defs><circle id='dot' r='40' fill='#f00'/></defs></svg>");
    draw("view", "<use href='#dot' x='99' y='99'/>");
    const std::string cold = bytes();
    EXPECT_EQ(bytes(), cold);
    // The first repeat may use the cache, while this one must work everything out again. Equal
    // bytes from both show that the cache does not alter the result.
    fs::remove_all(scratch / "cache");
    EXPECT_EQ(bytes(), cold);
    // The cache is still filled here, and view.svg has not changed: only the file that it draws
    // from has.
    write("kit/paint.svg", "<svg><defs><circle id='dot' r='40' fill='#00f'/></defs></svg>");
    EXPECT_NE(bytes(), cold);
}

TEST_F(BakeTest, FaultsInTheArtNameTheirLine) {
    // Most cases hold one fault each in an otherwise good view. In the 'key' case two areas cover
    // it together, one up to x 50 and the other from there on, though neither does so alone, and
    // the fault names the covered clip's line rather than that of the covers.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<g><rect></g>", ""},
        {"<rect width='9' height='9' fill='url(#brass)'/>", "brass"},
        {"<rect width='{w + 1}'/>", "w"},
        {"<g data-nmae='door'/>", "data-nmae"},
        {"<g data-touch='1 2 3'/>", "data-touch"},
        {"<g data-states='2'><g data-in='7'/></g>", "no state 7"},
        {"<g data-states='3'><g data-keys='3: x 1; 1: x 0'/></g>", "out of order"},
        {"<g data-states='3'><g data-keys='1: spin 1'/></g>", "spin"},
        {"<use href='drum.svg'/>", "no symbol 'drum'"},
        {"<use href='view.svg'/>", "holds itself"},
        {"<defs><template id='t'><use href='#t'/></template></defs><use href='#t'/>", "uses itself"},
        {"<text data-box='0 0 9 9' data-style='huge'>1</text>", "huge"},
        {"<g data-name='pin' data-touch='0 0 200 60'/>", "'pin' is 200 x 60"},
        {"<g data-for='i in 0..1' data-name='a{i}' data-touch='{i * 50} 0 50 50'/>", "'a0' is 50 x 50"},
        {"<g data-name='key' data-touch='9 9 80 80'/>\n<g data-touch='0 0 50 99'/><g data-touch='50 0 99 99'/>",
         "'key' is wholly covered"},
        {"<g data-name='lamp'/><rect width='9' height='9' style='mix-blend-mode:multiply'/>", "blends with nothing"},
    };
    for (const auto& [body, message] : cases) {
        draw("view", "<rect width='9' height='9'/>\n" + body);
        EXPECT_THAT(fault(), AllOf(HasSubstr("view.svg:3: "), HasSubstr(message))) << body;
    }
}

TEST_F(BakeTest, TilesMayBeSmallerAndWhatCanBeUncoveredIsNotCovered) {
    const std::string key = "<g data-name='key' data-touch='9 9 80 80'/>";
    // Each body is near to a refused one. Tiles of 56 pass at a step of 60, where tiles of 50 did
    // not. The others cover the key, or mask it out, in a way that can end: a state without the
    // cover, a key frame that moves it 99 aside, a mask, a condition, or a named panel.
    for (const std::string& body : std::vector<std::string>{
             "<g data-for='i in 0..1' data-touch='{i * 60} 0 56 56'/>",
             "<g data-states='2'>" + key + "<g data-in='1' data-touch='0 0 99 99'/></g>",
             "<g data-states='2'>" + key + "<g data-keys='1: x 0; 2: x 99' data-touch='0 0 99 99'/></g>",
             "<g data-mask='200 0 99 99'>" + key + "</g>",
             key + "<g data-when='not open1' data-touch='0 0 99 99'/>",
             key + "<g data-name='panel'><g data-touch='0 0 1280 720'/></g>",
         }) {
        draw("view", body);
        EXPECT_EQ(fault(), "no fault") << body;
    }
}

TEST_F(BakeTest, EveryTextNeedsEveryLanguageUnlessItIsADraft) {
    draw("view", "<text data-name='t' data-box='0 0 99 30'>Level {0}</text>");
    for (const auto& language : package::languages) {
        translateInto(language.locale, "msgid \"Level {0}\"\nmsgstr \"Stufe {0}\"\n");
    }
    EXPECT_EQ(baked()->text("Level {0}").in("de"), "Stufe {0}");

    // Four ways to lack a translation: no entry, an empty one, one whose placeholder is {1}
    // instead of {0}, and one marked fuzzy. A normal bake refuses each, and a draft shows the
    // source text instead.
    for (const char* entry : {"", "msgid \"Level {0}\"\nmsgstr \"\"\n", "msgid \"Level {0}\"\nmsgstr \"Stufe {1}\"\n",
                              "#, fuzzy\nmsgid \"Level {0}\"\nmsgstr \"Stufe {0}\"\n"}) {
        // Only the German catalog changes. The others stay complete, so the fault can come from no
        // other language.
        translateInto("de", entry);
        EXPECT_THAT(fault(), HasSubstr("view.svg:2: de.po")) << entry;
        EXPECT_EQ(baked(true)->text("Level {0}").in("de"), "Level {0}") << entry;
    }
}

TEST_F(BakeTest, UpdatingCatalogsKeepsTranslationsAddsNewTextsAndDropsOldOnes) {
    write("words.yaml", "[!t Door, !t Key, Untranslated]");
    translateInto("de", "msgid \"Door\"\nmsgstr \"Tür\"\n\nmsgid \"Window\"\nmsgstr \"Fenster\"\n");
    // Works on the sources as read, without a bake. Door keeps its translation, Key is added,
    // Window goes because no source has it, and the word without the !t tag is not collected.
    updateCatalogs(read().texts, folder / "po");
    // One language has no catalog: the one in which the sources are written.
    EXPECT_EQ(filesIn(folder / "po", ".po").size(), package::languages.size() - 1);
    EXPECT_THAT(readFile(folder / "po/de.po"), AllOf(HasSubstr("Tür"), HasSubstr("msgid \"Key\""),
                                                     Not(HasSubstr("Fenster")), Not(HasSubstr("Untranslated"))));
}

TEST_F(BakeTest, FaultsInALevelsTablesNameTheirLine) {
    // Copying without an overwrite option fails on a file that already exists, so what the
    // constructor wrote must go first.
    fs::remove_all(folder);
    fs::copy(sources / "tests/fixtures/tiny-room", folder, fs::copy_options::recursive);
    // The fixture must bake as it stands, or the faults below would prove nothing about the rows
    // added to it.
    ASSERT_EQ(fault(), "no fault");

    const std::vector<std::pair<std::string, std::string>> cases{
        {"    - {when: not obj_takn1, item: key}", "obj_takn1"},
        {"    - {hand: window, number: 1}", "window"},
        {"    - {item: key, item: key}", "twice"},
        {"    - {item: key]", "flow"},
    };
    for (const auto& [row, message] : cases) {
        write("hints.yaml", "ladders:\n  main1:\n" + row + "\n    - {item: key}\n");
        EXPECT_THAT(fault(), AllOf(HasSubstr("hints.yaml:3: "), HasSubstr(message))) << row;
    }
}

TEST_F(BakeTest, WhatMattersInARoomKeepsOffTheControlsThatTheRoomLaysOverIt) {
    fs::remove_all(folder);
    fs::copy(sources / "tests/fixtures/tiny-room", folder, fs::copy_options::recursive);
    // Puts a line at the end of a view of the tiny room, and gives the place at which a fault in it is reported.
    const auto addTo = [&](const std::string& view, const std::string& line, const std::string& from = {}) {
        // Reads the fixture's own view, not the copy in the source folder, so each call starts
        // afresh and an empty line undoes the last change.
        std::string art =
            readFile(sources / "tests/fixtures/tiny-room/views" / ((from.empty() ? view : from) + ".svg"));
        art.insert(art.rfind("</svg>"), line + "\n");
        write("views/" + view + ".svg", art);
        // Relies on the closing tag having the last line to itself. If the view had 10 lines, it
        // now has 11 line ends, and the added line is the tenth.
        return fmt::format("{}.svg:{}: ", view, std::count(art.begin(), art.end(), '\n') - 1);
    };

    // The knob spans 40 to 120 by 620 to 700 and so meets the back button's square, but only while
    // the lid is at state 2. The message must therefore name the state as well as the clip.
    const std::vector<std::tuple<std::string, std::string, std::string>> refused{
        {"main1", "<g data-name='zoom1' data-touch='260 40 180 120'/>", "'zoom1' lies under the play bar"},
        {"main1", "<g data-touch='1160 300 90 90'/>", "lies under the inventory strip"},
        {"zoom1", "<g data-name='lid' data-states='2'><g data-name='knob' data-in='2' data-touch='40 620 80 80'/></g>",
         "'lid/knob' lies under the back button, x 12 to 108 and y 612 to 708, with 'lid' at state 2"},
        {"zoom1", "<g data-name='main1' data-touch='12 612 96 96'/>", "'main1' lies under the back button"},
    };
    for (const auto& [view, line, message] : refused) {
        const std::string place = addTo(view, line);
        EXPECT_THAT(fault(), AllOf(HasSubstr(place), HasSubstr(message))) << line;
        // Puts the view back, or its fault would still be there when the next case changes another
        // view.
        addTo(view, "");
    }
    ASSERT_EQ(fault(), "no fault");

    // A scene's way back lies where a close-up has its back button. A prop that is found by its class is judged by
    // its parts, not by the art around them, and a backdrop lies under everything.
    std::string tables = readFile(folder / "views.yaml");
    write("views.yaml", tables.insert(tables.find("closeUps:"), "  main2: {}\n\n"));
    addTo("main1",
          "<g data-class='Chest'><rect width='300' height='300'/></g><g data-name='sky' data-area='0 0 1280 720'/>");
    // The new scene main2 needs a view of its own name, so it borrows the art of main1.
    addTo("main2", "<g data-name='main1' data-touch='12 612 96 96'/>", "main1");
    EXPECT_EQ(fault(), "no fault");
}

TEST_F(BakeTest, AKeyThatAFamilyDoesNotKnowIsNamedByItsLine) {
    fs::remove_all(folder);
    fs::copy(sources / "tests/fixtures/family-room", folder, fs::copy_options::recursive);
    ASSERT_EQ(fault(), "no fault");

    std::istringstream original(readFile(folder / "views.yaml"));
    std::string views;
    int added = 0;
    int number = 0;
    for (std::string line; std::getline(original, line);) {
        views += line + "\n";
        ++number;
        if (added == 0 && line.find("gap: 3") != std::string::npos) {
            views += "          corners: 4\n";
            added = ++number;
        }
    }
    write("views.yaml", views);
    EXPECT_THAT(fault(), AllOf(HasSubstr("views.yaml:" + std::to_string(added) + ": "), HasSubstr("corners")));
}

TEST_F(BakeTest, ATableOrAKeyThatNothingReadsIsAFault) {
    fs::remove_all(folder);
    fs::copy(sources / "tests/fixtures/tiny-room", folder, fs::copy_options::recursive);
    write("notes.yaml", "done: yes\n");
    EXPECT_THAT(fault(), HasSubstr("notes.yaml:1: unknown key 'notes'"));
    // Must go before the next bake, which would otherwise still have this table as a fault.
    fs::remove(folder / "notes.yaml");
    write("package.yaml", "kind: level\nsound: [music]\n");
    EXPECT_THAT(fault(), HasSubstr("package.yaml:2: unknown key 'sound'"));
}

TEST_F(BakeTest, PicturesShowTheStatesThatAreAskedFor) {
    draw("view", "<rect width='1280' height='720' fill='#00f'/><rect data-in='on' width='99' height='99' fill='#fff'/>",
         "data-states='off on'");
    const auto package = baked();
    const auto picture = [&](const std::string& state) {
        writePicture(*package, {"view", {state}}, scratch / "view.png");
        return readFile(scratch / "view.png");
    };
    // The dot stands for the view itself, and a state may be given by name or by number: "on" is
    // the second of the two. The number 3 is past the last state, and the view has no clip named
    // lamp, so both of those throw.
    EXPECT_EQ(picture(".=on"), picture(".=2"));
    EXPECT_NE(picture(".=on"), picture(".=off"));
    EXPECT_ANY_THROW(picture(".=3"));
    EXPECT_ANY_THROW(picture("lamp=1"));

    writeContactSheet(*package, "en", scratch / "sheet.png");
    EXPECT_THAT(readFile(scratch / "sheet.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace vaultmere::pack
