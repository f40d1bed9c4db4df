// views.yaml: the scenes, close-ups and inspection views, and the props in them.
#include <fmt/format.h>

#include <array>

#include "room/families.h"
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

struct Section {
    std::string_view key;
    ViewKind kind;
};

constexpr std::array<Section, 3> sections{{
    {"scenes", ViewKind::Scene},
    {"closeUps", ViewKind::CloseUp},
    {"inspections", ViewKind::Inspection},
}};

Row::Keys familyKeys() {
    Row::Keys keys;
    for (const Family& family : families) keys.push_back(family.key);
    return keys;
}

constexpr int longestPause = 10000;

/// A view's art, in which a row's clips are looked up, and its kind.
struct ArtOf {
    stage::Clip& art;
    ViewKind kind;
};

/// The words that a stage of any family says beside the family's key. A family's own row never holds them, so that
/// each is said one way.
constexpr std::array<std::string_view, 9> stageWords{"needs",  "sets", "consumes", "to",   "then",
                                                     "within", "stem", "pause",    "input"};

void refuseStageWords(const Row& details) {
    if (!details.isMap()) return;
    for (const std::string_view word : stageWords) {
        if (const auto said = details.find(word)) {
            said->fail(fmt::format("'{}' belongs to the stage, beside '{}', not inside it", word, details.key()));
        }
    }
}

/// Refuses what the stage says beside the family's key that the family has no use for.
void checkStageWords(const Row& row, StepPlan& plan, const Row& details) {
    const std::string& family = details.key();
    if (const auto needs = row.find("needs"); needs && !plan.takesNeeds) {
        needs->fail(fmt::format("a '{}' stage does not wait for what it needs", family));
    }
    if (const auto within = row.find("within"); within && !plan.takesParts) {
        within->fail(fmt::format("a '{}' stage has no parts", family));
    }
    if (const auto stem = row.find("stem"); stem && !plan.takesStem) {
        stem->fail(fmt::format("a '{}' stage {}", family, plan.takesParts ? "names its parts itself" : "has no parts"));
    }
    for (const std::string_view word : {"consumes", "then", "pause", "input"}) {
        const auto said = row.find(word);
        if (said && plan.neverPassed)
            said->fail(fmt::format("a '{}' stage is never passed: '{}' does nothing", family, word));
    }
}

/// The pause and the input, which every family that opens has a way of its own with, unless the stage says otherwise.
void readOpening(const Row& row, StepPlan& plan) {
    if (const auto pause = row.find("pause")) plan.pause = stage::Duration(pause->number(0, longestPause));
    if (const auto input = row.find("input")) {
        if (input->text() != "on" && input->text() != "off") input->fail("the room's input stays 'on' or is 'off'");
        plan.holdsInput = input->text() == "off";
    }
}

/// Refuses an action with this verb that runs at once and always, where the table has a word of its own for it.
void refusePlain(const std::vector<Row>& actions, std::string_view verb, const std::string& message) {
    for (const Row& action : actions) {
        if (!action.isMap() || action.find("when") || action.find("after")) continue;
        if (const auto said = action.find(verb)) said->fail(message);
    }
}

/// `otherKeys` are those of the prop, where its only stage is written in the same row. The stage comes up in the
/// state `rest`, and its parts are looked for as the clip shows them then.
StepPlan readStage(const Row& row, Row::Keys otherKeys, int to, int rest, stage::Clip& clip, const ArtOf& view,
                   Reader& reader) {
    const Row::Keys kinds = familyKeys();
    otherKeys.insert(otherKeys.end(), stageWords.begin(), stageWords.end());
    otherKeys.insert(otherKeys.end(), kinds.begin(), kinds.end());
    row.allow(otherKeys);

    StepPlan plan;
    const auto named = row.find("to");
    plan.to = named ? named->number(1, clip.lastState()) : to;
    if (const auto needs = row.find("needs")) plan.needs = reader.condition(*needs, &view.art);
    for (const Row& item : row.listAt("consumes")) plan.consumes.push_back(reader.item(item));
    refusePlain(row.listAt("then"), "remove", "the item that the pass uses up is the stage's 'consumes'");
    plan.then = reader.actions(row.listAt("then"), &view.art, view.kind);
    if (const auto stem = row.find("stem")) plan.stem = stem->text();

    clip.jumpTo(rest);
    stage::Clip* parts = &clip;
    if (const auto within = row.find("within")) {
        plan.within = within->text();
        parts = &Reader::part(*within, clip, plan.within);
    }

    const Row details = row.oneOf(kinds);
    refuseStageWords(details);
    for (const Family& family : families) {
        if (family.key != details.key()) continue;
        if (family.setsFlag || row.find("sets")) {
            plan.sets = reader.flagToSet(row["sets"]);
            plan.passed = Condition::allOf({plan.sets});
        }
        family.read({details, reader, *parts, plan});
    }
    checkStageWords(row, plan, details);
    readOpening(row, plan);
    return plan;
}

/// atState and inState: actions as the clip plays into a state, and for inState also as a visit restores it there.
void readStateActions(const Row& row, stage::Clip& clip, const ArtOf& view, Reader& reader, PropPlan& prop) {
    for (const std::string_view key : {"atState", "inState"}) {
        std::map<int, Actions>& table = key == "atState" ? prop.atState : prop.inState;
        for (const Row& state : row.entriesAt(key)) {
            const int number = state.keyAsNumber(clip.lastState());
            if (key == "inState" && prop.atState.contains(number))
                state.fail("the state has actions 'atState' already");
            const Actions& actions = table[number] = reader.actions(state.list(), &view.art, view.kind);
            for (const Action& action : actions) {
                // Playing enters state 2 at once, so this could start itself without end.
                const bool restarts = action.verb == Action::Verb::Play || action.verb == Action::Verb::Go;
                if (number <= 2 && restarts) state.fail("'play' and 'go' need a state after 2");
                // A restored state is found as the view is entered.
                const bool leaves = action.verb == Action::Verb::Go && action.after == stage::Duration::zero();
                if (key == "inState" && leaves) state.fail("a restored state can leave its view only 'after' a delay");
            }
        }
    }
}

PropPlan readProp(const Row& row, const ArtOf& view, Reader& reader) {
    PropPlan prop{row["clip"].text()};
    stage::Clip& clip = Reader::part(row["clip"], view.art, prop.clip);
    readStateActions(row, clip, view, reader, prop);
    // The stages look for their parts in other states; the art is shared with the rows that follow.
    const struct AtRest {
        stage::Clip& clip;
        ~AtRest() { clip.jumpTo(1); }
    } atRest{clip};

    const std::size_t propKeys = 1 + (row.find("atState") ? 1 : 0) + (row.find("inState") ? 1 : 0);
    if (!row.find("stages") && row.entries().size() > propKeys) {
        prop.steps.push_back(readStage(row, {"clip", "atState", "inState"}, clip.lastState(), 1, clip, view, reader));
        return prop;
    }

    row.allow({"clip", "atState", "inState", "stages"});
    const auto stages = row.listAt("stages");
    if (stages.empty() && propKeys == 1) row.fail("a prop needs stages, or actions at its states");
    if (stages.size() == 1) row["stages"].fail("a prop of one stage says it in its own row, without 'stages'");
    int rest = 1;
    for (const Row& next : stages) {
        if (!prop.steps.empty() && prop.steps.back().neverPassed) {
            next.fail("the stage before it is never passed, so this one never comes up");
        }
        if (!prop.steps.empty() && prop.steps.back().replaysFor != 0) {
            next.fail("the stage before it replays its opening for a spare unit, so it must be the last");
        }
        const int to = &next == &stages.back() ? clip.lastState() : rest + 1;
        prop.steps.push_back(readStage(next, {}, to, rest, clip, view, reader));
        const int reached = prop.steps.back().to;
        if (reached <= rest || reached > clip.lastState()) next.fail("the clip has no state left for this stage");
        rest = reached;
    }
    return prop;
}

/// What the art itself says: its conditions, the pick-ups that it holds, and the hotspots.
struct Placed {
    std::set<std::string> pickUps;
    std::set<std::string> hotspots;
};

void readArt(const Row& row, stage::Clip& art, Reader& reader, Placed& placed) {
    Level& level = reader.level();
    art.forEach([&](stage::Clip& clip) {
        const std::string& when = clip.definition().when;
        if (!when.empty()) level.artConditions[when] = reader.condition(row, when, &art);
        if (&clip != &art && level.views.contains(clip.name())) placed.hotspots.insert(clip.name());
        if (const auto* pickUp = level.pickUpOf(clip)) {
            placed.pickUps.insert(pickUp->first);
        } else if (clip.name().starts_with("object")) {
            row.fail("no item is given by " + clip.name());
        }
    });
}

void readView(const Row& row, stage::Clip& art, Reader& reader) {
    ViewPlan& view = reader.view(row, row.key());
    if (view.kind == ViewKind::CloseUp) {
        row.allow({"parent", "done", "seen", "onEntry", "props"});
        const ViewPlan& parent = reader.view(row["parent"]);
        if (parent.kind == ViewKind::Inspection) row["parent"].fail("expected a scene or a close-up");
        view.parent = parent.name;
        if (const auto done = row.find("done")) view.done = reader.condition(*done);
    } else if (view.kind == ViewKind::Inspection) {
        row.allow({"seen", "onEntry", "onClose", "props"});
        view.onClose = reader.actions(row.listAt("onClose"), &art, view.kind);
        for (const Action& action : view.onClose) {
            if (action.verb == Action::Verb::Go)
                row["onClose"].fail("the close button goes back where the view was opened");
        }
    } else {
        row.allow({"seen", "onEntry", "props"});
    }

    refusePlain(row.listAt("onEntry"), "set", "a flag set on entry is the view's 'seen'");
    view.onEntry = reader.actions(row.listAt("onEntry"), &art, view.kind);
    for (const Action& action : view.onEntry) {
        // Two such views could pass the player back and forth for ever.
        if (action.verb == Action::Verb::Go && action.after == stage::Duration::zero()) {
            row["onEntry"].fail("a view can be left on entry only 'after' a delay");
        }
    }
    if (const auto seen = row.find("seen")) {
        for (const std::string& flag : reader.flagsToSet(*seen)) view.seen.push_back(Action{Action::Verb::Set, flag});
    }
    for (const Row& prop : row.listAt("props")) {
        reader.attempt([&] { view.props.push_back(readProp(prop, {art, view.kind}, reader)); });
    }
}

}  // namespace

void declareViews(const Row& tables, Reader& reader) {
    tables["views"].allow({sections[0].key, sections[1].key, sections[2].key});
    for (const Section& section : sections) {
        for (const Row& row : tables["views"].entriesAt(section.key)) {
            reader.attempt([&] {
                reader.art(row, row.key());
                const bool fresh = reader.level().views.emplace(row.key(), ViewPlan{row.key(), section.kind}).second;
                if (!fresh) row.fail("another view has this name");
            });
        }
    }
}

void readViews(const Row& tables, Reader& reader) {
    Placed placed;
    for (const Section& section : sections) {
        for (const Row& row : tables["views"].entriesAt(section.key)) {
            stage::Clip& art = reader.art(row, row.key());
            reader.attempt([&] { readArt(row, art, reader, placed); });
            reader.attempt([&] { readView(row, art, reader); });
        }
    }
    // A close-up's `done` hides its hotspot, so it means nothing without one.
    for (const Row& row : tables["views"].entriesAt("closeUps")) {
        const auto done = row.find("done");
        if (done && !placed.hotspots.contains(row.key())) {
            reader.attempt([&] { done->fail("no view has a hotspot '" + row.key() + "' to hide"); });
        }
    }
    for (const auto& [clip, pickUp] : reader.level().pickUps) {
        if (placed.pickUps.contains(clip)) continue;
        tables["items"][reader.level().items.at(pickUp.kind).id].fail("no view holds the pick-up " + clip);
    }
}

}  // namespace vaultmere::room
