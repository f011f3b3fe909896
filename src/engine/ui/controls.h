// Controls: buttons, button scaling, toggles and groups, sliders and text inputs.
//
// Decisions:
// - Button colours apply at once (duration is kept for whoever reads it). The default colour is the
//   target widget's colour when the button wakes, unless set before. A disabled button shows the
//   disabled colour, ignores presses and runs no onClick, but its collider stays on, so other click
//   handlers on its object still hear the click.
// - IsPressed() is true from the press until the release, or while the pressing pointer is off the
//   object.
// - Toggles form groups among the enabled toggles (a group is global; 0 is none). A click flips a
//   toggle, except that a grouped toggle that is on stays on unless optionCanBeNone. Turning one on
//   (by click or code) first turns the others of its group off (their onChange fires), then sets the
//   value and fires its onChange; click handlers after it on the object run later still, so they see
//   the group updated. Code may turn any toggle off. A value set before Start only sets startsActive;
//   Start applies startsActive and notifies once.
// - Sliders notify on every change (code or drag) and once at Start; a value set before Start
//   notifies only then. Pressing or dragging the slider or its thumb sets the value from the pointer's
//   position along the slider's widget.
// - A text input holds UTF-8 text; characterLimit counts code points. Typed text (backspace deletes
//   the last code point; a line break or Return submits) goes to the selected input. Selecting it
//   (isSelected, a click) makes it the event system's selected object.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

#define ENGINE_UI_BUTTON_STATES(X) X(Normal) X(Hover) X(Pressed) X(Disabled)
ENGINE_ENUM(ButtonState, int, ENGINE_UI_BUTTON_STATES)

class Button : public MonoBehaviour,
               public IClickHandler,
               public IPressHandler,
               public IHoverHandler,
               public IDragOverHandler {
    ENGINE_COMPONENT(Button, MonoBehaviour)
    ENGINE_UI_FIELDS(Button)

public:
    Ref<GameObject> tweenTarget;  // whose widget changes colour; none: this object
    Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.2f;
    Callback onClick;

    // The button running its onClick (nullptr outside).
    inline static Button* current = nullptr;

    Color defaultColor() const { return defaultColor_; }
    void SetDefaultColor(Color c);
    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    bool IsPressed() const { return pressed_ && over_; }
    ButtonState state() const { return state_; }
    // Sets the state's colour on the target widget now.
    void SetState(ButtonState state);
    void UpdateColor();
    // The widget whose colour follows the state, or nullptr.
    Widget* targetWidget() const;

    // If enabled: Button::current = this, run onClick.
    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnDragOut() override;
    void OnDragOver() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonState RestingState() const;

    Color defaultColor_ = Color::white;
    bool defaultSet_ = false;
    bool isEnabled_ = true;
    bool pressed_ = false;
    bool over_ = true;
    bool hovered_ = false;
    ButtonState state_ = ButtonState::Normal;
};

class ButtonScale : public MonoBehaviour,
                    public IPressHandler,
                    public IHoverHandler,
                    public IDragOverHandler {
    ENGINE_COMPONENT(ButtonScale, MonoBehaviour)
    ENGINE_FIELDS(ButtonScale, (tweenTarget)(hover)(pressed)(duration))

public:
    Ref<Transform> tweenTarget;  // none: this object
    Vector3 hover{1.1f, 1.1f, 1.1f};
    Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnDragOut() override;
    void OnDragOver() override;

    void Awake() override;
    void OnDisable() override;

private:
    Transform* target() const;
    void ScaleTo(Vector3 factor);

    Vector3 base_{1, 1, 1};
    bool pressed_ = false;
    bool hovered_ = false;
};

class Toggle : public MonoBehaviour, public IClickHandler {
    ENGINE_COMPONENT(Toggle, MonoBehaviour)
    ENGINE_FIELDS(Toggle, (group)(startsActive)(optionCanBeNone)(activeSprite))

public:
    int group = 0;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Ref<Widget> activeSprite;  // shown (alpha 1) while on, hidden (alpha 0) while off
    Callback onChange;

    // The toggle firing onChange (nullptr outside).
    inline static Toggle* current = nullptr;

    bool value() const { return started_ ? value_ : startsActive; }
    void SetValue(bool on);
    // The enabled toggle of the group that is on, or nullptr.
    static Toggle* GetActiveToggle(int group);

    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool on);
    void Apply(bool on);
    void ShowState();

    bool value_ = false;
    bool started_ = false;
};

#define ENGINE_UI_SLIDER_DIRECTIONS(X) X(Horizontal) X(Vertical)
ENGINE_ENUM(SliderDirection, int, ENGINE_UI_SLIDER_DIRECTIONS)

class Slider : public MonoBehaviour, public IPressHandler, public IDragHandler {
    ENGINE_COMPONENT(Slider, MonoBehaviour)
    ENGINE_UI_FIELDS(Slider)

public:
    Ref<Transform> thumb;
    Ref<Widget> foregroundWidget;  // the fill: a filled sprite takes fillAmount, others the width
    Ref<Widget> backgroundWidget;  // the track; none: the widget on this object
    SliderDirection direction = SliderDirection::Horizontal;
    int numberOfSteps = 0;  // 0 or 1: continuous
    Callback onChange;

    inline static Slider* current = nullptr;

    float value() const { return value_; }
    // Clamped to 0..1 (and snapped to steps); notifies when it changes.
    void SetValue(float v);

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    void Awake() override;
    void Start() override;

    // Sets the value from a screen point (the pointer), through the event camera of this layer.
    void SetValueFromScreen(Vector2 screen);

private:
    Widget* track() const;
    void ShowValue();
    void Notify();

    float value_ = 1;
    bool started_ = false;
    float fullWidth_ = -1;
};

class TextInput : public MonoBehaviour, public ISelectHandler {
    ENGINE_COMPONENT(TextInput, MonoBehaviour)
    ENGINE_UI_FIELDS(TextInput)

public:
    Ref<Label> label;        // shows the value; none: the label on this object
    int characterLimit = 0;  // 0: none
    Callback onSubmit;
    Callback onChange;

    inline static TextInput* current = nullptr;

    const std::string& value() const { return value_; }
    void SetValue(std::string text);
    bool isSelected() const { return selected_; }
    // True focuses (selects) this input; false removes the focus.
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }
    void Submit();
    // Typing into the input: characters append, '\b' deletes, '\n' or '\r' submits. Gaining the focus
    // selects the whole text, as a phone's field does, so the first character or '\b' replaces it
    // (a preset such as "Nickname" is typed over, not appended to).
    void Type(std::string_view text);

    void OnSelect(bool selected) override;

    void Start() override;
    void OnDisable() override;

private:
    Label* targetLabel() const;
    void ShowValue();
    std::string valueCopy() const { return value_; }

    std::string value_;
    bool selected_ = false;
    bool wholeSelected_ = false;
};

}  // namespace engine::ui
