#pragma once
// VxCreateWindow: the base window of the character creation scene. The player types a nickname, turns
// the preview model by dragging over "character_rotation", and creates the hunter with "btn_create".
// The name is filtered to letters and digits, then checked: unchanged preset text (text 102), 2 to
// 12 UTF-16 units (text 103), no slang (text 104); a good name sends the create request and the
// window waits for the server's answer, which changes the scene.
//
// VxDragRotation: turns its target about the world vertical axis while the player drags over the
// object it sits on.
#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "ui/framework/window.h"

class VxDragRotation : public engine::MonoBehaviour, public engine::ui::IDragHandler {
    ENGINE_COMPONENT(VxDragRotation, engine::MonoBehaviour)

public:
    static constexpr float kSceneRotateSpeed = 15.0f;

    void Awake() override { m_rotateSpeed = kSceneRotateSpeed; }
    void OnDrag(engine::Vector2 delta) override;
    // The drag rotation of that object (added when it has none); none under none.
    static VxDragRotation* On(engine::GameObject* obj);

    engine::Ref<engine::GameObject> m_goTarget;
    float m_rotateSpeed = 5.0f;
};

class VxCreateWindow : public VxWindow {
    ENGINE_COMPONENT(VxCreateWindow, VxWindow)

public:
    static constexpr int kMinNameLength = 2;
    static constexpr int kMaxNameLength = 12;
    static constexpr int kTextSameAsPreset = 102;
    static constexpr int kTextBadLength = 103;
    static constexpr int kTextSlang = 104;
    static constexpr int kTextCaption = 6;
    static constexpr int kTextBubble = 101;
    // The first value of the create request; the server gives the four values their meaning.
    static constexpr std::int32_t kCreateValue0 = 1;

    bool Init() override;

    void SetDragTarget(engine::GameObject* target);
    // The input's text, kept to letters and digits (nothing when it is empty).
    void FilterInput();
    // The same filter for any window's input (the nickname and coupon windows).
    static void FilterInput(engine::ui::TextInput* input);
    // The window's "input", filtered on submit, with its preset text kept in initialText; null when the
    // template has none.
    static engine::ui::TextInput* BindFilteredInput(VxWindow& window, std::string& initialText);
    void OnClickCreate();
    // The creation prompt (text 101) as a speech bubble on "pos_bubble" that stays until replaced.
    void ShowBubbleMessage();

    engine::ui::TextInput* Input() const { return m_input.get(); }
    VxDragRotation* DragRotation() const { return m_dragRotation.get(); }
    const std::string& InitialText() const { return m_initialText; }

private:
    void ShowMessage(int textId);

    engine::Ref<engine::ui::TextInput> m_input;
    engine::Ref<VxDragRotation> m_dragRotation;
    engine::Ref<engine::GameObject> m_goBubble;
    std::string m_initialText;
    std::uint16_t m_createValue1 = 2;
    std::uint16_t m_createValue2 = 1;
    std::uint16_t m_createValue3 = 1;
};
