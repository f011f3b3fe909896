#pragma once
// VxFallWeapon: the falling-weapon effect of the weapon draw presentation. A drawn weapon model (a child
// whose name contains "weapon") waits, falls from far away onto its landing point with a trail, speeding
// up, hits the ground with an impact and a sound, then rests with an idle glow. The grade picks the
// NORMAL, SR or SSR aura and fall glow, and a ground fire for the higher grades.
//
// Decisions:
// - The fall effects are found once by Init; a missing effect object is skipped, so the fall still
//   moves the weapon and plays its sounds.
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxReuseParticle;

class VxFallWeapon : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxFallWeapon, engine::MonoBehaviour)
    ENGINE_FIELDS(VxFallWeapon, (m_fallVFx)(m_idleVFx)(m_fallTrailVFx)(m_fallIdleVFx)(m_appearTime))

public:
    static constexpr std::string_view WIND_SOUND = "sfx_wind_charge_1";
    static constexpr std::string_view IMPACT_SOUND = "sfx_explosion_howl_2";
    static constexpr float DEFAULT_APPEAR_TIME = 2.5f;
    static constexpr float RANDOM_APPEAR_MAX = 3.0f;

    void Init();
    // Destroys every child whose name contains "weapon".
    void Clear();
    // grade below 4: NORMAL; 4: SR; above 4: SSR; above 3 also the ground fire.
    void SetTier(int grade);
    // Takes the last weapon child, resets and (re)starts the fall.
    void Play();

    float m_startDistance = 0.0f;
    engine::Vector3 m_endPostion;
    float m_durationTime = 0.0f;
    engine::Ref<VxReuseParticle> m_fallVFx;
    engine::Ref<VxReuseParticle> m_idleVFx;
    engine::Ref<engine::GameObject> m_fallTrailVFx;
    engine::Ref<engine::GameObject> m_fallIdleVFx;
    float m_appearTime = DEFAULT_APPEAR_TIME;
    engine::Vector3 m_startPosition;
    engine::Ref<engine::GameObject> m_weapon;
    engine::Ref<engine::GameObject> m_tierNormal, m_tierSR, m_tierSSR, m_groundFire;
    engine::Ref<engine::GameObject> m_fallN, m_fallSR, m_fallSSR;

    bool IsFalling() const { return static_cast<bool>(m_fall); }

private:
    void ResetFall();
    engine::Routine CoFall();

    engine::RoutineHandle m_fall;
};
