/*
 * Plays the game through touches on named clips, and throws a Fault where a player would be stuck
 * or lose progress. A visit starts with beginLevel(), which launches the game and enters level 1.
 * Leaving or killing the game takes a copy of the save first, comes back through the level
 * selection, and compares the two saves. Panels may cover the screen at many points, so the
 * waiting methods close them between short waits until the wanted clip can be touched or the view
 * is still.
 */
#include "explorer/visitor.h"

#include <array>

#include "core/saved_state.h"
#include "driver/display_tree.h"
#include "explorer/level_notes.h"

namespace vaultmere::explorer {
namespace {

using namespace std::chrono_literals;

constexpr int ampleCoins = 1'000'000;
constexpr std::size_t trailLength = 40;
constexpr auto glance = 250ms;
constexpr auto longestPause = 1500ms;  ///< Between a deciding move and the opening that follows it.
constexpr auto patience = 30s;

/// The buttons that put away what the game may lay over a level, or over the way to it.
constexpr std::array closers{
    "taskcompl/btclose", "mcHintContainer/btnclose", "pauseMc/MC",
    "popupMc/continu",   "Daily_Gift/btnClose",      "beginner_pop/expert",
};

}  // namespace

Visitor::Visitor(const std::filesystem::path& package, unsigned seed, room::RoomRules::SaveSign continueOn)
    : continueOn_(continueOn) {
    game_.seed = seed;
    game_.bundle("Game1.vpk", package);
    // Written before the first launch, so that the game starts with these coins.
    game_.write(core::SavedState::file, toText({{core::SavedState::tcoin, ampleCoins}}));
}

void Visitor::beginLevel() {
    launchToLevelSelect();
    tapOnceFree("TotalLevel/L1");
    tapOnceFree("play_btn");
    wait(glance);
}

void Visitor::launchToLevelSelect() {
    game_.launchToTitle();
    tapOnceFree("play_mc");
}

void Visitor::leaveAndContinue() {
    // Read before the tap, as the state that Continue must bring back. If the button cannot be
    // touched, the player stays in the level and nothing is compared.
    const Json before = save();
    if (!tap(room().at("MainMeneumc"))) return;
    note("has left the level");
    continueFrom(before);
}

void Visitor::killAndContinue() {
    note("pauses and kills the game");
    const Json before = save();
    game_.pause();
    game_.kill();
    launchToLevelSelect();
    continueFrom(before);
}

void Visitor::continueFrom(const Json& before) {
    tapOnceFree("TotalLevel/L1");
    // A level that keeps a game by its marker alone drops one that holds nothing to give back.
    if (continueOn_ == room::RoomRules::SaveSign::Marker && !before.contains("saved")) {
        // The play button shows that the choice is on screen. Asked any earlier, the test for the
        // continue button could pass merely because neither had appeared.
        waitFor("play_btn");
        if (game_.shown("continue_btn")) throw Fault("Continue is offered for a game that holds nothing to give back");
        tapOnceFree("play_btn");
        wait(glance);
        return;
    }
    tapOnceFree("continue_btn");
    wait(glance);
    // Continuing may lead straight to the end, where there is no level progress left to compare.
    if (finished()) return;
    const Json after = save();
    for (const auto& entry : before.items()) {
        // Compares just the entries that were true: from {"open1": true, "count": 3}, open1 must
        // still be set, while count may change or vanish.
        if (entry.value() == true && !isSet(after, entry.key())) throw Fault("Continue has lost " + entry.key());
    }
}

void Visitor::waitFor(const char* path) {
    // Looks up to 120 times, 250 ms apart, which makes 30 s. Running out of patience is no Fault
    // here: the caller's next step meets the path as it is.
    for (auto waited = 0ms; !game_.touchable(path) && waited < patience; waited += glance) {
        closeOnePanel();
        wait(glance);
    }
}

void Visitor::tapOnceFree(const char* path) {
    waitFor(path);
    game_.tap(path);
}

// Hotspots are named like the views that they lead to, but only the view itself is of that class.
stage::Clip& Visitor::view() {
    const std::string name = viewName();
    for (stage::Clip* clip : driver::shownClips(room(), name)) {
        if (clip->className() == name) return *clip;
    }
    throw Fault("the view '" + name + "' is not shown");
}

int Visitor::kindInSlotAt(Point point) {
    // Climbs from the clip that was hit to its parents, since the touch may land on a picture
    // inside the slot. In a slot whose last state is 9, state 4 is returned as the kind, and state
    // 9 counts as empty.
    for (const stage::Clip* clip = room().hit(point); clip != nullptr; clip = clip->parent()) {
        if (clip->name().starts_with("pos") && clip->state() < clip->lastState()) return clip->state();
    }
    throw Fault("the hint points at a slot that shows no item");
}

std::optional<Point> Visitor::reach(stage::Clip& clip) {
    return clip.shown() ? driver::touchPoint(game_.stage(), clip) : std::nullopt;
}

bool Visitor::tap(stage::Clip& clip) {
    const auto point = reach(clip);
    if (point) tapAt(*point);
    // True means that a touch was made, not that the game did anything with it.
    return point.has_value();
}

void Visitor::dragOffScreen(Point from, Point to) {
    game_.down(from);
    game_.move(to);
    // The touch ends by leaving the screen, where drag() would complete it.
    game_.leave();
}

void Visitor::stepBack() {
    for (const char* name : {"backbtn", "closeBtn1"}) {
        stage::Clip* button = view().find(name);
        if (button == nullptr) continue;
        note("steps back");
        tap(*button);
        // Just the first button found is tried, even if the tap does not reach it. A view with
        // neither button is left as it is.
        return;
    }
}

bool Visitor::closeOnePanel() {
    for (const char* closer : closers) {
        if (!game_.touchable(closer)) continue;
        game_.tap(closer);
        return true;
    }
    return false;
}

void Visitor::closePanels() {
    // One round for each known closer at most, so a panel that stays touchable after its button is
    // tapped cannot hold the loop forever.
    for (std::size_t closed = 0; closed < closers.size() && !finished(); ++closed) {
        if (!closeOnePanel()) return;
    }
}

bool Visitor::atRest() {
    bool playing = false;
    view().forEach([&](const stage::Clip& clip) { playing = playing || clip.playing(); });
    // The hint button serves as the probe: if a touch reaches it, nothing covers the play bar
    // there.
    return !playing && reach(room().at("hint_btn"));
}

void Visitor::settle() {
    // A view can stand still between a deciding move and its opening, so stillness is not believed
    // until this pause has passed.
    wait(longestPause);
    for (auto waited = 0ms; waited < patience; waited += glance) {
        // The end is tested first, because atRest() looks into the current view and view() throws
        // if that is not shown.
        if (finished() || atRest()) return;
        closePanels();
        wait(glance);
    }
    if (!room().input()) throw Fault("the room's input stays off");
    game_.touchPoint("hint_btn");  // Says what covers it.
    throw Fault("the view never comes to rest");
}

void Visitor::note(const std::string& deed) {
    // The view is read at the time of the call, so a deed noted before it is done carries the view
    // it was done in.
    trail_.push_back(viewName() + ": " + deed);
    if (trail_.size() > trailLength) trail_.pop_front();
}

std::string Visitor::trail() const {
    std::string lines;
    for (const auto& line : trail_) lines += "    " + line + "\n";
    return lines;
}

}  // namespace vaultmere::explorer
