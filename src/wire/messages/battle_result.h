#pragma once
// VxBattleResult: the outcome of a dungeon run, the u16 of VxDungeonKey in the leave reports and their
// answers. The scenes, modes and windows use this one enumeration for the result they send.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_BATTLE_RESULTS(X) X(VICTORY, 0) X(DEFEAT, 1) X(CLEAR, 2) X(MAX, 3)
ENGINE_ENUM(VxBattleResult, std::uint16_t, VX_BATTLE_RESULTS)
