#pragma once
// VxToolActionScene: a development scene for looking at monster actions and effects. It enters the
// TOOL_ACTION mode on the hunting map, collects the monster rows of a fixed id range, and on request
// places one monster after the other five units in front of the player's hunter, optionally under
// automatic control. Not one of the scene table's scenes: a development set-up hosts it. Exists in
// development builds only.
//
// Decisions:
// - The chatting window of the enter sequence is left out: the scene needs none for its monsters.
#include "app/core/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <vector>

#include "app/core/scene.h"

struct VxMonsterData;

class VxToolActionScene : public VxScene {
    ENGINE_COMPONENT(VxToolActionScene, VxScene)

public:
    static constexpr float SPAWN_DISTANCE = 5.0f;
    static constexpr std::int32_t MONSTER_TEAM = 2;

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

    // Every UNIT_MONSTER row from m_firstMonsterId to m_lastMonsterId, in the table's order.
    void CollectMonsters();
    // The monster under the cursor in front of the hunter (under automatic control when asked); the
    // cursor then moves on, wrapping.
    void SpawnNextMonster(bool automatic);

    std::int32_t m_firstMonsterId = 2101;
    std::int32_t m_lastMonsterId = 2106;
    std::vector<const VxMonsterData*> m_monsters;
    std::int32_t m_cursor = 0;
};
#endif
