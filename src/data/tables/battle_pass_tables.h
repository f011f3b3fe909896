#pragma once
// Season pass step rows: BATTLEPASS_MISSION, BATTLEPASS_ACHIEVEMENT, BATTLEPASS_DAILY and
// BATTLEPASS_TOPSTAGE_LV1 to _LV5, one VxBattlePassData (model/battle_pass_data.h) per row, grouped by
// VxBattlePassKind in table order. The first three tables fix their kind; a top-stage row takes its kind
// from its pass name, so a top-stage table may hold rows of several kinds (an unknown name files the
// row under MAX). A kind's list exists only once it has a row.
#include <memory>
#include <vector>

#include "data/tables/battle_pass_data.h"
#include "data/kinds/battle_pass_kind.h"

// The steps of one pass kind, in table order.
using VxBattlePassList = std::vector<std::shared_ptr<VxBattlePassData>>;
