#include "engine/ui/scroll.h"

#include <cmath>

#include "engine/time.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

float FrameTime(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

constexpr float kSnapSqr = 0.01f;  // within 0.1 units

}  // namespace

// ---- ScrollView -----------------------------------------------------------------------------------

void ScrollView::SetContent(IScrollContent* content, Component* owner) {
    content_ = content;
    contentOwner_ = Ref<Component>(owner);
}

bool ScrollView::GetBounds(Vector2& mn, Vector2& mx) const {
    if (content_ && contentOwner_ && !contentOwner_->IsPendingDestroy())
        return content_->GetContentBounds(mn, mx);
    const Panel* p = panel();
    bool any = false;
    mn = Vector2(Mathf::Infinity, Mathf::Infinity);
    mx = Vector2(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Widget* w : gameObject().GetComponentsInChildren<Widget>()) {
        if (w->IsPendingDestroy() || w->panel() != p) continue;
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 local = transform().InverseTransformPoint(c);
            mn = Vector2::Min(mn, Vector2(local));
            mx = Vector2::Max(mx, Vector2(local));
            any = true;
        }
    }
    return any;
}

bool ScrollView::canMoveHorizontally() const {
    const bool axis = movement == ScrollMovement::Horizontal || movement == ScrollMovement::Unrestricted ||
                      (movement == ScrollMovement::Custom && customMovement.x != 0);
    if (!axis || !disableDragIfFits) return axis;
    Vector2 mn, mx;
    const Panel* p = panel();
    if (!p || !GetBounds(mn, mx)) return false;
    return mx.x - mn.x > p->finalClipRect().width;
}

bool ScrollView::canMoveVertically() const {
    const bool axis = movement == ScrollMovement::Vertical || movement == ScrollMovement::Unrestricted ||
                      (movement == ScrollMovement::Custom && customMovement.y != 0);
    if (!axis || !disableDragIfFits) return axis;
    Vector2 mn, mx;
    const Panel* p = panel();
    if (!p || !GetBounds(mn, mx)) return false;
    return mx.y - mn.y > p->finalClipRect().height;
}

void ScrollView::MoveRelative(Vector3 relative) {
    transform().SetLocalPosition(transform().localPosition() + relative);
    if (Panel* p = panel()) p->clipOffset -= Vector2(relative);
    onMoved.Invoke();
}

Vector2 ScrollView::ConstrainOffset() const {
    const Panel* p = panel();
    Vector2 mn, mx;
    if (!p || !GetBounds(mn, mx)) return {};
    const engine::Rect clip = p->finalClipRect();
    // A move by d shifts the clip area by -d in the panel's space, so the content by +d relative to it.
    Vector2 offset;
    // Horizontal: fits -> left edges meet; else close the gap on whichever side shows one.
    if (mx.x - mn.x <= clip.width) {
        offset.x = clip.xMin() - mn.x;
    } else if (mn.x > clip.xMin()) {
        offset.x = clip.xMin() - mn.x;
    } else if (mx.x < clip.xMax()) {
        offset.x = clip.xMax() - mx.x;
    }
    // Vertical: fits -> top edges meet.
    if (mx.y - mn.y <= clip.height) {
        offset.y = clip.yMax() - mx.y;
    } else if (mx.y < clip.yMax()) {
        offset.y = clip.yMax() - mx.y;
    } else if (mn.y > clip.yMin()) {
        offset.y = clip.yMin() - mn.y;
    }
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Vector2 offset = ConstrainOffset();
    if (!horizontal || !canMoveHorizontally()) offset.x = 0;
    if (!vertical || !canMoveVertically()) offset.y = 0;
    if (offset.sqrMagnitude() <= 0.0001f) return false;
    if (instant) {
        MoveRelative(Vector3(offset));
    } else {
        PanelSpring::Begin(gameObject(), transform().localPosition() + Vector3(offset), 13);
    }
    return true;
}

void ScrollView::SetDragAmount(float x, float y) {
    const Panel* p = panel();
    Vector2 mn, mx;
    if (!p || !GetBounds(mn, mx)) return;
    const engine::Rect clip = p->finalClipRect();
    const float overflowX = std::max(0.0f, (mx.x - mn.x) - clip.width);
    const float overflowY = std::max(0.0f, (mx.y - mn.y) - clip.height);
    Vector3 move;
    // Content left relative to the view's left becomes -x * overflow; content top relative to the
    // view's top becomes +y * overflow. A move by d changes both relations by d.
    if (canMoveHorizontally()) move.x = -Mathf::Clamp01(x) * overflowX - (mn.x - clip.xMin());
    if (canMoveVertically()) move.y = Mathf::Clamp01(y) * overflowY - (mx.y - clip.yMax());
    if (move.sqrMagnitude() > 0) MoveRelative(move);
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        if (PanelSpring* s = GetComponent<PanelSpring>(); s && s->enabled()) s->SetEnabled(false);
        dragging_ = true;
        onDragStarted.Invoke();
        return;
    }
    if (!dragging_) return;
    dragging_ = false;
    if (restrictWithinPanel) RestrictWithinBounds(false);
    onDragFinished.Invoke();
}

void ScrollView::Drag(Vector2 pixelDelta) {
    Vector2 d = pixelDelta * Root::GetPixelSizeAdjustment(gameObject());
    if (movement == ScrollMovement::Custom) {
        d = Vector2(d.x * customMovement.x, d.y * customMovement.y);
    } else {
        if (!canMoveHorizontally()) d.x = 0;
        if (!canMoveVertically()) d.y = 0;
    }
    if (d.sqrMagnitude() > 0) MoveRelative(Vector3(d));
}

// ---- DragScroll -----------------------------------------------------------------------------------

ScrollView* DragScroll::target() {
    if (ScrollView* sv = scrollView.get()) return sv;
    ScrollView* found = gameObject().GetComponentInParent<ScrollView>();
    scrollView = Ref<ScrollView>(found);
    return found;
}

void DragScroll::OnPress(bool pressed) {
    if (ScrollView* sv = target()) sv->Press(pressed);
}

void DragScroll::OnDrag(Vector2 delta) {
    if (ScrollView* sv = target()) sv->Drag(delta);
}

// ---- Spring ---------------------------------------------------------------------------------------

Spring* Spring::Begin(GameObject& obj, Vector3 pos, float strength) {
    Spring* s = obj.GetComponent<Spring>();
    if (!s) s = obj.AddComponent<Spring>();
    s->target = pos;
    s->strength = strength;
    s->onFinished.Clear();
    if (!s->enabled()) s->SetEnabled(true);
    return s;
}

void Spring::Update() {
    const float dt = FrameTime(ignoreTimeScale);
    Transform& t = transform();
    const Vector3 before = worldSpace ? t.position() : t.localPosition();
    Vector3 after = Vector3::Lerp(before, target, 1.0f - std::exp(-strength * dt));
    const bool done = (after - target).sqrMagnitude() <= kSnapSqr;
    if (done) after = target;
    if (worldSpace)
        t.SetPosition(after);
    else
        t.SetLocalPosition(after);
    if (updateScrollView) {
        if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) sv->NotifyMoved();
    }
    if (done) {
        SetEnabled(false);
        Spring* previous = current;
        current = this;
        onFinished.Invoke();
        current = previous;
    }
}

// ---- PanelSpring ----------------------------------------------------------------------------------

PanelSpring* PanelSpring::Begin(GameObject& panelObject, Vector3 pos, float strength) {
    PanelSpring* s = panelObject.GetComponent<PanelSpring>();
    if (!s) s = panelObject.AddComponent<PanelSpring>();
    s->target = pos;
    s->strength = strength;
    s->onFinished.Clear();
    if (!s->enabled()) s->SetEnabled(true);
    return s;
}

void PanelSpring::Update() {
    const float dt = FrameTime(ignoreTimeScale);
    Transform& t = transform();
    const Vector3 before = t.localPosition();
    Vector3 after = Vector3::Lerp(before, target, 1.0f - std::exp(-strength * dt));
    const bool done = (after - target).sqrMagnitude() <= kSnapSqr;
    if (done) after = target;
    const Vector3 offset = after - before;
    if (ScrollView* sv = GetComponent<ScrollView>()) {
        sv->MoveRelative(offset);
    } else {
        t.SetLocalPosition(after);
        if (Panel* p = GetComponent<Panel>()) p->clipOffset -= Vector2(offset);
    }
    if (done) {
        SetEnabled(false);
        onFinished.Invoke();
    }
}

// ---- Centering ------------------------------------------------------------------------------------

void Centering::CenterOn(Transform* target) {
    Panel* p = Panel::Find(gameObject());
    if (!p || !target) return;
    const engine::Rect clip = p->finalClipRect();
    const Vector3 cp = p->transform().InverseTransformPoint(target->position());
    Vector3 offset(cp.x - clip.center().x, cp.y - clip.center().y, 0);
    if (const ScrollView* sv = p->GetComponent<ScrollView>()) {
        if (!sv->canMoveHorizontally()) offset.x = 0;
        if (!sv->canMoveVertically()) offset.y = 0;
    }
    centered_ = Ref<GameObject>(&target->gameObject());
    PanelSpring* spring =
        PanelSpring::Begin(p->gameObject(), p->transform().localPosition() - offset, springStrength);
    const Ref<Centering> self(this);
    spring->onFinished.Add([self] {
        if (self) self->onFinished.Invoke();
    });
}

void Centering::Recenter() {
    Panel* p = Panel::Find(gameObject());
    if (!p) return;
    const engine::Rect clip = p->finalClipRect();
    const Vector3 centre = p->transform().TransformPoint(Vector3(clip.center()));
    Transform* best = nullptr;
    float bestDist = Mathf::Infinity;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy() || child->gameObject().IsPendingDestroy()) continue;
        const float d = (child->position() - centre).sqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = child;
        }
    }
    if (best) CenterOn(best);
}

void Centering::Start() {
    if (hooked_) return;
    if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) {
        const Ref<Centering> self(this);
        sv->onDragFinished.Add([self] {
            if (self && self->isActiveAndEnabled()) self->Recenter();
        });
        hooked_ = true;
    }
}

}  // namespace engine::ui
