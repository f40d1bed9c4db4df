/*
 * Turns script lines into touches on a running game and checks expectations against its state. A
 * script goes from play() through step() to tap(), drag() or holds(), and both touch methods end
 * in a fixed wait, so that the next step meets a room at rest. They also spend touchesLeft_, the
 * budget that the two-argument play() sets. The level's tables are loaded once, while flags and
 * slots are read afresh from the game.
 */
#include "support/walker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "room/inventory.h"

namespace vaultmere::test {
namespace {

constexpr stage::Duration longestAnimation = 3s;
constexpr int slots = room::Inventory::itemcount;
constexpr int pages = 6;

std::shared_ptr<const room::Level> load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    const auto package = package::Package::open(bytes.str());
    if (!package) throw std::runtime_error(package.reason());
    const room::LoadedLevel loaded = room::loadLevel(*package);
    if (!loaded.level) throw std::runtime_error(loaded.problems.front().message);
    return loaded.level;
}

}  // namespace

Walker::Walker(Game& game, int level)
    : Walker(game, level, std::filesystem::path(SUPPORT_PACKAGES) / (core::levelName(level) + ".vpk")) {}

Walker::Walker(Game& game, int level, const std::filesystem::path& package)
    : game_(game), number_(level), level_(load(package)) {}

void Walker::enter() {
    game_.launchToTitle();
    // Either greeting may be absent, so each is given time to appear and is tapped only if it can
    // be.
    for (const char* greeting : {"beginner_pop/beginer", "Daily_Gift/btnClose"}) {
        game_.wait(longestAnimation);
        if (game_.touchable(greeting)) game_.tap(greeting);
    }
    game_.tap("play_mc");
    const std::string tile = "L" + std::to_string(number_);
    game_.waitUntil([&] { return game_.touchable(tile); });
    game_.tap(tile);
    game_.waitUntil([&] { return game_.touchable("play_btn"); });
}

// The file is written before enter(), which launches the game, and is keyed by the level's name.
// The two marks replace any that the caller put in.
void Walker::continueFrom(Json save) {
    save["saveCheck"] = true;
    save["saved"] = "saved";
    game_.write("File1to20.conf", toText({{core::levelName(number_), save}}));
    enter();
    tap("continue_btn");
}

void Walker::play(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    // Blank and comment lines are skipped but still counted, so the number in an error matches the
    // script's own line.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream text(line);
        const Words words{std::istream_iterator<std::string>(text), {}};
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            step(words);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ", '" + line + "': " + error.what());
        }
    }
}

// The budget goes back to -1 afterwards, so a later plain play() is unlimited. With a budget of 5
// and a script of 3 touches, 2 are left and the result is 3.
int Walker::play(const std::string& script, int touches) {
    touchesLeft_ = touches;
    play(script);
    return touches - std::exchange(touchesLeft_, -1);
}

// Follows the same grammar as step(), so a change to a verb belongs in both. "tap a*2 b" gives 3,
// and "use cog on s1 s2" gives 2: five words less the three before the targets. Page turns are
// left out, as in play().
int Walker::touches(const std::string& script) {
    std::istringstream lines(script);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream text(line);
        const Words words{std::istream_iterator<std::string>(text), {}};
        if (words.empty() || words.front().starts_with('#')) continue;
        const std::string& verb = words.front();
        if (verb == "tap") {
            for (auto word = words.begin() + 1; word != words.end(); ++word) {
                const auto star = word->find('*');
                count += star == std::string::npos ? 1 : std::stoi(word->substr(star + 1));
            }
        } else if (verb == "drag" || verb == "inspect") {
            ++count;
        } else if (verb == "use") {
            count += static_cast<int>(words.size()) - 3;
        }
    }
    return count;
}

void Walker::step(const Words& words) {
    // A spent budget skips expectations too, since they may describe what later touches would have
    // brought.
    if (touchesLeft_ == 0) return;
    const std::string& verb = words.front();
    if (verb == "tap") {
        std::for_each(words.begin() + 1, words.end(), [this](const std::string& word) { tap(word); });
    } else if (verb == "drag" && words.size() == 4 && words[2] == "to") {
        drag(words[1], words[3]);
    } else if (verb == "use" && words.size() > 3 && words[2] == "on") {
        // The budget is tested before slotOf(), which would otherwise turn pages for a drag that
        // is not made.
        for (auto target = words.begin() + 3; target != words.end() && touchesLeft_ != 0; ++target) {
            drag(slotOf(words[1]), *target);
        }
    } else if (verb == "inspect" && words.size() == 2) {
        tap(slotOf(words[1]));
    } else if (verb == "expect" && words.size() > 1) {
        if (!holds({words.begin() + 1, words.end()})) throw std::runtime_error("it is not so in " + game_.view());
    } else {
        throw std::runtime_error("unknown step");
    }
}

void Walker::tap(const std::string& word) {
    // "s1*2" is split into the path s1 and 2 repeats; without a star, the whole word is the path.
    const auto star = word.find('*');
    for (int left = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)); left > 0; --left) {
        if (touchesLeft_ == 0) return;
        if (touchesLeft_ > 0) --touchesLeft_;
        game_.tap(word.substr(0, star));
        game_.wait(longestAnimation);
    }
}

void Walker::drag(const std::string& from, const std::string& to) {
    if (touchesLeft_ == 0) return;
    if (touchesLeft_ > 0) --touchesLeft_;
    game_.drag(from, to);
    game_.wait(longestAnimation);
}

bool Walker::holds(const Words& expectation) {
    const std::string& subject = expectation.front();
    if (subject == "view") return game_.view() == expectation.at(1);
    if (subject == "progress") return game_.level().at("pcount") == std::stoi(expectation.at(1));
    if (subject == "shown" || subject == "hidden") {
        return std::all_of(expectation.begin() + 1, expectation.end(),
                           [&](const std::string& path) { return game_.shown(path) == (subject == "shown"); });
    }
    // Anything else is rejoined and parsed as a condition, which asks this walker for its facts
    // through flag(), held() and state().
    std::string text;
    for (const auto& word : expectation) text += word + " ";
    const auto condition = room::Condition::parse(text);
    if (!condition) throw std::runtime_error(condition.reason());
    return condition->holds(*this);
}

bool Walker::flag(const std::string& name) const {
    return game_.level().value(name, false);
}

// Gives 0 when no slot holds the item, which is unambiguous because slots count from 1. A name
// unknown to the level throws instead, so a misspelling is not taken for an item that is merely
// not held.
int Walker::slotNumber(const std::string& item) const {
    const int kind = level_->kindOf(item);
    if (kind == 0) throw std::runtime_error("the level has no item '" + item + "'");
    const Json save = game_.level();
    for (int slot = 1; slot <= slots; ++slot) {
        const Json& record = save.at("inv" + std::to_string(slot));
        if (!record.empty() && record.at(2) == kind) return slot;
    }
    return 0;
}

int Walker::held(const std::string& item) const {
    const int slot = slotNumber(item);
    return slot == 0 ? 0 : game_.level().at("inv" + std::to_string(slot)).at(3).get<int>();
}

std::string Walker::slotOf(const std::string& item) {
    if (!holding(item)) throw std::runtime_error("no slot holds '" + item + "'");
    std::string slot = "pos" + std::to_string(slotNumber(item));
    // Goes up until the slot shows or the turns run out, then down. These taps bypass tap(), so
    // they cost no touches.
    for (const char* button : {"upbtn", "downbtn"}) {
        for (int page = 0; page < pages && !game_.shown(slot); ++page) game_.tap(button);
    }
    return slot;
}

Json savedIn(const std::string& view, const std::vector<std::string>& flags, const std::vector<int>& kinds) {
    Json save{{"currentlabel", view}};
    for (const auto& range : flags) {
        for (const auto& flag : room::expandRange(range)) save[flag] = true;
    }
    // Kinds {14} give inv1 = [true, 1, 14, 1], where index 2 is the kind that slotNumber()
    // compares and index 3 the count that held() returns.
    for (std::size_t slot = 1; slot <= kinds.size(); ++slot) {
        save["inv" + std::to_string(slot)] = {true, slot, kinds[slot - 1], 1};
    }
    return save;
}

void chooseLanguage(Game& game, const std::string& index, const std::string& language) {
    Json player{{"tcoin", 50}, {"Begpop_var", true}, {"dummyvar24", true}, {"gift_Timer_checked", false}};
    if (!index.empty()) player.update({{"str3", index}, {"languge", language}});
    game.write("vaultmere3.conf", player.dump());
}

std::vector<std::string> slotNames(Game& game, std::size_t slots) {
    std::vector<std::string> names;
    for (std::size_t slot = 1; slot <= slots; ++slot) {
        game.move(game.touchPoint("pos" + std::to_string(slot)));
        names.push_back(game.text("name_txt"));
        // Every slot after the first is thus entered from this point and not straight from its
        // neighbour.
        game.move({600, 400});
    }
    return names;
}

}  // namespace vaultmere::test
