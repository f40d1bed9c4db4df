// views.yaml: the scenes, close-ups and inspection views, and the props in them.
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

/// `otherKeys` are those of the prop, where its only stage is written in the same row.
StagePlan readStage(const Row& row, Row::Keys otherKeys, int to, stage::Clip& clip, stage::Clip& view, Reader& reader) {
    const Row::Keys kinds = familyKeys();
    otherKeys.insert(otherKeys.end(), {"needs", "sets", "consumes", "to", "then"});
    otherKeys.insert(otherKeys.end(), kinds.begin(), kinds.end());
    row.allow(otherKeys);

    StagePlan plan;
    const auto named = row.find("to");
    plan.to = named ? named->number(1, clip.lastState()) : to;
    if (const auto needs = row.find("needs")) plan.needs = reader.condition(*needs, &view);
    if (const auto consumes = row.find("consumes")) plan.consumes = reader.item(*consumes);
    plan.then = reader.actions(row.listAt("then"), view);

    const Row details = row.oneOf(kinds);
    for (const Family& family : families) {
        if (family.key != details.key()) continue;
        if (family.setsFlag || row.find("sets")) {
            plan.sets = reader.flagToSet(row["sets"]);
            plan.passed = Condition::allOf({plan.sets});
        }
        family.read({details, reader, clip, plan});
    }
    return plan;
}

PropPlan readProp(const Row& row, stage::Clip& view, Reader& reader) {
    PropPlan prop{row["clip"].text()};
    stage::Clip& clip = Reader::part(row["clip"], view, prop.clip);
    for (const Row& state : row.entriesAt("atState")) {
        const int number = state.keyAsNumber(clip.lastState());
        const Actions& actions = prop.atState[number] = reader.actions(state.list(), view);
        for (const Action& action : actions) {
            // Playing enters state 2 at once, so this could start itself without end.
            const bool restarts = action.verb == Action::Verb::Play || action.verb == Action::Verb::Go;
            if (number <= 2 && restarts) state.fail("'play' and 'go' need a state after 2");
        }
    }

    const std::size_t propKeys = row.find("atState") ? 2 : 1;
    if (!row.find("stages") && row.entries().size() > propKeys) {
        prop.stages.push_back(readStage(row, {"clip", "atState"}, clip.lastState(), clip, view, reader));
        return prop;
    }

    row.allow({"clip", "atState", "stages"});
    const auto stages = row.listAt("stages");
    int rest = 1;
    for (const Row& next : stages) {
        const int to = &next == &stages.back() ? clip.lastState() : rest + 1;
        prop.stages.push_back(readStage(next, {}, to, clip, view, reader));
        const int reached = prop.stages.back().to;
        if (reached <= rest || reached > clip.lastState()) next.fail("the clip has no state left for this stage");
        rest = reached;
    }
    return prop;
}

/// What the art itself says: its conditions, and the pick-ups that it holds.
void readArt(const Row& row, stage::Clip& art, Reader& reader, std::set<std::string>& placed) {
    Level& level = reader.level();
    art.forEach([&](stage::Clip& clip) {
        const std::string& when = clip.definition().when;
        if (!when.empty()) level.artConditions[when] = reader.condition(row, when, &art);
        if (!clip.name().starts_with("object")) return;
        if (!level.pickUps.contains(clip.name())) row.fail("no item is given by " + clip.name());
        placed.insert(clip.name());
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
    } else {
        row.allow({"seen", "onEntry", "props"});
    }

    view.onEntry = reader.actions(row.listAt("onEntry"), art);
    for (const Action& action : view.onEntry) {
        // Two such views could pass the player back and forth for ever.
        if (action.verb == Action::Verb::Go && action.after == stage::Duration::zero()) {
            row["onEntry"].fail("a view can be left on entry only 'after' a delay");
        }
    }
    if (const auto seen = row.find("seen")) {
        view.onEntry.insert(view.onEntry.begin(), Action{Action::Verb::Set, reader.flagToSet(*seen)});
    }
    for (const Row& prop : row.listAt("props")) {
        reader.attempt([&] { view.props.push_back(readProp(prop, art, reader)); });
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
    std::set<std::string> placed;
    for (const Section& section : sections) {
        for (const Row& row : tables["views"].entriesAt(section.key)) {
            stage::Clip& art = reader.art(row, row.key());
            reader.attempt([&] { readArt(row, art, reader, placed); });
            reader.attempt([&] { readView(row, art, reader); });
        }
    }
    for (const auto& [clip, pickUp] : reader.level().pickUps) {
        if (placed.contains(clip)) continue;
        tables["items"][reader.level().items.at(pickUp.kind).id].fail("no view holds the pick-up " + clip);
    }
}

}  // namespace vaultmere::room
