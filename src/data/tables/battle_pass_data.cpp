/*
 * Turns a pass name into its battle pass kind by a linear search of a small fixed table, so that
 * rows whose table does not fix their kind can still be grouped.
 */
#include "data/tables/battle_pass_data.h"

#include <array>
#include <utility>

VxBattlePassKind VxBattlePassData::GetPassKindByName(std::string_view name) {
    using K = VxBattlePassKind;
    // Built once, on the first call; the views point at string literals, which live as long as the
    // program.
    static const std::array<std::pair<std::string_view, K>, 8> kNames{{
        {"일일 배틀 패스", K::BATTLE_PASS_DAILY},
        {"업적 배틀 패스", K::BATTLE_PASS_ACHIEVEMENT},
        {"도전 배틀 패스", K::BATTLE_PASS_MISSION},
        {"스테이지 달성 배틀 패스 LV1", K::BATTLE_PASS_TOP_STAGE_LV1},
        {"스테이지 달성 배틀 패스 LV2", K::BATTLE_PASS_TOP_STAGE_LV2},
        {"스테이지 달성 배틀 패스 LV3", K::BATTLE_PASS_TOP_STAGE_LV3},
        {"스테이지 달성 배틀 패스 LV4", K::BATTLE_PASS_TOP_STAGE_LV4},
        {"스테이지 달성 배틀 패스 LV5", K::BATTLE_PASS_TOP_STAGE_LV5},
    }};
    for (const auto& [text, kind] : kNames)
        if (text == name) return kind;
    return K::MAX;
}
