#pragma once
// VxDungeonLobby: what the dungeon lobbies, their cards and the result window share: the current
// character, goods counts by name, the message box refusals (with the box caption; the simple order
// popup refusal is VxShowSimpleText), and the reward grids built from cloned cells.
//
// Decisions:
// - A reward whose item row is missing still gets its cell, drawn empty: the count stays readable and
//   the grid keeps the table's order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/reader/entries.h"
#include "engine/object.h"

class VxCharacterInfo;
class VxItemData;

struct VxDungeonLobby {
    // The cell templates these windows clone.
    static constexpr std::string_view CELL_ITEM_REWARD = "gui/cell_item_reward";
    static constexpr std::string_view CELL_REWARD_ITEM = "gui/cell_reward_item";
    static constexpr std::string_view CELL_GATEWAY_INFO = "gui/cell_gateway_info";
    static constexpr std::string_view CELL_MAP_STAGE = "gui/cell_map_stage";
    static constexpr std::string_view CELL_RANK_REWARD = "gui/cell_rank_reward";
    // Every template of the dungeon lobbies, their cards and cells, the result, supply-depot, help,
    // chapter map and arcade windows ("gui/cell_arcade" is the arcade floor's own), for the content check.
    static constexpr std::array<std::string_view, 17> TEMPLATES = {"gui/root_element_dungeon",
                                                                   "gui/root_element_dungeon_info",
                                                                   "gui/root_element_info",
                                                                   "gui/root_treasure_dungeon",
                                                                   "gui/root_chicken_world",
                                                                   "gui/root_gateway",
                                                                   "gui/root_element_dungeon_result",
                                                                   "gui/root_autohunt",
                                                                   "gui/root_help",
                                                                   "gui/root_dungeon",
                                                                   "gui/root_dungeon_arcade_reward",
                                                                   CELL_ITEM_REWARD,
                                                                   CELL_REWARD_ITEM,
                                                                   CELL_GATEWAY_INFO,
                                                                   CELL_MAP_STAGE,
                                                                   CELL_RANK_REWARD,
                                                                   "gui/cell_arcade"};

    static VxCharacterInfo* Character();
    // The amount of the goods item of that name the character holds; 0 without a character.
    static double Goods(std::string_view name);
    // The icon name of the item row of that name; "" without a row.
    static std::string IconOf(std::string_view itemName);
    static const VxItemData* ItemRow(std::string_view itemName);

    // A message box (OK) with the box caption and that text.
    static void Box(int textId);
    static void Box(const std::string& text);

    // A clone of the template under the grid; none when either is missing.
    static engine::GameObject* AddCell(engine::GameObject* grid, std::string_view templatePath);
    static void Reposition(engine::GameObject* grid);
    // The grid emptied and one item reward cell per reward (row, amount, no name), in order.
    static void FillItemRewards(engine::GameObject* grid, const std::vector<VxRewardItem>& rewards);
    // Which rewards a compact icon list shows: every one, or those of an amount above 0.
    enum class RewardAmounts { ALL, ABOVE_ZERO };
    // The grid emptied and one compact reward icon per reward that `shown` lets through, in order.
    static void FillRewardIcons(engine::GameObject* grid, const std::vector<VxRewardItem>& rewards,
                                RewardAmounts shown);
};
