#include "engine/ui/controls.h"

#include <algorithm>
#include <vector>

#include "engine/present/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/tween.h"
#include "engine/utf8.h"

namespace engine::ui {
namespace {

// Enabled toggles, in the order they were enabled.
std::vector<Toggle*>& EnabledToggles() {
    static auto* list = new std::vector<Toggle*>();  // never destroyed: toggles may go during exit
    return *list;
}

}  // namespace

// ---- Button ---------------------------------------------------------------------------------------

void Button::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("tweenTarget", &Button::tweenTarget);
    AddProperty(b, "defaultColor", &Button::defaultColor, &Button::SetDefaultColor);
    b.Add("hover", &Button::hover);
    b.Add("pressed", &Button::pressed);
    b.Add("disabledColor", &Button::disabledColor);
    b.Add("duration", &Button::duration);
    AddProperty(b, "isEnabled", &Button::isEnabled, &Button::SetIsEnabled);
}

Widget* Button::targetWidget() const {
    if (GameObject* t = tweenTarget.get()) return t->GetComponent<Widget>();
    return attached() ? GetComponent<Widget>() : nullptr;
}

void Button::SetDefaultColor(Color c) {
    defaultColor_ = c;
    defaultSet_ = true;
    if (attached() && awake() && state_ == ButtonState::Normal) UpdateColor();
}

ButtonState Button::RestingState() const {
    if (!isEnabled_) return ButtonState::Disabled;
    if (pressed_ && over_) return ButtonState::Pressed;
    if (hovered_) return ButtonState::Hover;
    return ButtonState::Normal;
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) pressed_ = false;
    // Before Awake (a template field) the widget still has the colour Awake takes as the default.
    if (attached() && awake()) SetState(RestingState());
}

void Button::SetState(ButtonState state) {
    state_ = state;
    UpdateColor();
}

void Button::UpdateColor() {
    Widget* w = targetWidget();
    if (!w) return;
    switch (state_) {
        case ButtonState::Normal:
            w->color = defaultColor_;
            break;
        case ButtonState::Hover:
            w->color = hover;
            break;
        case ButtonState::Pressed:
            w->color = pressed;
            break;
        case ButtonState::Disabled:
            w->color = disabledColor;
            break;
    }
}

void Button::OnClick() {
    if (!isEnabled_) return;
    Button* previous = current;
    current = this;
    onClick.Invoke();
    current = previous;
}

void Button::OnPress(bool isPressed) {
    if (!isEnabled_) return;
    pressed_ = isPressed;
    over_ = true;
    SetState(RestingState());
}

void Button::OnHover(bool isOver) {
    hovered_ = isOver;
    SetState(RestingState());
}

void Button::OnDragOut() {
    over_ = false;
    SetState(RestingState());
}

void Button::OnDragOver() {
    over_ = true;
    SetState(RestingState());
}

void Button::Awake() {
    if (!defaultSet_) {
        if (const Widget* w = targetWidget()) defaultColor_ = w->color;
    }
    state_ = RestingState();
    if (state_ != ButtonState::Normal) UpdateColor();
}

void Button::OnEnable() {
    SetState(RestingState());
}

void Button::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    over_ = true;
    SetState(RestingState());
}

// ---- ButtonScale ----------------------------------------------------------------------------------

Transform* ButtonScale::target() const {
    if (Transform* t = tweenTarget.get()) return t;
    return &transform();
}

void ButtonScale::ScaleTo(Vector3 factor) {
    Transform* t = target();
    const Vector3 scale = Vector3::Scale(base_, factor);
    if (duration > 0) {
        TweenScale::Begin(t->gameObject(), duration, scale);
        return;
    }
    if (TweenScale* running = t->gameObject().GetComponent<TweenScale>(); running && running->enabled())
        running->SetEnabled(false);
    t->SetLocalScale(scale);
}

void ButtonScale::Awake() {
    base_ = target()->localScale();
}

void ButtonScale::OnPress(bool isPressed) {
    pressed_ = isPressed;
    ScaleTo(isPressed ? pressed : (hovered_ ? hover : Vector3::one));
}

void ButtonScale::OnHover(bool isOver) {
    hovered_ = isOver;
    if (!pressed_) ScaleTo(isOver ? hover : Vector3::one);
}

void ButtonScale::OnDragOut() {
    if (pressed_) ScaleTo(Vector3::one);
}

void ButtonScale::OnDragOver() {
    if (pressed_) ScaleTo(pressed);
}

void ButtonScale::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    Transform* t = target();
    if (TweenScale* running = t->gameObject().GetComponent<TweenScale>(); running && running->enabled())
        running->SetEnabled(false);
    t->SetLocalScale(base_);
}

// ---- Toggle ---------------------------------------------------------------------------------------

Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : EnabledToggles())
        if (t->group == group && t->value()) return t;
    return nullptr;
}

void Toggle::SetValue(bool on) {
    if (!started_) {
        startsActive = on;
        return;
    }
    Set(on);
}

void Toggle::Set(bool on) {
    if (value_ == on) return;
    Apply(on);
}

// Turns the others of the group off first, so a group's listeners never see two toggles on.
void Toggle::Apply(bool on) {
    if (on && group != 0) {
        const std::vector<Toggle*> others = EnabledToggles();
        for (Toggle* other : others) {
            if (other == this || other->group != group) continue;
            const Ref<Toggle> alive(other);
            if (alive && other->value()) other->SetValue(false);
        }
    }
    value_ = on;
    ShowState();
    Toggle* previous = current;
    current = this;
    onChange.Invoke();
    current = previous;
}

void Toggle::ShowState() {
    if (Widget* w = activeSprite.get()) w->SetAlpha(value() ? 1.0f : 0.0f);
}

void Toggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    const bool on = value();
    if (on && group != 0 && !optionCanBeNone) return;
    SetValue(!on);
}

void Toggle::OnEnable() {
    auto& list = EnabledToggles();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Toggle::OnDisable() {
    auto& list = EnabledToggles();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Toggle::Start() {
    started_ = true;
    Apply(startsActive);  // the start state is announced even when it equals the default
}

// ---- Slider ---------------------------------------------------------------------------------------

void Slider::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("thumb", &Slider::thumb);
    b.Add("foregroundWidget", &Slider::foregroundWidget);
    b.Add("backgroundWidget", &Slider::backgroundWidget);
    b.Add("direction", &Slider::direction);
    b.Add("numberOfSteps", &Slider::numberOfSteps);
    AddProperty(b, "value", &Slider::value, &Slider::SetValue);
}

Widget* Slider::track() const {
    if (Widget* w = backgroundWidget.get()) return w;
    return attached() ? GetComponent<Widget>() : nullptr;
}

void Slider::SetValue(float v) {
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    if (!started_) {
        value_ = v;
        return;
    }
    if (v == value_) return;
    value_ = v;
    ShowValue();
    Notify();
}

void Slider::Notify() {
    Slider* previous = current;
    current = this;
    onChange.Invoke();
    current = previous;
}

void Slider::ShowValue() {
    if (Widget* fg = foregroundWidget.get()) {
        Sprite* sprite = dynamic_cast<Sprite*>(fg);
        if (sprite && sprite->type == SpriteType::Filled) {
            sprite->SetFillAmount(value_);
        } else {
            if (fullWidth_ < 0)
                fullWidth_ =
                    static_cast<float>(direction == SliderDirection::Horizontal ? fg->width : fg->height);
            const int size = Mathf::RoundToInt(fullWidth_ * value_);
            if (direction == SliderDirection::Horizontal)
                fg->width = size;
            else
                fg->height = size;
        }
    }
    Transform* thumbT = thumb.get();
    Widget* t = track();
    if (thumbT && t) {
        const engine::Rect r = t->localRect();
        Vector3 local(r.center());
        if (direction == SliderDirection::Horizontal)
            local.x = r.xMin() + value_ * r.width;
        else
            local.y = r.yMin() + value_ * r.height;
        const Vector3 world = t->transform().TransformPoint(local);
        const Transform* parent = thumbT->parent();
        Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
        p.z = thumbT->localPosition().z;
        thumbT->SetLocalPosition(p);
    }
}

void Slider::SetValueFromScreen(Vector2 screen) {
    Widget* t = track();
    if (!t) return;
    Vector3 world;
    if (!EventSystem::ScreenToWorld(t->gameObject(), screen, world)) return;
    const Vector3 local = t->transform().InverseTransformPoint(world);
    const engine::Rect r = t->localRect();
    float v = value_;
    if (direction == SliderDirection::Horizontal && r.width > 0) v = (local.x - r.xMin()) / r.width;
    if (direction == SliderDirection::Vertical && r.height > 0) v = (local.y - r.yMin()) / r.height;
    SetValue(v);
}

void Slider::OnPress(bool isPressed) {
    if (isPressed) SetValueFromScreen(EventSystem::currentTouchPosition());
}

void Slider::OnDrag(Vector2) {
    SetValueFromScreen(EventSystem::currentTouchPosition());
}

void Slider::Awake() {
    Transform* thumbT = thumb.get();
    if (thumbT && &thumbT->gameObject() != &gameObject() && thumbT->gameObject().GetComponent<Collider>()) {
        const Ref<Slider> self(this);
        EventListener* listener = EventListener::Get(thumbT->gameObject());
        listener->onPress.Add([self](Ref<GameObject>, bool down) {
            if (down && self) self->SetValueFromScreen(EventSystem::currentTouchPosition());
        });
        listener->onDrag.Add([self](Ref<GameObject>, Vector2) {
            if (self) self->SetValueFromScreen(EventSystem::currentTouchPosition());
        });
    }
}

void Slider::Start() {
    started_ = true;
    ShowValue();
    Notify();
}

// ---- TextInput ------------------------------------------------------------------------------------

void TextInput::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("label", &TextInput::label);
    b.Add("characterLimit", &TextInput::characterLimit);
    AddProperty(b, "value", &TextInput::valueCopy, &TextInput::SetValue);
}

Label* TextInput::targetLabel() const {
    if (Label* l = label.get()) return l;
    return attached() ? GetComponent<Label>() : nullptr;
}

void TextInput::ShowValue() {
    if (Label* l = targetLabel()) l->text = value_;
}

void TextInput::SetValue(std::string text) {
    if (characterLimit > 0) {
        std::u32string cps = engine::text::DecodeUtf8(text);
        if (cps.size() > static_cast<std::size_t>(characterLimit)) {
            cps.resize(static_cast<std::size_t>(characterLimit));
            text = engine::text::EncodeUtf8(cps);
        }
    }
    if (text == value_) return;
    value_ = std::move(text);
    if (!attached()) return;
    ShowValue();
    TextInput* previous = current;
    current = this;
    onChange.Invoke();
    current = previous;
}

void TextInput::SetSelected(bool selected) {
    if (!attached()) return;
    GameObject* self = &gameObject();
    if (EventSystem::Current()) {
        if (selected)
            EventSystem::SetSelectedObject(self);
        else if (EventSystem::selectedObject() == self)
            EventSystem::SetSelectedObject(nullptr);
        return;
    }
    OnSelect(selected);
}

void TextInput::Submit() {
    TextInput* previous = current;
    current = this;
    onSubmit.Invoke();
    current = previous;
}

void TextInput::Type(std::string_view text) {
    std::u32string cps = engine::text::DecodeUtf8(value_);
    std::u32string typed = engine::text::DecodeUtf8(text);
    bool changed = false;
    auto flush = [&] {
        if (changed) SetValue(engine::text::EncodeUtf8(cps));
        changed = false;
    };
    // The first key after the focus replaces the whole text a focus selects; Return keeps it.
    if (wholeSelected_ && !typed.empty()) {
        wholeSelected_ = false;
        const char32_t first = typed.front();
        if (first != U'\n' && first != U'\r' && !cps.empty()) {
            cps.clear();
            changed = true;
            if (first == U'\b') typed.erase(0, 1);
        }
    }
    for (char32_t c : typed) {
        if (c == U'\b') {
            if (!cps.empty()) {
                cps.pop_back();
                changed = true;
            }
        } else if (c == U'\n' || c == U'\r') {
            flush();
            Submit();
            cps = engine::text::DecodeUtf8(value_);
        } else if (characterLimit <= 0 || cps.size() < static_cast<std::size_t>(characterLimit)) {
            cps.push_back(c);
            changed = true;
        }
    }
    flush();
}

void TextInput::OnSelect(bool selected) {
    if (selected != selected_) wholeSelected_ = selected;
    selected_ = selected;
}

void TextInput::Start() {
    ShowValue();
}

void TextInput::OnDisable() {
    if (selected_) RemoveFocus();
    selected_ = false;
}

}  // namespace engine::ui
