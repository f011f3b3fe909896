#pragma once
// VxDungeonFlow: the fixed parts of the dungeon flow answers: the scene of each dungeon kind, where a
// content's run id is kept, the stage mode's step after a leave, and the texts and constants of the
// answers.
#include <cstdint>
#include <optional>

#include "core/base/scene.h"
#include "model/element_dungeon_info.h"
#include "modes/game_mode.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"

struct VxDungeonFlow {
    // A STAGE leave with VICTORY at this stage opens the review window.
    static constexpr std::uint64_t REVIEW_STAGE = 40;
    static constexpr const char* REWARD_CHIME = "sfx_chimes_magic_bell_ding_1";

    // The enter refusals written in the client.
    static constexpr const char* TEXT_BANNED = "해당 던전은 현재 이용이 불가능합니다.";
    static constexpr const char* TEXT_ARENA_TICKET = "결투장 입장 티켓이 부족합니다.";
    static constexpr const char* TEXT_ARENA_SETTLING = "결투장 정산중입니다.\n금일 자정에 완료됩니다.";
    static constexpr const char* TEXT_FLASH_SETTLING = "벽력일섬 정산중입니다.\n금일 자정에 완료됩니다.";
    // The quick-clear refusals written in the client.
    static constexpr const char* TEXT_NO_STAMINA = "스테미나가 부족합니다.";
    static constexpr const char* TEXT_BAG_FULL = "가방이 가득찼습니다.";

    // The scene an enter answer of the kind changes to; none for kinds without a scene of their own.
    static std::optional<VxSceneType> SceneOf(VxDungeonType kind);

    // The run id of an enter answer into the content's field (the i32 ids keep their low 32 bits).
    static void StoreContentId(VxElementDungeonInfo& state, VxDungeonType kind, std::uint64_t id);

    // What a STAGE leave does to the stage mode and the clear counter.
    struct StageLeave {
        VxGameModeState next;
        bool addClear;  // else the counter goes back to 0
    };
    static StageLeave StageLeaveOf(VxBattleResult result);
};
