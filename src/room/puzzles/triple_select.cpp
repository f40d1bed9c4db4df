// A bank of switches a1, a2, ... pressed three at a time; each right three turns an indicator s1, s2, ... to its
// value. A switch shows pressed at once, and a moment after the third every switch springs up again.
//
//     tripleSelect: {switches: 9, triples: [{switches: [1, 4, 8], indicator: 1, value: 4}, ..]}
#include "room/puzzles/triple_select.h"

#include <fmt/format.h>

#include <set>

#include "room/families.h"

namespace vaultmere::room {
namespace {

// Turns a bank's row into a plan with two users: a skin that plays the bank and a solver that
// lists the presses still needed. readTripleSelect() checks the row and asks for the parts while
// it fills a Bank, which both then use. In play, each press goes through the rules that the skin
// holds, and the indicators are redrawn from them. The solver never sees those rules: it judges
// progress by the states of the clips, so these must keep showing what the rules hold.
constexpr stage::Duration switchesStayDown{100};
constexpr int switchUp = 1;
constexpr int switchDown = 2;
constexpr const char* switchStem = "a";
constexpr const char* indicatorStem = "s";

struct Bank {
    int switches = 0;
    int indicators = 0;
    std::vector<TripleSelect::Triple> triples;
};

class TripleSelectSkin : public Skin {
public:
    TripleSelectSkin(Prop& prop, const Bank& bank)
        : Skin(prop),
          switches_(prop.parts(switchStem, static_cast<std::size_t>(bank.switches))),
          indicators_(prop.parts(indicatorStem, static_cast<std::size_t>(bank.indicators))),
          rules_(bank.triples, bank.indicators) {
        for (stage::Clip* each : switches_) each->jumpTo(switchUp);
        // The rules start every indicator at 1, so the clips must begin there as well.
        for (stage::Clip* each : indicators_) each->jumpTo(1);
    }

    // The switches answer as the finger comes down.
    void arm() override {
        for (std::size_t i = 0; i < switches_.size(); ++i) {
            prop_.touches().onPress(*switches_[i], [this, i] { press(i); });
        }
    }

private:
    void press(std::size_t pressed) {
        switches_[pressed]->goTo(switchDown);
        // Clips are indexed from 0, the rules count from 1. While the prop is not ready, a first
        // press ends its attempt at once, so the switch only dips and springs up.
        const auto result = rules_.press(static_cast<int>(pressed) + 1, prop_.ready());
        // Triples may share their switches, so one attempt can set several indicators.
        for (std::size_t i = 0; i < indicators_.size(); ++i) {
            indicators_[i]->jumpTo(rules_.indicator(static_cast<int>(i) + 1));
        }
        // This returns before the timer is set, so the switches of the solving attempt are not
        // sent up here.
        if (result == TripleSelect::Result::Solved) return prop_.pass();
        if (result != TripleSelect::Result::Ended) return;
        prop_.visit().after(switchesStayDown, [this] {
            for (stage::Clip* each : switches_) each->goTo(switchUp);
        });
    }

    std::vector<stage::Clip*> switches_;
    std::vector<stage::Clip*> indicators_;
    TripleSelect rules_;
};

/// An attempt that the bank shows half made is finished first; then each triple whose indicator is not yet at its
/// value is entered.
std::vector<Move> enterTriples(const Bank& bank, const std::string& prefix, stage::Clip& prop) {
    const stage::Duration springBack = switchesStayDown + stage::Duration(50);
    const auto switchName = [&](int number) { return prefix + numbered(switchStem, static_cast<std::size_t>(number)); };
    std::vector<Move> moves;
    int down = 0;
    for (int number = 1; number <= bank.switches; ++number) {
        down += prop.at(switchName(number)).state() == switchDown ? 1 : 0;
    }
    // One switch down takes two more presses, two take one, and 0 or 3 take none.
    for (int press = down % 3; press != 0 && press < 3; ++press) {
        moves.push_back({switchName(1), {}, press == 2 ? springBack : stage::Duration(150)});
    }
    for (const TripleSelect::Triple& triple : bank.triples) {
        const std::string indicator = prefix + numbered(indicatorStem, static_cast<std::size_t>(triple.indicator));
        if (prop.at(indicator).state() == triple.value) continue;
        for (const int each : triple.switches) moves.push_back({switchName(each)});
        // The timer raises every switch, so the next triple waits 150 ms, beyond the 100 ms that
        // these stay down.
        moves.back().wait = springBack;
    }
    return moves;
}

}  // namespace

void readTripleSelect(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"switches", "triples"});
    source.takesNeeds();
    Bank bank;
    bank.switches = row["switches"].number(3, Row::largestNumber);
    std::set<int> shown;
    for (const Row& entry : row.listAt("triples")) {
        entry.allow({"switches", "indicator", "value"});
        const std::vector<int> switches = entry["switches"].numbers(bank.switches);
        if (switches.size() != 3 || std::set<int>(switches.begin(), switches.end()).size() != 3) {
            entry["switches"].fail("a triple is three different switches");
        }
        TripleSelect::Triple triple{{switches[0], switches[1], switches[2]}, entry["indicator"].number(), 0};
        // The bank is solved when all triples hold at once, which two values for one indicator
        // would rule out.
        if (!shown.insert(triple.indicator).second) entry["indicator"].fail("two triples set this indicator");
        // Indicators start at 1, so a value of 1 would be met before any press.
        triple.value = entry["value"].number(2, Row::largestNumber);
        source.part(numbered(indicatorStem, static_cast<std::size_t>(triple.indicator)), triple.value);
        // The highest number, not a count: triples for 1 and 4 give four indicators, and 2 and 3
        // stay at 1.
        bank.indicators = std::max(bank.indicators, triple.indicator);
        bank.triples.push_back(triple);
    }
    // With no triples, solved() is true, and the first attempt ended while ready would open the
    // bank.
    if (bank.triples.empty()) row["triples"].fail("expected at least one triple");
    for (int number = 1; number <= bank.switches; ++number) {
        source.part(numbered(switchStem, static_cast<std::size_t>(number)), switchDown);
    }
    for (int number = 1; number <= bank.indicators; ++number) {
        source.part(numbered(indicatorStem, static_cast<std::size_t>(number)));
    }
    source.plan.holdsInput = true;
    const std::string prefix = source.plan.within.empty() ? "" : source.plan.within + "/";
    source.plan.solve = [bank, prefix](stage::Clip& prop) { return enterTriples(bank, prefix, prop); };
    source.skin<TripleSelectSkin>(bank);
}

}  // namespace vaultmere::room
