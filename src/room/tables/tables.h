// The passes over a level's tables, in the order in which they run. Each is given all the tables.
#pragma once

#include "room/tables/reader.h"

namespace vaultmere::room {

void declareViews(const Row& tables, Reader& reader);    ///< views.yaml: only the names and kinds.
void readItems(const Row& tables, Reader& reader);       ///< items.yaml
void readSettings(const Row& tables, Reader& reader);    ///< level.yaml
void readViews(const Row& tables, Reader& reader);       ///< views.yaml
void readHints(const Row& tables, Reader& reader);       ///< hints.yaml
void readMilestones(const Row& tables, Reader& reader);  ///< milestones.yaml

}  // namespace vaultmere::room
