#pragma once
// VxToolActionScene: a development scene for looking at monster actions and effects: the hunting scene
// on the TOOL_ACTION mode (with the stage camera), which keeps the last scene's hit history and monster
// pool, restores no cool times, and collects the monster rows of a fixed id range; on request it places
// one monster after the other five units in front of the player's hunter, optionally under automatic
// control. Not one of the scene table's scenes: a development set-up hosts it. Exists in development
// builds only.
//
// Decisions:
// - The scene is a variant of the main hunting scene, so it shares its entry, exit and ticks; its
//   window set-up is the main scene's CoCreateStageWindows (the scene has no CoInitWindows of its own).
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <vector>

#include "app/scenes/master_scene.h"

struct VxMonsterData;

class VxToolActionScene : public VxMasterScene {
    ENGINE_COMPONENT(VxToolActionScene, VxMasterScene)

public:
    static constexpr float SPAWN_DISTANCE = 5.0f;
    static constexpr std::int32_t MONSTER_TEAM = 2;

    // Every UNIT_MONSTER row from m_firstMonsterId to m_lastMonsterId, in the table's order.
    void CollectMonsters();
    // The monster under the cursor in front of the hunter (under automatic control when asked); the
    // cursor then moves on, wrapping.
    void SpawnNextMonster(bool automatic);

    std::int32_t m_firstMonsterId = 2101;
    std::int32_t m_lastMonsterId = 2106;
    std::vector<const VxMonsterData*> m_monsters;
    std::int32_t m_cursor = 0;

protected:
    VxGameModeType PlayMode() const override { return VxGameModeType::TOOL_ACTION; }
    VxGameModeType CameraMode() const override { return VxGameModeType::STAGE; }
    bool KeepsHitHistory() const override { return true; }
    void RestoreCoolTimes() override {}
    void SetUpMasterWindow(VxMasterWindow& master) override;
    bool OpensChattingWindow() const override { return true; }
    void OnBeforeFadeIn() override { CollectMonsters(); }
    void OnFirstReady() override {}
};
#endif
