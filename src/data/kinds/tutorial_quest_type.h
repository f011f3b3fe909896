#pragma once
// VxTutorialQuestType: the kinds of tutorial quest. Each member other than NONE and MAX names a handler
// of the tutorial system, the TUTORIAL table names quest types by member name, and the member name keys
// the quest's text; so the names are written letter for letter as the data spells them
// (T_ITEM_COMBINATIION_*, T_CHALLEGE_TOWER_ENTER).
#include <cstdint>

#include "engine/enum_names.h"

// clang-format off
#define VX_TUTORIAL_QUEST_TYPES(X)                                                                        \
    X(NONE, 0) X(T_HUNTER_LEVEL) X(T_HUNTER_SLOT_SKILL) X(T_ABILITY_PASSIVE_ATTACK) X(T_ABILITY_PASSIVE_HP)  \
    X(T_ABILITY_PASSIVE_CRITICAL) X(T_ABILITY_PASSIVE_CRITICAL_DMG) X(T_ABILITY_PASSIVE_ST_LEVEL_UP)        \
    X(T_BUFF_COUNT) X(T_DUNGEON_STAGE_VICTORY) X(T_DUNGEON_GATEWAY_VICTORY)                                 \
    X(T_DUNGEON_ELEMENT_FIRE_VICTORY) X(T_DUNGEON_ELEMENT_WATER_VICTORY)                                    \
    X(T_DUNGEON_ELEMENT_THUNDER_VICTORY) X(T_DUNGEON_ELEMENT_HOLY_VICTORY)                                  \
    X(T_DUNGEON_ELEMENT_DARK_VICTORY) X(T_DUNGEON_ELEMENT_VICTORY) X(T_DUNGEON_TREASURE_ENTER)              \
    X(T_DUNGEON_WORLD_BOSS_KNOCK) X(T_GAMBLE_WEAPON) X(T_GAMBLE_RING) X(T_GAMBLE_HOLY) X(T_GAMBLE_SKILL)     \
    X(T_ITEM_COMBINATIION_WEAPON) X(T_ITEM_COMBINATIION_RING) X(T_ITEM_COMBINATIION_SKILL)                  \
    X(T_ITEM_MOUNT_WEAPON) X(T_ITEM_MOUNT_RING) X(T_ITEM_MOUNT_SKILL) X(T_ITEM_ENCHANT_WEAPON)              \
    X(T_ITEM_ENCHANT_RING) X(T_ITEM_ENCHANT_SKILL) X(T_ITEM_TRANCEND_WEAPON) X(T_ITEM_TRANCEND_RING)        \
    X(T_ITEM_TRANCEND_SKILL) X(T_ITEM_OPTION_GENERATE_WEAPON) X(T_ITEM_OPTION_GENERATE_RING)                \
    X(T_ACHIEVEMENT_REWARD) X(T_REVIEW) X(T_ENTER_HUNTING_GROUND) X(T_DAY_PRESENT) X(T_BUY_AD_SHOP)         \
    X(T_CHALLEGE_TOWER_ENTER) X(T_ARENA_ENTER) X(T_FLASH_ENTER) X(T_ARCADE_ENTER) X(MAX)
// clang-format on
ENGINE_ENUM(VxTutorialQuestType, std::int32_t, VX_TUTORIAL_QUEST_TYPES)
