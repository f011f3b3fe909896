#pragma once
// Every resource the guardian cells name (the real content/ holds each; the charge effect is
// VxCellGuardianBattleInfo::CHARGE_FX under the effect folder) and the texts they show.
#include "ui/cells/cell_components.h"
#include "ui/cells/cell_guardian_battle_info.h"
#include "ui/cells/cell_guardian_book.h"
#include "ui/cells/cell_guardian_info.h"
#include "ui/cells/cell_guardian_item_info.h"
#include "ui/cells/dungeon_guardian_cell.h"

inline constexpr VxCellResource VX_GUARDIAN_CELL_RESOURCES[] = {
    {VxCellResource::Kind::TEMPLATE, VxCellGuardianBattleInfo::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellGuardianBook::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellGuardianInfo::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellGuardianItemInfo::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxDungeonGuardianCell::TEMPLATE},
    {VxCellResource::Kind::MATERIAL, VxCellGuardianBook::MASK_MATERIAL},
    {VxCellResource::Kind::SOUND_FX, VxCellGuardianBattleInfo::CHARGE_SOUND},
};
inline constexpr int VX_GUARDIAN_CELL_TEXTS[] = {VxDungeonGuardianCell::TEXT_NO_ENTRY_TICKET};
