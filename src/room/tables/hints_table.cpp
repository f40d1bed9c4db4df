// hints.yaml: a ladder for each view, the runs of steps that ladders share, and what the scene glows lie on.
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

class LadderReader {
public:
    LadderReader(const Row& table, Reader& reader) : table_(table), reader_(reader) {
        for (const Row& scene : table.entriesAt("glows")) {
            if (reader.view(scene, scene.key()).kind != ViewKind::Scene) scene.fail("glows lie in scenes");
            for (const Row& row : scene.entries()) {
                Reader::part(row, reader.art(scene, scene.key()), row.key());
                const Hint glow{Hint::Kind::Glow, row.number(), row.key(), scene.key()};
                if (!glows_.emplace(row.key(), glow).second) row.fail("another scene has a glow of this name");
            }
        }
    }

    void read(const Row& rows) {
        ViewPlan& view = reader_.view(rows, rows.key());
        for (const Row& row : rows.list()) {
            reader_.attempt([&] {
                for (const Row& spliced : splice(row)) view.ladder.push_back(step(spliced, view));
            });
        }
    }

private:
    std::vector<Row> splice(const Row& row) const {
        if (!row.isMap() || !row.find("include")) return {row};
        row.allow({"include"});
        const auto run = table_["runs"].find(row["include"].text());
        if (!run) row.fail("unknown run '" + row["include"].text() + "'");
        return run->list();
    }

    HintStep step(const Row& row, const ViewPlan& view) {
        if (!row.isMap()) {
            if (row.text() != "back") row.fail("expected a step, or 'back'");
            if (view.kind != ViewKind::CloseUp) row.fail("only a close-up has a back button");
            return {};
        }
        row.allow({"when", "item", "glow", "hand", "number", "picture", "goFirst"});
        HintStep step;
        if (const auto when = row.find("when")) step.when = reader_.condition(*when, &reader_.art(row, view.name));
        if (const auto first = row.find("goFirst")) {
            if (reader_.view(*first).kind == ViewKind::Inspection) first->fail("expected a scene or a close-up");
            step.goFirst = first->text();
        }
        step.hint = hint(row, reader_.art(row, step.goFirst.empty() ? view.name : step.goFirst));
        return step;
    }

    Hint hint(const Row& row, stage::Clip& art) {
        const Row what = row.oneOf({"item", "glow", "hand", "picture"});
        if (what.key() == "item") return {Hint::Kind::Item, reader_.item(what), what.text()};
        if (what.key() == "hand") {
            Reader::part(what, art, what.text());
            return {Hint::Kind::Hand, row["number"].number(), what.text()};
        }
        if (what.key() == "picture") {
            const std::string symbol = "hint" + std::to_string(what.number());
            reader_.art(what, symbol);
            return {Hint::Kind::Picture, what.number(), symbol};
        }
        const auto glow = glows_.find(what.text());
        if (glow == glows_.end()) what.fail("'" + what.text() + "' is not listed under 'glows'");
        return glow->second;
    }

    Row table_;
    Reader& reader_;
    std::map<std::string, Hint> glows_;
};

}  // namespace

void readHints(const Row& tables, Reader& reader) {
    const Row table = tables["hints"];
    table.allow({"glows", "runs", "ladders"});
    LadderReader ladders(table, reader);
    for (const Row& rows : table["ladders"].entries()) reader.attempt([&] { ladders.read(rows); });
}

}  // namespace vaultmere::room
