#pragma once
// VxTestMonsterActor: a monster for attack tests. A developer picks the attack to play (SetAttackIdx)
// and the monster repeats it against its target while the target stays in range, showing its current
// state on screen. A monster row names it as its component class. Exists in development builds only.
//
// Decisions:
// - The repeat flag is this actor's own: no other unit repeats a chosen attack.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <string>

#include "actors/monster_actor.h"

class VxTestMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxTestMonsterActor, VxMonsterActor)

public:
    static constexpr float TEST_ATTACK_RANGE = 10.0f;

    bool Init() override;
    void ATTACK_READY_ENTER() override;
    void ATTACK_READY_UPDATE() override;
    void ATTACK_READY_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;

    void SetAttackIdx(int attackIdx);
    // "attack_{index}" from the actor's action folder at the stat block's attack speed.
    void ActionAttack();
    bool IsRepeatAttack() const { return m_repeatAttack; }

    // "{state} : MONSTER STATE" at the top right, red, sized from the screen height.
    void OnOverlay(engine::ui::Overlay& overlay) override;
    static engine::Rect LabelRect(int screenWidth, int screenHeight);
    static int LabelFontSize(int screenHeight) { return screenHeight * 4 / 100; }

private:
    bool m_repeatAttack = false;
};
#endif
