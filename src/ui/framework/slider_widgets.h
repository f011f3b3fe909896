#pragma once
// Slider helpers of the window templates: a double progress bar, a row of marks and a percent label.
#include <cstdint>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

// Two bars: the sub bar starts where the main bar ends, or is pushed back from the right end when
// both together overflow.
class VxDoubleSlider : public VxBehaviour {
    ENGINE_COMPONENT(VxDoubleSlider, VxBehaviour)
    ENGINE_FIELDS(VxDoubleSlider, (m_sldMain)(m_sldSub)(m_sprMain)(m_sprSub)(m_offset))

public:
    // Stores the sub sprite's local position.
    void Awake() override;
    // Sets both sliders (which clamp), then places the sub sprite: with w the main sprite's width,
    // x = base + w - w x sub - m_offset when main + sub > 1, else base + w x main; y and z stay.
    void SetValues(float main, float sub);

    engine::Ref<engine::ui::Slider> m_sldMain;
    engine::Ref<engine::ui::Slider> m_sldSub;
    engine::Ref<engine::ui::Sprite> m_sprMain;
    engine::Ref<engine::ui::Sprite> m_sprSub;
    float m_mainValue = 0;
    float m_subValue = 0;
    float m_offset = 0;

private:
    engine::Vector3 m_subBasePosition{};
};

// Marks along a slider: its direct children.
class VxSliderMark : public VxBehaviour {
    ENGINE_COMPONENT(VxSliderMark, VxBehaviour)

public:
    // Collects the direct children, in order.
    void Awake() override;
    // Child i shows exactly when i < min(count, number of marks).
    void SetActiveCount(int count);
    int MarkCount() const { return static_cast<int>(m_marks.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> m_marks;
};

// A label showing the slider on its own object as "{0}%", the value x 100 cut toward zero.
//
// Decision: the label is also set once when the handler is added, so it never shows a stale value.
class VxSliderPercent : public VxBehaviour {
    ENGINE_COMPONENT(VxSliderPercent, VxBehaviour)
    ENGINE_FIELDS(VxSliderPercent, (m_lab))

public:
    void Start() override;
    void OnValueChange();

    engine::Ref<engine::ui::Label> m_lab;

private:
    engine::Ref<engine::ui::Slider> m_slider;
};
