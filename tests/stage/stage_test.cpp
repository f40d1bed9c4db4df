// The stage: touches, handlers and their scopes, time, glides, drawing and finding clips by name.
#include "stage/stage.h"

#include <gmock/gmock.h>

#include "stage/scope.h"

namespace vaultmere::stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Part {
    Definition definition;
    operator std::shared_ptr<const Definition>() const {  // NOLINT(google-explicit-constructor)
        return std::make_shared<Definition>(definition);
    }
};

Part pad(std::string name, Rect area) {
    return {{.name = std::move(name), .area = area, .touchable = true}};
}

struct BlankCanvas : platform::Canvas {
    void draw(const std::shared_ptr<const platform::Image>&, const Rect&, const Matrix& toScreen,
              const platform::Paint&) override {
        lastX = toScreen.tx;
    }
    void draw(const platform::TextBlock&, const Matrix&, const platform::Paint&) override {}
    void clip(const Rect&) override {}
    float lastX = 0;
};

struct StageTest : testing::Test {
    Clip& place(const Part& part) { return stage.content().add(Clip::make(part)); }
    void wait(Duration time) { stage.advanceTo(stage.now() + time); }
    void tap(Point point) {
        stage.pointer().down(point);
        stage.pointer().up(point);
    }
    Scope::Action note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    Stage stage;
    Scope scope{stage};
    BlankCanvas canvas;
    std::vector<std::string> notes;
};

TEST_F(StageTest, TouchesBubbleAndATapNeedsPressAndReleaseOnOneClip) {
    Clip& box = place({{.name = "box", .children = {pad("a", {0, 0, 100, 100}), pad("b", {100, 0, 100, 100})}}});
    scope.onPress(box.at("a"), note("press a"));
    scope.on(box, Touch::Tap, [this](const TouchEvent& event) { notes.push_back("tap " + event.target.name()); });
    scope.on(box.at("a"), Touch::Out, note("out a"));

    stage.pointer().down({50, 50});
    stage.pointer().up({150, 50});
    tap({150, 50});
    box.setChildrenInput(false);
    tap({150, 50});
    box.setInput(false);
    tap({150, 50});

    EXPECT_THAT(notes, ElementsAre("press a", "out a", "tap b", "tap box"));
}

TEST_F(StageTest, AnAreaEndsJustBeforeItsRightAndBottomEdges) {
    const Clip& area = place(pad("area", {0, 0, 100, 100}));
    EXPECT_EQ(stage.root().hit({99.5F, 99.5F}), &area);
    EXPECT_EQ(stage.root().hit({100, 50}), nullptr);
    EXPECT_EQ(stage.root().hit({50, 100}), nullptr);
}

TEST_F(StageTest, AttachingTwiceLeavesOneHandlerAndAHandlerMayRemoveItsClip) {
    Clip& button = place(pad("button", {0, 0, 100, 100}));
    scope.onPress(button, note("replaced"));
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
    Scope::Action guarded;
    {
        Scope brief(stage);
        brief.after(10ms, note("timer"));
        brief.onTap(clip, note("tap"));
        brief.slide(clip, {500, 0}, 100ms, note("tween"));
        guarded = brief.guard(note("reply"));
    }
    wait(1s);
    tap({50, 50});
    guarded();

    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(clip.position(), Point{});
    EXPECT_FALSE(stage.nextDue());
}

TEST_F(StageTest, TimersStatesAndTweensRunInOrderOfTime) {
    Clip& clip = place({{.states = 31}});
    scope.onState(clip, 16, note("half way"));
    scope.onState(clip, 31, note("end"));
    const TimerId tick = scope.every(400ms, note("tick"));
    scope.slide(clip, {10, 20}, 900ms, [&] { scope.cancel(tick); });
    clip.play(1);

    wait(999ms);
    EXPECT_EQ(clip.state(), 30);
    wait(1h);

    EXPECT_THAT(notes, ElementsAre("tick", "half way", "tick", "end"));
    EXPECT_EQ(clip.position(), (Point{10, 20}));
}

TEST_F(StageTest, AGlideMovesTheLookWhileTouchesGoByTheState) {
    Part lid = pad("lid", {0, 0, 100, 100});
    lid.definition.keys = {{1, {}}, {2, {{200, 0}}}};
    lid.definition.sprite = Sprite{};
    Clip& box = place({{.states = 2, .glide = 400ms, .children = {lid}}});

    box.goTo(2);
    EXPECT_EQ(stage.root().hit({250, 50}), box.find("lid"));
    wait(100ms);
    stage.draw(canvas);
    EXPECT_FLOAT_EQ(canvas.lastX, 31.25F) << "a quarter of the way in time, eased in and out";
    wait(300ms);
    stage.draw(canvas);
    EXPECT_FLOAT_EQ(canvas.lastX, 200);
    EXPECT_FALSE(stage.needsDrawing());
}

TEST_F(StageTest, NothingIsDrawnForWhatIsNotSeen) {
    Clip& spinner = place({{.states = 10, .loops = true, .text = TextField{}}});
    stage.draw(canvas);
    EXPECT_TRUE(stage.needsDrawing());

    spinner.hide();
    stage.draw(canvas);
    spinner.setNumber(7);
    wait(1s);

    EXPECT_FALSE(stage.needsDrawing());
    EXPECT_FALSE(stage.nextDue());
}

TEST_F(StageTest, ALoopGoesByTheClockWhetherOrNotItIsDrawn) {
    Part blade = pad("blade", {0, 0, 100, 100});
    blade.definition.presence = {{5, 5}};
    Clip& fan = place({{.states = 10, .loops = true, .children = {blade}}});
    EXPECT_EQ(stage.root().hit({50, 50}), nullptr);

    wait(4000ms / statesPerSecond + 1ms);
    EXPECT_EQ(fan.state(), 5);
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
    Clip& lock = place({{.states = 2, .mask = Rect{0, 0, 300, 100}, .children = {lid, board}}});

    EXPECT_EQ(lock.at("mc").bounds().width, 100);
    lock.goTo(2);
    EXPECT_EQ(lock.at("mc").bounds().width, 400);
    EXPECT_NE(lock.hit({250, 50}), nullptr);
    EXPECT_EQ(lock.hit({350, 50}), nullptr);
}

}  // namespace
}  // namespace vaultmere::stage
