#include "engine/ui/tween.h"

#include <cmath>

#include "engine/time.h"
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

float FrameTime(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

Vector3 Blend(Vector3 a, Vector3 b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Vector3::LerpUnclamped(a, b, t);
}

float Blend(float a, float b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Mathf::LerpUnclamped(a, b, t);
}

Color Blend(Color a, Color b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Color::LerpUnclamped(a, b, t);
}

}  // namespace

// ---- Tween ----------------------------------------------------------------------------------------

void Tween::SetTweenFactor(float factor) {
    factor_ = Mathf::Clamp01(factor);
    Sample(factor_, false);
}

void Tween::Sample(float factor, bool isFinished) {
    OnUpdate(Ease(method, Mathf::Clamp01(factor)), isFinished);
}

void Tween::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) {
        SetEnabled(true);
    }
}

void Tween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    started_ = false;
    Sample(factor_, false);
}

void Tween::Finish() {
    const bool wasPlaying = isActiveAndEnabled();
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    if (enabled()) SetEnabled(false);
    if (wasPlaying) {
        Tween* previous = current;
        current = this;
        onFinished.Invoke();
        current = previous;
    }
}

void Tween::FinishOnce() {
    Sample(factor_, true);
    SetEnabled(false);
    Tween* previous = current;
    current = this;
    onFinished.Invoke();
    current = previous;
}

void Tween::OnEnable() {
    started_ = false;
}

void Tween::Update() {
    float dt = FrameTime(ignoreTimeScale);
    if (!started_) {
        // The delay counts from the first Update after enabling, so fields set after AddComponent
        // or Begin apply.
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float end = direction_ > 0 ? 1.0f : 0.0f;
    if (duration <= 0) {
        factor_ = end;
    } else {
        factor_ += static_cast<float>(direction_) * dt / duration;
    }
    switch (style) {
        case TweenStyle::Once:
            if ((direction_ > 0 && factor_ >= 1.0f) || (direction_ < 0 && factor_ <= 0.0f)) {
                factor_ = end;
                FinishOnce();
                return;
            }
            break;
        case TweenStyle::Loop:
            if (duration > 0 && (factor_ > 1.0f || factor_ < 0.0f)) factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            if (duration <= 0) {
                direction_ = -direction_;
            } else {
                // Reflect at the ends (a long frame may cross several times).
                while (factor_ > 1.0f || factor_ < 0.0f) {
                    if (factor_ > 1.0f) {
                        factor_ = 2.0f - factor_;
                        direction_ = -1;
                    } else {
                        factor_ = -factor_;
                        direction_ = 1;
                    }
                }
            }
            break;
    }
    Sample(factor_, false);
}

// ---- kinds ----------------------------------------------------------------------------------------

Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vector3 v) {
    if (worldSpace)
        transform().SetPosition(v);
    else
        transform().SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float blend, bool) {
    SetValue(Blend(from, to, blend));
}

TweenPosition* TweenPosition::Begin(GameObject& obj, float duration, Vector3 position, bool worldSpace) {
    TweenPosition* t = Tween::Begin<TweenPosition>(obj, duration);
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = position;
    return t;
}

void TweenScale::OnUpdate(float blend, bool) {
    SetValue(Blend(from, to, blend));
}

TweenScale* TweenScale::Begin(GameObject& obj, float duration, Vector3 scale) {
    TweenScale* t = Tween::Begin<TweenScale>(obj, duration);
    t->from = t->value();
    t->to = scale;
    return t;
}

float TweenAlpha::value() const {
    const Rect* r = GetComponent<Rect>();
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float v) {
    if (Rect* r = GetComponent<Rect>()) r->SetAlpha(v);
}

void TweenAlpha::OnUpdate(float blend, bool) {
    SetValue(Blend(from, to, blend));
}

TweenAlpha* TweenAlpha::Begin(GameObject& obj, float duration, float alpha) {
    TweenAlpha* t = Tween::Begin<TweenAlpha>(obj, duration);
    t->from = t->value();
    t->to = alpha;
    return t;
}

Color TweenColor::value() const {
    const Widget* w = GetComponent<Widget>();
    return w ? w->color : Color::white;
}

void TweenColor::SetValue(Color c) {
    if (Widget* w = GetComponent<Widget>()) w->color = c;
}

void TweenColor::OnUpdate(float blend, bool) {
    SetValue(Blend(from, to, blend));
}

TweenColor* TweenColor::Begin(GameObject& obj, float duration, Color color) {
    TweenColor* t = Tween::Begin<TweenColor>(obj, duration);
    t->from = t->value();
    t->to = color;
    return t;
}

void TweenRotation::OnUpdate(float blend, bool) {
    SetValue(Blend(from, to, blend));
}

TweenRotation* TweenRotation::Begin(GameObject& obj, float duration, Vector3 euler) {
    TweenRotation* t = Tween::Begin<TweenRotation>(obj, duration);
    t->from = t->value();
    t->to = euler;
    return t;
}

// ---- Typewriter -----------------------------------------------------------------------------------

void Typewriter::Show(std::size_t count) {
    shown_ = count;
    Label* l = label();
    if (!l) return;
    const bool encoding = l->supportEncoding;
    written_ = count >= total_ ? full_ : VisiblePrefix(full_, count, encoding);
    l->text = written_;
}

void Typewriter::ResetToBeginning() {
    Label* l = label();
    // Reading back our own partial text would lose the rest of it.
    if (l && !(active_ && l->text == written_)) full_ = l->text;
    total_ = l ? VisibleLength(full_, l->supportEncoding) : 0;
    elapsed_ = 0;
    active_ = true;
    Show(0);
}

void Typewriter::Finish() {
    if (!active_) return;
    active_ = false;
    Show(total_);
    onFinished.Invoke();
}

void Typewriter::OnEnable() {
    if (!active_) ResetToBeginning();
}

void Typewriter::Update() {
    if (!active_) return;
    Label* l = label();
    if (!l) return;
    if (l->text != written_) {
        // Someone else set the text: reveal that one from the start.
        active_ = false;
        ResetToBeginning();
    }
    elapsed_ += FrameTime(ignoreTimeScale);
    const double cps = charsPerSecond > 0 ? charsPerSecond : 0;
    std::size_t count = cps > 0 ? static_cast<std::size_t>(std::floor(elapsed_ * cps + 1e-9)) : total_;
    if (count > total_) count = total_;
    if (count != shown_) Show(count);
    if (shown_ >= total_) {
        active_ = false;
        onFinished.Invoke();
    }
}

// ---- TextList -------------------------------------------------------------------------------------

void TextList::Add(std::string text) {
    paragraphs_.push_back(std::move(text));
    const std::size_t keep = paragraphHistory > 0 ? static_cast<std::size_t>(paragraphHistory) : 0;
    while (paragraphs_.size() > keep) paragraphs_.pop_front();
    Rebuild();
}

void TextList::Clear() {
    paragraphs_.clear();
    Rebuild();
}

void TextList::Rebuild() {
    Label* l = textLabel.get();
    if (!l) l = GetComponent<Label>();
    if (!l) return;
    std::string joined;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += paragraphs_[i];
    }
    l->text = std::move(joined);
}

}  // namespace engine::ui
