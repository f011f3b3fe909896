/*
 * Drops a weapon model from a distant start onto the place where the object stood when Init ran.
 * Init must come first, since it records both end points and finds the aura and glow objects that
 * SetTier switches. The weapon model has to be a child before Play, which picks it up, hides
 * everything and starts CoFall. CoFall then drives the whole sequence over several frames: wait,
 * fall, impact, idle glow.
 */
#include "presentation/fall_weapon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "presentation/particle_helpers.h"
#include "presentation/sound_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

bool IsWeapon(const engine::GameObject& obj) {
    return obj.name().find("weapon") != std::string::npos;
}

void PlaySound(std::string_view name) {
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(std::string(name), 0.0f, false);
}

void PlayParticle(const engine::Ref<VxReuseParticle>& particle) {
    if (VxReuseParticle* p = particle.get()) {
        VxUtil::SetActive(&p->gameObject(), true);
        p->Play(1.0f);
    }
}

}  // namespace

void VxFallWeapon::Init() {
    m_durationTime = 2.0f;
    m_startDistance = 100.0f;
    engine::Transform& t = transform();
    // The landing point is read from the current position before the object is moved away, so the
    // object must stand on its landing point when Init is called.
    m_endPostion = t.position();
    m_startPosition = -t.forward() * m_startDistance;
    t.SetPosition(m_startPosition);
    engine::GameObject* self = &gameObject();
    m_tierNormal = VxUtil::FindChild(self, "NORMAL", true);
    m_tierSR = VxUtil::FindChild(self, "SR", true);
    m_tierSSR = VxUtil::FindChild(self, "SSR", true);
    m_groundFire = VxUtil::FindChild(self, "GroundFire", true);
    engine::GameObject* glow = m_fallIdleVFx.get();
    m_fallN = glow ? VxUtil::FindChild(glow, "FALL_N", true) : nullptr;
    m_fallSR = glow ? VxUtil::FindChild(glow, "FALL_SR", true) : nullptr;
    m_fallSSR = glow ? VxUtil::FindChild(glow, "FALL_SSR", true) : nullptr;
    Clear();
    ResetFall();
}

void VxFallWeapon::Clear() {
    engine::Transform& t = transform();
    // Collected first and removed afterwards, because detaching a child changes the list that the
    // index loop walks.
    std::vector<engine::GameObject*> weapons;
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (engine::GameObject& child = t.GetChild(i)->gameObject(); IsWeapon(child))
            weapons.push_back(&child);
    for (engine::GameObject* weapon : weapons) {
        VxUtil::SetActive(weapon, false);
        // Detached at once, so a following Play no longer finds the old weapon among the children,
        // whenever the destruction itself takes effect.
        weapon->transform().SetParent(nullptr);
        VxUtil::SafeDestroy(weapon);
    }
    m_weapon = nullptr;
}

void VxFallWeapon::SetTier(int grade) {
    Show(m_tierNormal, grade < 4);
    Show(m_fallN, grade < 4);
    Show(m_tierSR, grade == 4);
    Show(m_fallSR, grade == 4);
    Show(m_tierSSR, grade > 4);
    Show(m_fallSSR, grade > 4);
    Show(m_groundFire, grade > 3);
}

void VxFallWeapon::Play() {
    m_weapon = nullptr;
    engine::Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (engine::GameObject& child = t.GetChild(i)->gameObject(); IsWeapon(child)) m_weapon = &child;
    ResetFall();
    // A fall still running is stopped first; otherwise two routines would move the same transform.
    if (m_fall) StopRoutine(m_fall);
    m_fall = StartRoutine(CoFall());
}

// Puts the object back at the start with its effects and weapon hidden. CoFall shows the weapon
// and trail again only after its wait.
void VxFallWeapon::ResetFall() {
    if (VxReuseParticle* p = m_fallVFx.get()) VxUtil::SetActive(&p->gameObject(), false);
    if (VxReuseParticle* p = m_idleVFx.get()) VxUtil::SetActive(&p->gameObject(), false);
    Show(m_fallTrailVFx, false);
    Show(m_fallIdleVFx, false);
    transform().SetPosition(m_startPosition);
    Show(m_weapon, false);
}

engine::Routine VxFallWeapon::CoFall() {
    // An appear time of exactly 0 asks for a random wait between 2.5 and 3 seconds, so several
    // weapons do not drop in step. Any other value is used as it is.
    const float wait = m_appearTime == 0.0f
                           ? engine::Random::Shared().Range(DEFAULT_APPEAR_TIME, RANDOM_APPEAR_MAX)
                           : m_appearTime;
    co_await engine::WaitSeconds{wait};
    PlaySound(WIND_SOUND);
    Show(m_weapon, true);
    Show(m_fallTrailVFx, true);
    Show(m_fallIdleVFx, true);
    float time = 0.0f;
    float t = 0.0f;
    float speed = 1.0f;
    float speedWeight = 0.0f;
    // Progress runs on a clock that speeds up from 1x to 2x during the first second. With a
    // duration of 2, that second covers about 1.5 of it and the remaining 0.5 passes at double
    // speed, so the fall takes about 1.25 seconds. The clamp keeps the last step from overshooting
    // the landing point.
    do {
        const float dt = VxTime::deltaTime();
        time += dt * speed;
        t = m_durationTime > 0 ? time / m_durationTime : 1.0f;
        transform().SetPosition(m_startPosition +
                                (m_endPostion - m_startPosition) * std::clamp(t, 0.0f, 1.0f));
        speedWeight += dt;
        speed = 1.0f + std::clamp(speedWeight, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    } while (t <= 1.0f);
    PlaySound(IMPACT_SOUND);
    Show(m_fallIdleVFx, false);
    PlayParticle(m_fallVFx);
    // The idle glow starts one frame after the impact effect.
    co_await engine::NextFrame{};
    PlayParticle(m_idleVFx);
    // Clearing the handle is what makes IsFalling report false once the sequence has ended.
    m_fall = {};
}
