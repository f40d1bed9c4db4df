/*
 * Runs a game inside a temporary folder that holds its storage and a bundle of links, and steers
 * it through the headless driver. Storage, settings, events and calendar belong to Game itself, so
 * they last while launch() and kill() replace the driver. Calls that need a running game go
 * through game(), which throws before the first launch and after a kill. Clip paths are looked up
 * anew on each call, and what cannot be done ends in fail().
 */
#include "support/game.h"

#include "desktop/files.h"
#include "driver/display_tree.h"
#include "driver/headless_game.h"

namespace vaultmere::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* bundleName = "bundle";
constexpr stage::Duration waitingStep = 10ms;
constexpr int dragSteps = 4;

Json withoutAdverts() {
    Json settings;
    settings["standins"]["consent"]["status"] = "notRequired";
    settings["standins"]["adverts"]["supported"] = false;
    return settings;
}

}  // namespace

Game::Game(const Json& overrides) : settings(withoutAdverts()) {
    // Merges key by key: an override of "adverts" leaves "consent" as set above, and a null
    // removes its key.
    settings.merge_patch(overrides);
    fs::create_directory(folder());
    fs::create_directory(root_.path() / bundleName);
    // Links file by file, so that bundle() can exchange one of them without touching the built
    // bundle.
    for (const auto& file : fs::directory_iterator(desktop::bundleFolder())) bundle(file.path().filename(), file);
}

// Defined here because the unique_ptr needs the complete HeadlessGame, which the header only
// declares.
Game::~Game() = default;

fs::path Game::folder() const {
    return root_.path() / "storage";
}

void Game::write(const std::string& name, std::string_view bytes) {
    if (!desktop::replaceFile(folder() / name, bytes)) fail("cannot write " + name);
}

std::optional<std::string> Game::read(const std::string& name) const {
    return desktop::readFile(folder() / name);
}

Json Game::readJson(const std::string& name) const {
    Json object = parseJson(read(name).value_or("")).value_or(Json());
    // Erasing by key throws on anything but an object, and a missing file has become null by now.
    if (object.is_object()) object.erase("checksum");
    return object;
}

void Game::bundle(const std::string& name, const fs::path& file) {
    const fs::path link = root_.path() / bundleName / name;
    // A link cannot be made over an existing one. Only the link is removed, not the file it leads
    // to.
    fs::remove(link);
    // A relative target would be resolved from the link's folder and not from the working
    // directory.
    fs::create_symlink(fs::absolute(file), link);
}

void Game::launch() {
    // Ends the old game before a new one opens the same folder, and brings the calendar up to date
    // for the setup below.
    kill();
    const fs::path bundled = root_.path() / bundleName;
    const auto defaults = desktop::readFile(bundled / core::Settings::defaultsFile);
    const auto parsed = core::Settings::parse(defaults.value_or(""), toText(settings));
    if (!parsed) fail(parsed.reason());
    game_ = std::make_unique<driver::HeadlessGame>(driver::HeadlessGame::Setup{
        folder(), bundled, *parsed, seed, calendar_, [this](Json event) { events_.push_back(std::move(event)); },
        afterEvent, filterStorage});
}

void Game::launchToTitle() {
    launch();
    waitUntil([this] { return screen() == "title1"; });
}

platform::Platform& Game::platform() {
    return game().platform();
}

const core::Settings& Game::settingsInUse() const {
    return game().settings();
}

void Game::kill() {
    // Must come before the reset, as the time is read from the running game's clock.
    calendar_ = calendar();
    game_.reset();
}

void Game::quit() {
    game().quit();
}

bool Game::running() const {
    // After quit() the driver still exists, so what the game held can still be asked for.
    return game_ && !game_->ended();
}

void Game::pause() {
    game().pause();
}

void Game::resume() {
    game().resume();
}

void Game::back() {
    game().back();
}

void Game::wait(stage::Duration time) {
    game().wait(time);
}

void Game::waitWithoutReplies(stage::Duration time) {
    game().wait(time, 0ms);
}

void Game::waitUntil(const std::function<bool()>& condition, stage::Duration longest) {
    // The condition is tested before any waiting, so one that already holds takes no time.
    // Otherwise the change is noticed up to 10 ms late.
    for (stage::Duration waited = 0ms; !condition(); waited += waitingStep) {
        if (waited >= longest) fail("waited " + std::to_string(longest.count()) + " ms in vain");
        wait(waitingStep);
    }
}

std::chrono::milliseconds Game::calendar() const {
    return game_ ? game_->clock().sinceEpoch() : calendar_;
}

void Game::setCalendar(std::chrono::milliseconds sinceEpoch) {
    // Kept for the next launch if no game is running; a running game's clock is set as well, since
    // kill() takes the time from there.
    calendar_ = sinceEpoch;
    if (game_) game_->clock().set(sinceEpoch);
}

void Game::tap(Point point) {
    down(point);
    up(point);
}

void Game::drag(Point from, Point to) {
    down(from);
    // From x = 0 to 100 the moves go to 25, 50, 75 and 100, so the pointer is at its goal before
    // it is released.
    for (int step = 1; step <= dragSteps; ++step) {
        const float share = static_cast<float>(step) / dragSteps;
        move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    up(to);
}

void Game::down(Point point) {
    game().down(point);
}

void Game::move(Point point) {
    game().move(point);
}

void Game::up(Point point) {
    game().up(point);
}

void Game::leave() {
    game().leave();
}

bool Game::shown(std::string_view path) {
    return !driver::shownClips(stage().root(), path).empty();
}

bool Game::touchable(std::string_view path) {
    return findTouchPoint(path).has_value();
}

Point Game::touchPoint(std::string_view path) {
    if (const auto point = findTouchPoint(path)) return *point;
    std::string reached;
    // Climbs from the clip that takes the touch up to the root, putting each name in front, so the
    // message reads from the outside in. Clips with neither name nor class are passed over.
    for (const auto* hit = stage().root().hit(clip(path).bounds().centre()); hit != nullptr; hit = hit->parent()) {
        const std::string& name = hit->name().empty() ? hit->className() : hit->name();
        if (!name.empty()) reached.insert(0, "/" + name);
    }
    fail("'" + std::string(path) + "' cannot be touched; a touch there reaches " +
         (reached.empty() ? "nothing" : reached));
}

std::optional<Point> Game::findTouchPoint(std::string_view path) {
    // Tries every clip that matches, since the first may be covered while another can be touched.
    for (stage::Clip* candidate : driver::shownClips(stage().root(), path)) {
        if (const auto point = driver::touchPoint(stage(), *candidate)) return point;
    }
    return std::nullopt;
}

stage::Clip& Game::clip(std::string_view path) {
    const auto found = driver::shownClips(stage().root(), path);
    if (found.empty()) fail("'" + std::string(path) + "' is not shown");
    return *found.front();
}

std::string Game::text(std::string_view path) {
    std::string lines;
    clip(path).forEach([&](stage::Clip& part) {
        // Hidden and empty parts add no line, and the first line gets no break before it.
        if (part.shown() && !part.text().empty()) lines += (lines.empty() ? "" : "\n") + part.text();
    });
    return lines;
}

stage::Stage& Game::stage() {
    return game().stage();
}

Json Game::tree() {
    return driver::describeTree(stage());
}

void Game::shot(const fs::path& file) {
    if (!game().shot(file)) fail("cannot write " + file.string());
}

std::string Game::screen() const {
    return std::string(game().shell().screen());
}

std::string Game::view() const {
    return game().shell().view().value_or("");
}

Json Game::saved() const {
    return game().shell().saved();
}

Json Game::level() const {
    const core::LevelSave save = game().shell().levelSave();
    return save ? *save : Json();
}

room::HintPreview Game::hint() const {
    return game().shell().wouldHint();
}

std::vector<Json> Game::events(std::string_view type) const {
    std::vector<Json> matching;
    for (const Json& event : events_) {
        if (event.at("type").get<std::string>() == type) matching.push_back(event);
    }
    return matching;
}

std::vector<std::string> Game::events(std::string_view type, const std::string& field) const {
    std::vector<std::string> texts;
    // An event without the field gives an empty text, so the list stays as long as the number of
    // events.
    for (const Json& event : events(type)) texts.push_back(event.value(field, ""));
    return texts;
}

std::string Game::music() const {
    return game().audio().music();
}

driver::HeadlessGame& Game::game() const {
    if (!game_) fail("the game has not been launched");
    return *game_;
}

void Game::fail(const std::string& what) const {
    // The screen and view are asked for only while there is a game; without one, they would lead
    // back here through game() without end.
    throw std::runtime_error(game_ ? what + " (screen '" + screen() + "', view '" + view() + "')" : what);
}

}  // namespace vaultmere::test
