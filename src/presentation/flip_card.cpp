/*
 * Animates a card with two separate routines, one sliding it up into place and one turning it
 * over. Awake hides all parts and draws the random delay, Appear shows the back and slides, and
 * Frip turns the card to its front. Restarting either one stops its own earlier run first.
 */
#include "presentation/flip_card.h"

#include <algorithm>

#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/audio/audio.h"
#include "engine/present/animator.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/ui/label.h"

void VxFlipCard::Awake() {
    m_cardAnimator = gameObject().GetComponent<engine::Animator>();
    m_cardSound = gameObject().GetComponent<engine::audio::AudioSource>();
    m_appearTime = APPEAR_TIME;
    m_appearDelay = engine::Random::Shared().Range(0.0f, APPEAR_DELAY_MAX);
    VxUtil::SetActive(m_back.get(), false);
    VxUtil::SetActive(m_front.get(), false);
    if (engine::ui::Label* label = m_labName.get()) VxUtil::SetActive(&label->gameObject(), false);
}

void VxFlipCard::ShowBack() {
    VxUtil::SetActive(m_back.get(), true);
    VxUtil::SetActive(m_front.get(), false);
    if (engine::ui::Label* label = m_labName.get()) VxUtil::SetActive(&label->gameObject(), false);
}

void VxFlipCard::Appear() {
    if (m_appear) StopRoutine(m_appear);
    m_appear = StartRoutine(AppearRoutine());
}

void VxFlipCard::Frip() {
    if (m_flip) StopRoutine(m_flip);
    m_flip = StartRoutine(FlipRoutine());
}

engine::Routine VxFlipCard::AppearRoutine() {
    IsFlip = false;
    engine::Transform& t = transform();
    // The resting place is taken from the current position, so the card must already stand there
    // when the routine starts.
    m_originPosition = t.localPosition();
    m_startPosition = m_originPosition;
    m_startPosition.y -= START_DROP;
    co_await engine::WaitSeconds{m_appearDelay};
    ShowBack();
    float time = 0.0f;
    float w = 0.0f;
    do {
        time += VxTime::deltaTime();
        w = m_appearTime > 0 ? time / m_appearTime : 1.0f;
        // With 0.3 seconds to appear, the card is halfway after 0.15 and still 1000 below its
        // place. The clamp makes the last step land exactly on it.
        t.SetLocalPosition(m_startPosition +
                           (m_originPosition - m_startPosition) * std::clamp(w, 0.0f, 1.0f));
        if (w < 1.0f) co_await engine::NextFrame{};
    } while (w < 1.0f);
    if (engine::audio::AudioSource* sound = m_cardSound.get()) sound->Play();
}

engine::Routine VxFlipCard::FlipRoutine() {
    ShowBack();
    engine::Transform& tr = transform();
    engine::Vector3 rot = tr.localEulerAngles();
    float t = 0.0f;
    // At the default speed of 2, each half turn takes about 0.5 seconds. Only the y angle is
    // changed; x and z keep their values.
    do {
        t += VxTime::deltaTime() * m_rotationSpeed;
        rot.y = 90.0f * std::clamp(t, 0.0f, 1.0f);
        tr.SetLocalEulerAngles(rot);
        if (t < 1.0f) co_await engine::NextFrame{};
    } while (t < 1.0f);
    // The sides are swapped at 90 degrees, where the card is seen edge-on and the change does not
    // show. The angle then runs back to 0 rather than on to 180, so the front is not mirrored.
    VxUtil::SetActive(m_back.get(), false);
    VxUtil::SetActive(m_front.get(), true);
    t = 0.0f;
    do {
        co_await engine::NextFrame{};
        t += VxTime::deltaTime() * m_rotationSpeed;
        rot.y = 90.0f - 90.0f * std::clamp(t, 0.0f, 1.0f);
        tr.SetLocalEulerAngles(rot);
    } while (t < 1.0f);
    if (engine::ui::Label* label = m_labName.get()) VxUtil::SetActive(&label->gameObject(), true);
    // Set before the callback, which therefore finds the card fully turned and its name shown.
    IsFlip = true;
    if (m_completeCallback) m_completeCallback();
}
