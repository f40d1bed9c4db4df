// items.yaml: what the player can carry, and the pick-ups that give it.
#include <cctype>

#include "room/inventory.h"
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

// The word must not be empty, as front() needs a character. The cast to unsigned char is there
// because toupper() is undefined for negative values.
std::string capitalised(std::string word) {
    word.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    return word;
}

// A clip gives one item only, whichever item's row names it first. Declaring the flag lets
// conditions elsewhere ask about it.
void addPickUp(const Row& row, const std::string& clip, const PickUp& pickUp, Reader& reader) {
    if (!reader.level().pickUps.emplace(clip, pickUp).second) row.fail(clip + " already gives another item");
    reader.declareFlag(pickUp.flag);
}

/// A pick-up of any name, such as a clip that a holder hands over: {clip: mc1, flag: obj_taken3}.
void readNamedPickUp(const Row& row, int kind, bool recounts, Reader& reader) {
    row.allow({"clip", "flag", "recounts"});
    const std::string clip = row["clip"].text();
    // Names that begin with "object" belong to the numbered pick-ups of readPickUps(). View names
    // are refused as well, so the views must have been read before the items.
    const bool reserved = clip.starts_with("object") || clip == "backbtn" || clip == "closeBtn1" || clip == "mc";
    if (reserved || reader.level().views.contains(clip)) {
        row["clip"].fail("the room gives this name a meaning of its own");
    }
    addPickUp(row, clip, {kind, reader.flagToSet(row["flag"]), row.says("recounts", recounts)}, reader);
}

// The item's own `recounts`, true if left out, is the default for its pick-ups, and a named
// pick-up may override it.
void readPickUps(const Row& row, int kind, Reader& reader) {
    const bool recounts = row.says("recounts", true);
    const auto listed = row.find("pickUps");
    for (const Row& entry : listed ? listed->list() : std::vector<Row>{}) {
        if (entry.isMap()) {
            readNamedPickUp(entry, kind, recounts, reader);
            continue;
        }
        // The number names the clip and the flag, not the item: 7 listed under an item of kind 4
        // makes object7 and obj_taken7, which give kind 4.
        for (const int number : entry.numbers()) {
            addPickUp(entry, "object" + std::to_string(number), {kind, "obj_taken" + std::to_string(number), recounts},
                      reader);
        }
    }
    // Without a list the kind serves as the number, so kind 4 gets object4. An empty list is
    // different: the item then has no pick-up at all.
    if (!listed) {
        addPickUp(row, "object" + std::to_string(kind), {kind, "obj_taken" + std::to_string(kind), recounts}, reader);
    }
}

void readItem(const Row& row, Reader& reader) {
    row.allow({"kind", "name", "unlocalised", "stacks", "inspect", "pickUps", "recounts"});
    // A kind may go no higher than the last state of the icon art.
    const int kind = row["kind"].number(1, reader.art(row, std::string(iconSymbol)).lastState());

    Item item{row.key()};
    item.stacks = row.says("stacks");
    if (const auto name = row.find("name")) {
        item.name = reader.text(*name);
        // The name's own text serves as a stand-by, so "key" gives "Key", until an explicit
        // `unlocalised` below replaces it.
        item.unlocalised = capitalised(name->text());
    } else if (!row.find("unlocalised")) {
        row.fail("an item needs a 'name', or at least an 'unlocalised' one");
    }
    item.named = row.find("name").has_value();
    if (const auto unlocalised = row.find("unlocalised")) item.unlocalised = unlocalised->text();
    if (const auto inspect = row.find("inspect")) {
        if (reader.view(*inspect).kind != ViewKind::Inspection) inspect->fail("expected an inspection view");
        item.inspection = inspect->text();
    }
    // The item goes in before its pick-ups are read, so a kind used twice fails without adding any
    // pick-up.
    if (!reader.level().items.emplace(kind, item).second) row["kind"].fail("another item has this kind");
    readPickUps(row, kind, reader);
}

}  // namespace

void readItems(const Row& tables, Reader& reader) {
    const auto rows = tables["items"].entries();
    // Checked before any row is read, so a table that is too long fails as a whole.
    if (rows.size() > Inventory::itemcount) tables["items"].fail("there are more items than slots");
    for (const Row& row : rows) reader.attempt([&] { readItem(row, reader); });
}

}  // namespace vaultmere::room
