/*
 * Ties a draw category to its hunter records, its outcome group and its draw kinds through one
 * constant table. Read and the three static lookups go through RowOf, so a category without a row
 * leaves the fields untouched in Read and yields UNKNOWN from the lookups. The two progress
 * methods work on the count that Read stored last.
 */
#include "ui/main/gamble_level_info.h"

#include "core/util/string_format.h"
#include "model/character_info.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"

namespace {

struct CategoryRow {
    VxHunterRecordKind count, level, reward;
    VxGambleGroupKind group;
    VxGambleKind ad, diamond;
};

const CategoryRow* RowOf(VxMountSlotKind category) {
    using R = VxHunterRecordKind;
    using K = VxGambleKind;
    // A row's position is the category's numeric value, 0 to 2, so the rows must keep the enum's
    // order. The bound in the return statement has to grow with the table.
    static constexpr CategoryRow kRows[] = {
        {R::SHOP_GAMBLE_WEAPON_COUNT, R::SHOP_GAMBLE_WEAPON_LEVEL, R::SHOP_GAMBLE_WEAPON_REWARD,
         VxGambleGroupKind::GAMBLE_GROUP_WEAPON, K::GAMBLE_WEAPON_AD, K::GAMBLE_WEAPON_DIAMOND},
        {R::SHOP_GAMBLE_RING_COUNT, R::SHOP_GAMBLE_RING_LEVEL, R::SHOP_GAMBLE_RING_REWARD,
         VxGambleGroupKind::GAMBLE_GROUP_RING, K::GAMBLE_RING_AD, K::GAMBLE_RING_DIAMOND},
        {R::SHOP_GAMBLE_SKILL_COUNT, R::SHOP_GAMBLE_SKILL_LEVEL, R::SHOP_GAMBLE_SKILL_REWARD,
         VxGambleGroupKind::GAMBLE_GROUP_SKILL, K::GAMBLE_SKILL_AD, K::GAMBLE_SKILL_DIAMOND},
    };
    const int i = static_cast<int>(category);
    return i >= 0 && i < 3 ? &kRows[i] : nullptr;
}

}  // namespace

void VxGambleLevelInfo::Read(VxMountSlotKind category) {
    const CategoryRow* row = RowOf(category);
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // Checked before the first write, so the three fields change together or not at all.
    if (!row || !character) return;
    m_count = character->GetRecordValue(row->count);
    m_level = character->GetRecordValue(row->level);
    m_rewardLevel = character->GetRecordValue(row->reward);
}

VxGambleGroupKind VxGambleLevelInfo::GroupOf(VxMountSlotKind category) {
    const CategoryRow* row = RowOf(category);
    return row ? row->group : VxGambleGroupKind::UNKNOWN;
}

VxGambleKind VxGambleLevelInfo::DiamondKindOf(VxMountSlotKind category) {
    const CategoryRow* row = RowOf(category);
    return row ? row->diamond : VxGambleKind::UNKNOWN;
}

VxGambleKind VxGambleLevelInfo::AdKindOf(VxMountSlotKind category) {
    const CategoryRow* row = RowOf(category);
    return row ? row->ad : VxGambleKind::UNKNOWN;
}

std::string VxGambleLevelInfo::ProgressText(std::int32_t needed) const {
    return VxStringFormat::Format("{0} / {1}", m_count, needed);
}

float VxGambleLevelInfo::Progress(std::int32_t needed) const {
    // Divides as double and narrows at the end: 30 of 120 gives 0.25. The result isn't capped, so
    // 150 of 120 gives 1.25.
    return needed > 0 ? static_cast<float>(static_cast<double>(m_count) / needed) : 1.0f;
}
