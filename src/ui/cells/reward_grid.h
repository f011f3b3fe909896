#pragma once
// VxRewardGrid: the grid fills the competition windows share: a cell template cloned under a grid, the
// gained items of an answer as item reward cells, and a rank reward table as rank reward cells; each
// fill empties the grid first and lays it out again after.
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/table_forward.h"
#include "engine/object.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/arena_result_cell.h"
#include "ui/cells/cell_arena_hunter_info.h"
#include "ui/cells/cell_components.h"
#include "ui/cells/cell_rank_reward.h"
#include "ui/cells/cell_recommend.h"
#include "ui/cells/cell_recommend_quest.h"
#include "ui/cells/cell_recommend_request.h"
#include "wire/messages/records.h"

// The sound and the general texts the competition windows use.
inline constexpr std::string_view VX_CONTEST_PAGE_SOUND = "ui_popup_1";
inline constexpr int VX_CONTEST_TEXT_REWARD_HELD = 44;
inline constexpr int VX_CONTEST_TEXT_NO_TICKET = 292;
inline constexpr int VX_CONTEST_TEXT_WORLD_BOSS_REWARDS = 290;
inline constexpr int VX_CONTEST_TEXT_SEASON_END = 402;
inline constexpr int VX_CONTEST_TEXT_DAYS_HOURS_MINUTES = 403;
inline constexpr int VX_CONTEST_TEXT_OVERALL = 272;
inline constexpr int VX_CONTEST_TEXT_WEEKLY_SCORE = 285;
inline constexpr int VX_CONTEST_TEXT_WEEKLY_REWARDS = 286;

struct VxRewardGrid {
    // A clone of the template attached under the grid, or null (logged).
    static engine::GameObject* CloneUnder(engine::GameObject* grid, std::string_view name);
    static void Relayout(engine::GameObject* grid);
    // One item reward cell per entry: the item row of its code (an unknown code shows empty), its amount.
    static void FillGainedItems(engine::GameObject* grid, const std::vector<VxGainedItemInfo>& items);
    // One small item cell per entry (level 0, the item row of its code, its amount); an unknown code
    // leaves its cell empty.
    static void FillSmallItems(engine::GameObject* grid, const std::vector<VxGainedItemInfo>& items);
    // One ranking line cell per entry of a ranking list, in order, without large numbers (none when the
    // list is absent).
    static void FillRanking(engine::GameObject* grid,
                            const std::vector<std::shared_ptr<VxRankEntryInfo>>* list);
    // One rank reward cell per row, in table order.
    static void FillRankRewards(engine::GameObject* grid, const VxRankRewardList& rows);
};

// Every resource the competition cells and windows name (the real content/ holds each), and the general
// texts they format.
inline constexpr VxCellResource VX_CONTEST_RESOURCES[] = {
    {VxCellResource::Kind::TEMPLATE, VxArenaRankCell::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxArenaResultCell::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellArenaHunterInfo::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellRankReward::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellRecommend::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellRecommendQuest::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellRecommendRequest::TEMPLATE},
    {VxCellResource::Kind::SOUND_FX, VX_CONTEST_PAGE_SOUND},
};
inline constexpr int VX_CONTEST_TEXTS[] = {
    VxCellRankReward::TEXT_SINGLE, VxCellRankReward::TEXT_OPEN,        VxCellRankReward::TEXT_RANGE,
    VX_CONTEST_TEXT_REWARD_HELD,   VX_CONTEST_TEXT_NO_TICKET,          VX_CONTEST_TEXT_WORLD_BOSS_REWARDS,
    VX_CONTEST_TEXT_SEASON_END,    VX_CONTEST_TEXT_DAYS_HOURS_MINUTES, VX_CONTEST_TEXT_OVERALL,
    VX_CONTEST_TEXT_WEEKLY_SCORE,  VX_CONTEST_TEXT_WEEKLY_REWARDS,
};
