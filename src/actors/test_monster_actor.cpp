#include "actors/test_monster_actor.h"
#if VX_DEVELOPMENT_TOOLS
#include "actors/ai_path.h"
#include "combat/unit_stats.h"
#include "core/util/string_format.h"
#include "engine/application.h"
#include "engine/ui/overlay.h"

bool VxTestMonsterActor::Init() {
    m_repeatAttack = false;
    if (VxUnitStats* stats = Stats()) stats->m_attackRange = TEST_ATTACK_RANGE;
    m_unitType = VxUnitType::MONSTER;
    VxUnitActor::Init();
    return true;
}

void VxTestMonsterActor::SetAttackIdx(int attackIdx) {
    m_attackIndex = attackIdx;
    m_isHitTimer = true;
    m_repeatAttack = true;
}

void VxTestMonsterActor::ActionAttack() {
    const VxUnitStats* stats = Stats();
    PlayAction(m_actionIdx, VxStringFormat::Format("attack_{0}", m_attackIndex),
               stats ? stats->GetAttackSpeed() : 1.0f, "", false);
    m_hitAccumTime = 0;
    m_isHitTimer = true;
    UpdateLookatTarget();
}

void VxTestMonsterActor::ATTACK_READY_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    PlayAction(m_actionIdx, "stand", 1.0f, "", false);
}

void VxTestMonsterActor::ATTACK_READY_UPDATE() {
    if (!IsValidTarget()) {
        SetNextState(VxUnitState::STAND);
    } else if (m_isHitReady) {
        SetNextState(VxUnitState::ATTACK);
    } else if (!IsInAttackRange(0)) {
        SetNextState(VxUnitState::TRACE);
    }
}

void VxTestMonsterActor::ATTACK_ENTER() {
    m_isPossibleTarget = true;
    if (VxAIPath* path = AIPath()) path->Stop();
    ActionAttack();
}

void VxTestMonsterActor::ATTACK_UPDATE() {
    if (!IsActionEnd()) return;
    SetNextState(m_repeatAttack && IsValidTarget() && IsInAttackRange(0) ? VxUnitState::ATTACK_READY
                                                                         : VxUnitState::STAND);
}

void VxTestMonsterActor::ATTACK_EXIT() {
    m_isPossibleTarget = true;
}

engine::Rect VxTestMonsterActor::LabelRect(int screenWidth, int screenHeight) {
    return engine::Rect{0.0f, 50.0f, static_cast<float>(screenWidth),
                        static_cast<float>(screenHeight * 2 / 100)};
}

void VxTestMonsterActor::OnOverlay(engine::ui::Overlay& overlay) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    overlay.Label(LabelRect(width, height),
                  VxStringFormat::Format("{0} : MONSTER STATE", std::string(ToString(m_currentState))),
                  engine::ui::Alignment::Right, engine::Color::red, LabelFontSize(height));
}
#endif
