#pragma once
// VxFlipCard: a face-down card of the draw result screens. It slides into place after a short random
// delay and, when asked, turns over in two half turns, showing its front at the 90-degree point and
// then its name, and reports the end of the flip.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Animator;
namespace audio {
class AudioSource;
}
namespace ui {
class Label;
}
}  // namespace engine

class VxFlipCard : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxFlipCard, engine::MonoBehaviour)
    ENGINE_FIELDS(VxFlipCard, (m_back)(m_front)(m_labName)(m_rotationSpeed))

public:
    static constexpr float APPEAR_TIME = 0.3f;
    static constexpr float APPEAR_DELAY_MAX = 1.0f;
    static constexpr float START_DROP = 2000.0f;

    // Takes the animator and the sound of the card object, draws the appear delay, hides the card.
    void Awake() override;
    void SetCompleteCallback(std::function<void()> callback) { m_completeCallback = std::move(callback); }
    void Appear();
    void Frip();

    engine::Ref<engine::GameObject> m_back;
    engine::Ref<engine::GameObject> m_front;
    engine::Ref<engine::ui::Label> m_labName;
    float m_rotationSpeed = 2.0f;
    std::function<void()> m_completeCallback;
    engine::Ref<engine::Animator> m_cardAnimator;
    engine::Ref<engine::audio::AudioSource> m_cardSound;
    engine::Vector3 m_originPosition;
    engine::Vector3 m_startPosition;
    float m_appearTime = APPEAR_TIME;
    float m_appearDelay = 0.0f;
    bool IsFlip = false;

private:
    void ShowBack();
    engine::Routine AppearRoutine();
    engine::Routine FlipRoutine();

    engine::RoutineHandle m_appear, m_flip;
};
