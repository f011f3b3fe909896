/*
 * Reads monster and minion rows into shared records and answers lookups on them. A static layout
 * per record type ties column names to fields; a row reader makes a new record, fills it through
 * that layout and then files it under keys taken from the filled fields. Monsters are filed twice,
 * by name and by id, while minions are filed by id alone. VxDataManager's methods of the same
 * names only forward to VxMonsterTables, which holds the tables and does the work.
 */
#include "data/tables/monster_tables.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_holdings.h"

const VxLayout<VxMonsterData>& VxMonsterData::Layout() {
    using M = VxMonsterData;
    // Built on the first call and shared by every later one. Several columns may feed one list: 45
    // entries fill 36 fields, because skills takes three columns, immunities five, intListA three
    // and intListB two. Entry order within a list matters, since skill_1 to skill_3 become
    // skills[0] to skills[2]. Immunities use the non-empty variant, so that list can be shorter
    // than five and a position in it does not tell the column.
    static const VxLayout<M> layout{
        vxcol::I32<&M::id>("id"),
        vxcol::Str<&M::name>("name"),
        vxcol::Str<&M::textA>("text_a"),
        vxcol::I32<&M::intA>("int_a"),
        vxcol::Enum<&M::element>("element"),
        vxcol::Enum<&M::race>("race"),
        vxcol::Str<&M::kindName>("kind_name"),
        vxcol::Enum<&M::rarity>("rarity"),
        vxcol::Str<&M::className>("class_name"),
        vxcol::Str<&M::actionName>("action_name"),
        vxcol::Str<&M::modelName>("model_name"),
        vxcol::Str<&M::textB>("text_b"),
        vxcol::F32<&M::modelScale>("model_scale"),
        vxcol::F32<&M::scaleFactor>("scale_factor"),
        vxcol::F32<&M::hpBarHeight>("hp_bar_height"),
        vxcol::Str<&M::baseSkill>("base_skill"),
        vxcol::TextItem<&M::skills>("skill_1"),
        vxcol::TextItem<&M::skills>("skill_2"),
        vxcol::TextItem<&M::skills>("skill_3"),
        vxcol::NonEmptyEnumItem<&M::immunities>("immunity_1"),
        vxcol::NonEmptyEnumItem<&M::immunities>("immunity_2"),
        vxcol::NonEmptyEnumItem<&M::immunities>("immunity_3"),
        vxcol::NonEmptyEnumItem<&M::immunities>("immunity_4"),
        vxcol::NonEmptyEnumItem<&M::immunities>("immunity_5"),
        vxcol::I32Item<&M::intListA>("int_a_1"),
        vxcol::I32Item<&M::intListA>("int_a_2"),
        vxcol::I32Item<&M::intListA>("int_a_3"),
        vxcol::I32Item<&M::intListB>("int_b_1"),
        vxcol::I32Item<&M::intListB>("int_b_2"),
        vxcol::F32<&M::valueC>("value_c"),
        vxcol::F32<&M::moveSpeed>("move_speed"),
        vxcol::F32<&M::attackSpeed>("attack_speed"),
        vxcol::F32<&M::valueD>("value_d"),
        vxcol::F32<&M::valueE>("value_e"),
        vxcol::F32<&M::valueF>("value_f"),
        vxcol::F32<&M::valueG>("value_g"),
        vxcol::F32<&M::valueH>("value_h"),
        vxcol::F32<&M::valueI>("value_i"),
        vxcol::F32<&M::valueJ>("value_j"),
        vxcol::F32<&M::resistPhysical>("resist_physical"),
        vxcol::F32<&M::resistFire>("resist_fire"),
        vxcol::F32<&M::resistWater>("resist_water"),
        vxcol::F32<&M::resistThunder>("resist_thunder"),
        vxcol::F32<&M::resistHoly>("resist_holy"),
        vxcol::F32<&M::resistDark>("resist_dark"),
    };
    return layout;
}

const VxLayout<VxMinionData>& VxMinionData::Layout() {
    using M = VxMinionData;
    // Unlike the monster layout, each of the 13 columns has a field of its own, so no entry
    // appends to a list.
    static const VxLayout<M> layout{
        vxcol::I32<&M::id>("id"),
        vxcol::Str<&M::name>("name"),
        vxcol::Str<&M::textA>("text_a"),
        vxcol::I32<&M::intA>("int_a"),
        vxcol::Str<&M::className>("class_name"),
        vxcol::Str<&M::actionName>("action_name"),
        vxcol::Str<&M::modelName>("model_name"),
        vxcol::Str<&M::textB>("text_b"),
        vxcol::F32<&M::modelScale>("model_scale"),
        vxcol::F32<&M::scaleFactor>("scale_factor"),
        vxcol::F32<&M::valueG>("value_g"),
        vxcol::F32<&M::attack>("attack"),
        vxcol::F32<&M::valueL>("value_l"),
    };
    return layout;
}

bool VxMonsterData::IsImmuneBuff(VxBuffEffectType kind) const {
    // A linear search over at most five entries for a row read through the layout; a monster with
    // no immunities gives false for every kind.
    return std::find(immunities.begin(), immunities.end(), kind) != immunities.end();
}

engine::Color VxMonsterData::GetRarityColor(VxMonsterRarity rarity) {
    // ColorFrom255 takes channels from 0 to 255, while the Color constructor used for BOSS takes
    // them from 0 to 1. The values match the hex codes listed for item grades: 255, 96, 52 is
    // FF6034, the LEGEND code, and 130, 95, 52 is 825F34, the ordinary one. NORMAL and MAX both
    // reach the default.
    switch (rarity) {
        case VxMonsterRarity::RARE:
            return VxUtil::ColorFrom255(255, 96, 52);
        case VxMonsterRarity::ELITE:
            return VxUtil::ColorFrom255(255, 0, 196);
        case VxMonsterRarity::BOSS:
            return engine::Color(1, 0, 0, 1);
        default:
            return VxUtil::ColorFrom255(130, 95, 52);
    }
}

// The by-name table is filed first: a repeated name fails the row before the id is filed.
void VxMonsterTables::ReadMonsterRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxMonsterData>(dm);
    // Must run before the filing below, because the name and id used as keys are still empty and 0
    // until the layout fills them.
    VxMonsterData::Layout().Read(dm, *row);
    // Passes a copy of the pointer, as the record is needed again for the id table; both tables
    // then share one record.
    VxAddRow(m_monsterDataNameTable, row->name, row, "monster name");
    VxAddRow(m_monsterDataTable, row->id, std::move(row), "monster id");
}

void VxMonsterTables::ReadMinionRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxMinionData>(dm);
    VxMinionData::Layout().Read(dm, *row);
    // Only the id is a key here, so two minions may carry the same name.
    VxAddRow(m_minionDataTable, row->id, std::move(row), "minion id");
}

const VxMonsterData* VxMonsterTables::GetMonsterData(int id) const {
    return VxFindRow(m_monsterDataTable, id);
}

const VxMonsterData* VxMonsterTables::GetMonsterDataByName(std::string_view name) const {
    // The table is keyed by std::string, so the view is copied into one for the lookup. Nothing is
    // trimmed here, whereas stored names have lost their trailing white space.
    return VxFindRow(m_monsterDataNameTable, std::string(name));
}

const VxMinionData* VxMonsterTables::GetMinionData(int id) const {
    return VxFindRow(m_minionDataTable, id);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadMonsterRow(int, int) {
    // The two int arguments are ignored; the row comes from the manager's own read position.
    m_monsterTables->ReadMonsterRow(*this);
}

void VxDataManager::ReadMinionRow(int, int) {
    m_monsterTables->ReadMinionRow(*this);
}

const VxMonsterData* VxDataManager::GetMonsterData(int id) const {
    return m_monsterTables->GetMonsterData(id);
}

const VxMonsterData* VxDataManager::GetMonsterDataByName(std::string_view name) const {
    return m_monsterTables->GetMonsterDataByName(name);
}

const VxMinionData* VxDataManager::GetMinionData(int id) const {
    return m_monsterTables->GetMinionData(id);
}
