// The stage: touches, handlers and their scopes, time, glides, drawing and finding clips by name.
#include "stage/stage.h"

#include <gmock/gmock.h>

#include "stage/scope.h"

namespace vaultmere::stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A definition that can be written straight into a list of children. Each conversion makes a fresh
// copy, so changing the Part later does not alter clips already built from it.
struct Part {
    Definition definition;
    operator std::shared_ptr<const Definition>() const {  // NOLINT(google-explicit-constructor)
        return std::make_shared<Definition>(definition);
    }
};

// A clip that takes touches but has neither art nor text. The area is given as x, y, width and
// height, so {100, 0, 100, 100} spans x from 100 to 200.
Part pad(std::string name, Rect area) {
    return {{.name = std::move(name), .area = area, .touchable = true}};
}

// Records what it is asked to draw instead of drawing it. The records pile up over several draws,
// so a test that looks at a single one clears them first.
struct BlankCanvas : platform::Canvas {
    void draw(const std::shared_ptr<const platform::Image>& image, const Rect&, const Matrix& toScreen,
              const platform::Paint&) override {
        // Keeps only the last image's place, so a test that reads it should draw one image.
        lastX = toScreen.tx;
        images.push_back(image.get());
    }
    void draw(const platform::TextBlock& text, const Matrix& toScreen, const platform::Paint&) override {
        texts.push_back({text, toScreen.map(text.box)});
    }
    void clip(const Rect&) override {}
    float lastX = 0;
    std::vector<const platform::Image*> images;
    std::vector<std::pair<platform::TextBlock, Rect>> texts;  ///< With the box on the screen.
};

// The name serves as the text too, which lets a test tell fields apart by their text. The box is
// relative to the centre: a box from -274 to 274 around x = 40 runs from -234 to 314.
Part field(const std::string& name, Point centre, Rect box, float size = 26) {
    return {{.name = name,
             .pose = {.position = centre},
             .text = TextField{Text(name), {.size = size, .align = platform::TextStyle::Align::Start}, box}}};
}

struct StageTest : testing::Test {
    Clip& place(const Part& part) { return stage.content().add(Clip::make(part)); }
    // advanceTo takes a moment and not a span, so the time is added to the present.
    void wait(Duration time) { stage.advanceTo(stage.now() + time); }
    void tap(Point point) {
        stage.pointer().down(point);
        stage.pointer().up(point);
    }
    // The action writes into this fixture when it runs, not when it is made, so the notes show the
    // order in which things happened.
    Scope::Action note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    // Declared before the scope that is built on it: members are destroyed in reverse order, so
    // the scope goes first.
    Stage stage;
    Scope scope{stage};
    BlankCanvas canvas;
    std::vector<std::string> notes;
};

TEST_F(StageTest, TouchesBubbleAndATapNeedsPressAndReleaseOnOneClip) {
    Clip& box = place({{.name = "box", .children = {pad("a", {0, 0, 100, 100}), pad("b", {100, 0, 100, 100})}}});
    scope.onPress(box.at("a"), note("press a"));
    // The handler sits on the box, yet the event's target names the clip that was touched.
    scope.on(box, Touch::Tap, [this](const TouchEvent& event) { notes.push_back("tap " + event.target.name()); });
    scope.on(box.at("a"), Touch::Out, note("out a"));

    // Pressed on one pad and released on the other: this gives "press a" and "out a" but no tap.
    stage.pointer().down({50, 50});
    stage.pointer().up({150, 50});
    tap({150, 50});
    // The pads no longer take touches, so the same point now reaches the box itself and the note
    // is "tap box". With the box's own input off as well, the last tap leaves no note.
    box.setChildrenInput(false);
    tap({150, 50});
    box.setInput(false);
    tap({150, 50});

    EXPECT_THAT(notes, ElementsAre("press a", "out a", "tap b", "tap box"));
}

// An area from 0 with a width of 100 takes 99.5 but not 100, so two pads that meet at x = 100
// never both claim a touch.
TEST_F(StageTest, AnAreaEndsJustBeforeItsRightAndBottomEdges) {
    const Clip& area = place(pad("area", {0, 0, 100, 100}));
    EXPECT_EQ(stage.root().hit({99.5F, 99.5F}), &area);
    EXPECT_EQ(stage.root().hit({100, 50}), nullptr);
    EXPECT_EQ(stage.root().hit({50, 100}), nullptr);
}

TEST_F(StageTest, AttachingTwiceLeavesOneHandlerAndAHandlerMayRemoveItsClip) {
    Clip& button = place(pad("button", {0, 0, 100, 100}));
    scope.onPress(button, note("replaced"));
    // Replaces the handler above. It removes its own clip while running and then reads the clip's
    // name, so the clip has to live until the handler returns.
    scope.onPress(button, [&] {
        button.remove();
        notes.push_back(button.name());
    });

    tap({50, 50});
    tap({50, 50});

    EXPECT_THAT(notes, ElementsAre("button"));
}

TEST_F(StageTest, CallbacksEndWithTheirScope) {
    Clip& clip = place(pad("clip", {0, 0, 100, 100}));
    // Declared outside the block so that it can still be called once its scope is gone.
    Scope::Action guarded;
    {
        Scope brief(stage);
        brief.after(10ms, note("timer"));
        brief.onTap(clip, note("tap"));
        brief.slide(clip, {500, 0}, 100ms, note("tween"));
        guarded = brief.guard(note("reply"));
    }
    // Well past the 10 ms timer and the 100 ms slide, either of which would have left a note by
    // now.
    wait(1s);
    tap({50, 50});
    guarded();

    EXPECT_THAT(notes, ElementsAre());
    // The slide is dropped where it stood and does not jump to its end.
    EXPECT_EQ(clip.position(), Point{});
    EXPECT_FALSE(stage.nextDue());
}

// At 30 states a second the clip reaches state 16 at 500 ms and state 31 at 1000 ms. The ticks
// come at 400 and 800 ms, and the slide's end at 900 ms cancels the one due at 1200 ms.
TEST_F(StageTest, TimersStatesAndTweensRunInOrderOfTime) {
    Clip& clip = place({{.states = 31}});
    scope.onState(clip, 16, note("half way"));
    scope.onState(clip, 31, note("end"));
    const TimerId tick = scope.every(400ms, note("tick"));
    scope.slide(clip, {10, 20}, 900ms, [&] { scope.cancel(tick); });
    clip.play(1);

    wait(999ms);
    EXPECT_EQ(clip.state(), 30);
    // One long step must still leave the clip at its last state, with "end" noted once.
    wait(1h);

    EXPECT_THAT(notes, ElementsAre("tick", "half way", "tick", "end"));
    EXPECT_EQ(clip.position(), (Point{10, 20}));
}

TEST_F(StageTest, AGlideMovesTheLookWhileTouchesGoByTheState) {
    Part lid = pad("lid", {0, 0, 100, 100});
    lid.definition.keys = {{1, {}}, {2, {{200, 0}}}};
    // An empty sprite is enough to make the canvas record where the lid is drawn.
    lid.definition.sprite = Sprite{};
    Clip& box = place({{.states = 2, .glide = 400ms, .children = {lid}}});

    box.goTo(2);
    // Touches use the new place at once, x from 200 to 300, while the look has not moved yet.
    EXPECT_EQ(stage.root().hit({250, 50}), box.find("lid"));
    wait(100ms);
    stage.draw(canvas);
    // At a quarter of the time the eased share is 3 * 0.25² - 2 * 0.25³ = 0.15625, and 200 times
    // that is 31.25.
    EXPECT_FLOAT_EQ(canvas.lastX, 31.25F) << "a quarter of the way in time, eased in and out";
    wait(300ms);
    stage.draw(canvas);
    EXPECT_FLOAT_EQ(canvas.lastX, 200);
    // Once the glide has arrived, nothing asks for another frame.
    EXPECT_FALSE(stage.needsDrawing());
}

TEST_F(StageTest, NothingIsDrawnForWhatIsNotSeen) {
    // A visible loop keeps asking for frames, even straight after being drawn.
    Clip& spinner = place({{.states = 10, .loops = true, .text = TextField{}}});
    stage.draw(canvas);
    EXPECT_TRUE(stage.needsDrawing());

    spinner.hide();
    // Draws the hiding itself, so that whatever asks for a frame afterwards must come from the
    // number or the passing time.
    stage.draw(canvas);
    spinner.setNumber(7);
    wait(1s);

    EXPECT_FALSE(stage.needsDrawing());
    // Nor may a hidden loop keep the clock busy with moments at which nothing would change on the
    // screen.
    EXPECT_FALSE(stage.nextDue());
}

TEST_F(StageTest, ALoopGoesByTheClockWhetherOrNotItIsDrawn) {
    Part blade = pad("blade", {0, 0, 100, 100});
    // The blade exists in state 5 alone, so a touch tells whether the loop has got there.
    blade.definition.presence = {{5, 5}};
    Clip& fan = place({{.states = 10, .loops = true, .children = {blade}}});
    EXPECT_EQ(stage.root().hit({50, 50}), nullptr);

    // From state 1 to state 5 is four states. The extra millisecond carries the clock over the
    // boundary whatever the division rounds off.
    wait(4000ms / statesPerSecond + 1ms);
    EXPECT_EQ(fan.state(), 5);
    // Tested before the first draw, so the state cannot depend on drawing.
    EXPECT_EQ(stage.root().hit({50, 50}), fan.find("blade"));
    stage.draw(canvas);
    wait(1ms);
    stage.draw(canvas);
    EXPECT_EQ(fan.state(), 5);
    EXPECT_TRUE(stage.needsDrawing());
}

TEST_F(StageTest, ANameFindsTheClipOfTheCurrentStateAndMasksCutTouches) {
    Part lid = pad("mc", {0, 0, 100, 100});
    Part board = pad("mc", {0, 0, 400, 100});
    lid.definition.presence = {{1, 1}};
    board.definition.presence = {{2, 2}};
    // Two children share one name, but their states do not overlap, so the name means the narrow
    // one in state 1 and the wide one in state 2.
    Clip& lock = place({{.states = 2, .mask = Rect{0, 0, 300, 100}, .children = {lid, board}}});

    EXPECT_EQ(lock.at("mc").bounds().width, 100);
    lock.goTo(2);
    // The bounds are the child's full 400, though the mask ends at 300.
    EXPECT_EQ(lock.at("mc").bounds().width, 400);
    EXPECT_NE(lock.hit({250, 50}), nullptr);
    // The board reaches to 400, but a touch at 350 lies beyond the mask.
    EXPECT_EQ(lock.hit({350, 50}), nullptr);
}

TEST_F(StageTest, InArabicAMirroredRowRunsFromTheRightAndIsTouchedWhereItIsDrawn) {
    // A task's row: its tick box on the left, its text after it; and art that lies on the left of the row.
    const auto art = std::make_shared<platform::Image>();
    Part tick = pad("tick", {-40, -40, 80, 80});
    tick.definition.pose.position = {-280, 0};
    Part shading{{.sprite = Sprite{art, {-330, -48, 100, 96}}}};
    // The row's origin is at x = 640, and mirroring turns its contents about that line. The tick
    // box at -280 lies at 360 in English and at 920 in Arabic.
    Clip& row = place({{.name = "row",
                        .pose = {.position = {640, 100}},
                        .mirrors = true,
                        .children = {shading, tick, field("task", {40, 0}, {-274, -42, 548, 84})}}});

    for (const char* locale : {"en", "ar"}) {
        stage.setLocale(locale);
        const float side = std::string(locale) == "ar" ? 1 : -1;  // where the tick box lies
        EXPECT_EQ(stage.root().hit({640 + side * 280, 100}), row.find("tick")) << locale;
        // The text covers this point in both directions, but it takes no touches.
        EXPECT_EQ(stage.root().hit({640 - side * 280, 100}), nullptr) << locale;
        EXPECT_EQ(row.at("tick").bounds().centre().x, 640 + side * 280) << locale;

        canvas.texts.clear();
        stage.draw(canvas);
        ASSERT_EQ(canvas.texts.size(), 1U);
        EXPECT_EQ(canvas.texts[0].second.centre().x, 640 - side * 40) << "the text follows the tick box, " << locale;
        EXPECT_EQ(canvas.texts[0].first.locale, locale);
        // In the row's own terms the art begins at -330 and the text ends at 314. Mirrored, these
        // become 330 and -314, so the row spans 310 to 954 in English and 326 to 970 in Arabic.
        EXPECT_EQ(row.bounds().x, std::string(locale) == "ar" ? 640 - 314 : 640 - 330) << locale;
        EXPECT_EQ(row.bounds().right(), std::string(locale) == "ar" ? 640 + 330 : 640 + 314) << locale;
    }
}

TEST_F(StageTest, FieldsOfOneTypeSideBySideAreSetAtOneScale) {
    Part postscript = field("postscript", {0, 200}, {-200, -30, 400, 60});
    // Another colour must not keep it from sharing the body's scale.
    postscript.definition.text->style.color = {30, 60, 120};
    Part hidden = field("hidden", {0, 300}, {-200, -30, 400, 60});
    hidden.definition.hidden = true;
    Clip& letter = place({{.children = {field("body", {0, 0}, {-250, -150, 500, 300}), postscript, hidden,
                                        field("signature", {0, 260}, {-200, -20, 400, 40}, 18)}}});
    letter.at("hidden").hide();

    const auto partners = [&](std::string_view name) {
        std::vector<std::string> texts;
        for (const auto& partner : letter.at(name).textBlock().partners) texts.push_back(partner.text);
        return texts;
    };
    EXPECT_THAT(partners("body"), ElementsAre("postscript"));
    EXPECT_THAT(partners("postscript"), ElementsAre("body"));
    // The signature is set at 18 and the others at 26, so it has no partners.
    EXPECT_THAT(partners("signature"), ElementsAre());
    letter.at("hidden").show();
    // A field joins its partners as soon as it is shown, in the order of the children.
    EXPECT_THAT(partners("body"), ElementsAre("postscript", "hidden"));
}

TEST_F(StageTest, OfAStackOfPanelsOnlyTheFrontOneIsDrawnOverItsShade) {
    const auto panel = [](std::string name, const std::shared_ptr<platform::Image>& banner, bool shaded) {
        Part art{{.sprite = Sprite{banner, {500, 50, 280, 80}}}};
        Part shade = pad("shade", designArea);
        // The shade comes first among the children and so lies beneath the panel's own art.
        return Part{{.name = std::move(name),
                     .children = shaded ? std::vector<std::shared_ptr<const Definition>>{shade, art}
                                        : std::vector<std::shared_ptr<const Definition>>{art}}};
    };
    const auto complete = std::make_shared<platform::Image>();
    const auto rate = std::make_shared<platform::Image>();
    const auto advert = std::make_shared<platform::Image>();
    const auto note = std::make_shared<platform::Image>();
    // Placed outside the stacking layer, so no panel there keeps it from being drawn.
    Clip& screen = place(panel("complete", complete, false));
    Clip& layer = stage.content().add(Clip::group());
    layer.setStacking(true);
    Clip& ratePanel = layer.add(Clip::make(panel("rate", rate, true)));
    Clip& advertPanel = layer.add(Clip::make(panel("advert", advert, true)));
    Clip& toast = layer.add(Clip::make(panel("toast", note, false)));
    toast.hide();

    const auto drawn = [&] {
        canvas.images.clear();
        stage.draw(canvas);
        return canvas.images;
    };
    EXPECT_THAT(drawn(), ElementsAre(complete.get(), advert.get())) << "the screen lies dimmed under the front shade";
    // This point is outside the banner, so only the shade can take the touch and keep it from the
    // panels behind.
    EXPECT_EQ(stage.root().hit({100, 100}), advertPanel.find("shade"));

    toast.show();
    EXPECT_THAT(drawn(), ElementsAre(complete.get(), advert.get(), note.get())) << "a note without a shade covers none";
    advertPanel.hide();
    toast.hide();
    EXPECT_THAT(drawn(), ElementsAre(complete.get(), rate.get()));
    ratePanel.bringToFront();
    // Showing a panel again does not raise it: the rate panel, brought to the front just before,
    // stays there.
    advertPanel.show();
    EXPECT_THAT(drawn(), ElementsAre(complete.get(), rate.get())) << "the panel shown last lies on top";
    EXPECT_TRUE(advertPanel.shown()) << "a covered panel is still open";
    (void)screen;
}

}  // namespace
}  // namespace vaultmere::stage
