#include "ui/framework/slider_widgets.h"

#include <algorithm>

#include "core/util/string_format.h"
#include "engine/transform.h"

void VxDoubleSlider::Awake() {
    VxBehaviour::Awake();
    if (engine::ui::Sprite* sub = m_sprSub.get()) m_subBasePosition = sub->transform().localPosition();
}

void VxDoubleSlider::SetValues(float main, float sub) {
    engine::ui::Slider* mainSlider = m_sldMain.get();
    engine::ui::Slider* subSlider = m_sldSub.get();
    if (mainSlider) mainSlider->SetValue(main);
    if (subSlider) subSlider->SetValue(sub);
    m_mainValue = mainSlider ? mainSlider->value() : main;
    m_subValue = subSlider ? subSlider->value() : sub;
    engine::ui::Sprite* subSprite = m_sprSub.get();
    if (!subSprite) return;
    const float w = m_sprMain ? static_cast<float>(m_sprMain->width) : 0.0f;
    engine::Vector3 position = m_subBasePosition;
    if (m_mainValue + m_subValue > 1.0f)
        position.x = m_subBasePosition.x + w - w * m_subValue - m_offset;
    else
        position.x = m_subBasePosition.x + w * m_mainValue;
    subSprite->transform().SetLocalPosition(position);
}

void VxSliderMark::Awake() {
    VxBehaviour::Awake();
    m_marks.clear();
    for (engine::Transform* child : transform().children()) m_marks.emplace_back(&child->gameObject());
}

void VxSliderMark::SetActiveCount(int count) {
    const int shown = std::min(count, MarkCount());
    for (int i = 0; i < MarkCount(); ++i)
        if (engine::GameObject* mark = m_marks[static_cast<std::size_t>(i)].get()) mark->SetActive(i < shown);
}

void VxSliderPercent::Start() {
    engine::ui::Slider* slider = GetComponent<engine::ui::Slider>();
    if (!slider) return;
    m_slider = slider;
    engine::Ref<VxSliderPercent> self(this);
    slider->onChange.Add([self] {
        if (VxSliderPercent* percent = self.get()) percent->OnValueChange();
    });
    OnValueChange();
}

void VxSliderPercent::OnValueChange() {
    engine::ui::Slider* slider = m_slider.get();
    engine::ui::Label* label = m_lab.get();
    if (!slider || !label) return;
    label->text = VxStringFormat::Format("{0}%", static_cast<int>(slider->value() * 100.0f));
}
