// What the driver says of a small stage.
#include "driver/display_tree.h"

#include <gtest/gtest.h>

namespace vaultmere::driver {
namespace {

// Checks on tiny stages that touchPoint() gives a point where the stage's own hit test reaches the
// clip, or nothing if there is none, and that the tree and the list of shown clips leave out what
// is hidden. The clips have an area but no art, so the results rest on their rectangles alone.
stage::ClipPtr touchable(std::string name, Rect area) {
    return stage::Clip::make(std::make_shared<stage::Definition>(
        stage::Definition{.name = std::move(name), .area = area, .touchable = true}));
}

TEST(DisplayTree, TheTouchPointAvoidsWhatCoversAClip) {
    stage::Stage stage;
    stage::Clip& button = stage.content().add(touchable("button", {100, 100, 200, 100}));
    EXPECT_EQ(touchPoint(stage, button), (Point{200, 150}));

    // Covers the button's middle but leaves its strip from x 280 to 300 free, so the point must
    // move there.
    stage::Clip& cover = stage.content().add(touchable("cover", {0, 0, 280, 300}));
    EXPECT_EQ(stage.root().hit(touchPoint(stage, button).value()), &button);
    // The cover now spans x 30 to 310, past both sides of the button.
    cover.setPosition({30, 0});
    EXPECT_EQ(touchPoint(stage, button), std::nullopt);

    cover.hide();
    button.setInput(false);
    EXPECT_EQ(touchPoint(stage, button), std::nullopt);
    button.setInput(true);
    // Takes the button to x -300 to -100, off the stage.
    button.setPosition({-400, 0});
    EXPECT_EQ(touchPoint(stage, button), std::nullopt);
}

TEST(DisplayTree, ListsOnlyShownClipsThatHaveAName) {
    stage::Stage stage;
    stage::Clip& holder = stage.content().add(stage::Clip::group());
    holder.add(touchable("button", {100, 100, 200, 100}));
    holder.add(touchable("button", {0, 0, 50, 50})).hide();

    // The group has no name, so its button stands directly under the root.
    EXPECT_EQ(describeTree(stage).at("children"), Json::parse(R"([
        {"name": "button", "bounds": [100, 100, 200, 100], "touch": [200, 150], "children": []}])"));
    EXPECT_EQ(shownClips(stage.root(), "button").size(), 1U);
}

}  // namespace
}  // namespace vaultmere::driver
