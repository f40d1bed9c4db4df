// items.yaml: what the player can carry, and the pick-ups that give it.
#include <cctype>

#include "room/inventory.h"
#include "room/tables/tables.h"

namespace vaultmere::room {
namespace {

std::string capitalised(std::string word) {
    word.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    return word;
}

void readPickUps(const Row& row, int kind, Reader& reader) {
    const auto listed = row.find("pickUps");
    for (const int number : listed ? listed->numbers() : std::vector{kind}) {
        const std::string clip = "object" + std::to_string(number);
        const PickUp pickUp{kind, "obj_taken" + std::to_string(number)};
        if (!reader.level().pickUps.emplace(clip, pickUp).second) row.fail(clip + " already gives another item");
        reader.declareFlag(pickUp.flag);
    }
}

void readItem(const Row& row, Reader& reader) {
    row.allow({"kind", "name", "unlocalised", "stacks", "inspect", "pickUps"});
    const int kind = row["kind"].number(1, reader.art(row, std::string(iconSymbol)).lastState());

    Item item{row.key(), reader.text(row["name"]), capitalised(row["name"].text()), row.says("stacks")};
    if (const auto unlocalised = row.find("unlocalised")) item.unlocalised = unlocalised->text();
    if (const auto inspect = row.find("inspect")) {
        if (reader.view(*inspect).kind != ViewKind::Inspection) inspect->fail("expected an inspection view");
        item.inspection = inspect->text();
    }
    if (!reader.level().items.emplace(kind, item).second) row["kind"].fail("another item has this kind");
    readPickUps(row, kind, reader);
}

}  // namespace

void readItems(const Row& tables, Reader& reader) {
    const auto rows = tables["items"].entries();
    if (rows.size() > Inventory::itemcount) tables["items"].fail("there are more items than slots");
    for (const Row& row : rows) reader.attempt([&] { readItem(row, reader); });
}

}  // namespace vaultmere::room
