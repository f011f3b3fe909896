#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/hot_path.h"
#include "engine/present/physics.h"
#include "engine/ui/event_system.h"

namespace engine::ui {
namespace {

std::array<Vector3, 4> TransformCorners(const Transform& t, float x0, float y0, float x1, float y1,
                                        float z = 0) {
    return {t.TransformPoint({x0, y0, z}), t.TransformPoint({x0, y1, z}), t.TransformPoint({x1, y1, z}),
            t.TransformPoint({x1, y0, z})};
}

Vector3 ToParentSpace(const Transform& t, Vector3 world) {
    const Transform* parent = t.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Min and max of corners taken into t's parent space.
void ParentSpaceBounds(const Transform& t, const std::array<Vector3, 4>& worldCorners, Vector2& mn,
                       Vector2& mx) {
    mn = Vector2(Mathf::Infinity, Mathf::Infinity);
    mx = Vector2(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& w : worldCorners) {
        const Vector3 p = ToParentSpace(t, w);
        mn = Vector2::Min(mn, Vector2(p));
        mx = Vector2::Max(mx, Vector2(p));
    }
}

}  // namespace

ENGINE_HOT_PATH Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

Vector2 AnchorSidePoint(AnchorSide side) {
    switch (side) {
        case AnchorSide::BottomLeft:
            return {0, 0};
        case AnchorSide::Left:
            return {0, 0.5f};
        case AnchorSide::TopLeft:
            return {0, 1};
        case AnchorSide::Top:
            return {0.5f, 1};
        case AnchorSide::TopRight:
            return {1, 1};
        case AnchorSide::Right:
            return {1, 0.5f};
        case AnchorSide::BottomRight:
            return {1, 0};
        case AnchorSide::Bottom:
            return {0.5f, 0};
        case AnchorSide::Center:
        case AnchorSide::None:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

// ---- Root -----------------------------------------------------------------------------------------

ENGINE_HOT_PATH int Root::activeHeight() const {
    const int screenW = Screen::width();
    const int screenH = Screen::height();
    if (scalingStyle == RootScaling::Flexible) {
        return std::clamp(screenH, std::min(minimumHeight, maximumHeight),
                          std::max(minimumHeight, maximumHeight));
    }
    if (screenW <= 0 || screenH <= 0 || manualHeight <= 0) return manualHeight > 0 ? manualHeight : 1;
    const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
    const float reference = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
    if (fitWidth && aspect < reference) {
        const int h = Mathf::RoundToInt(static_cast<float>(manualWidth) / aspect);
        return h > 0 ? h : 1;
    }
    return manualHeight;
}

float Root::pixelSizeAdjustment() const {
    const int screenH = Screen::height();
    return screenH > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(screenH) : 1.0f;
}

Vector2 Root::screenSize() const {
    const float h = static_cast<float>(activeHeight());
    const int screenH = Screen::height();
    const float aspect =
        screenH > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(screenH) : 1.0f;
    return {h * aspect, h};
}

std::array<Vector3, 4> Root::worldCorners() const {
    const Vector2 half = screenSize() * 0.5f;
    return TransformCorners(transform(), -half.x, -half.y, half.x, half.y);
}

ENGINE_HOT_PATH void Root::UpdateScale() {
    const float s = 2.0f / static_cast<float>(activeHeight());
    const Vector3 scale(s, s, s);
    if (!transform().localScale().Equals(scale)) transform().SetLocalScale(scale);
}

Root* Root::Find(const GameObject& obj) {
    return obj.GetComponentInParent<Root>();
}

float Root::GetPixelSizeAdjustment(const GameObject& obj) {
    const Root* root = Find(obj);
    return root ? root->pixelSizeAdjustment() : 1.0f;
}

void Root::Awake() {
    EventSystem::Current();
    UpdateScale();
}
void Root::OnEnable() {
    UpdateScale();
}
ENGINE_HOT_PATH void Root::Update() {
    UpdateScale();
}

// ---- Rect -----------------------------------------------------------------------------------------

void Rect::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("side", &Rect::side);
    b.Add("pixelOffset", &Rect::pixelOffset);
    b.Add("sideContainer", &Rect::sideContainer);
    AddNested(b, "leftAnchorTarget", &Rect::leftAnchor, &AnchorPoint::target);
    AddNested(b, "leftAnchorRelative", &Rect::leftAnchor, &AnchorPoint::relative);
    AddNested(b, "leftAnchorAbsolute", &Rect::leftAnchor, &AnchorPoint::absolute);
    AddNested(b, "rightAnchorTarget", &Rect::rightAnchor, &AnchorPoint::target);
    AddNested(b, "rightAnchorRelative", &Rect::rightAnchor, &AnchorPoint::relative);
    AddNested(b, "rightAnchorAbsolute", &Rect::rightAnchor, &AnchorPoint::absolute);
    AddNested(b, "bottomAnchorTarget", &Rect::bottomAnchor, &AnchorPoint::target);
    AddNested(b, "bottomAnchorRelative", &Rect::bottomAnchor, &AnchorPoint::relative);
    AddNested(b, "bottomAnchorAbsolute", &Rect::bottomAnchor, &AnchorPoint::absolute);
    AddNested(b, "topAnchorTarget", &Rect::topAnchor, &AnchorPoint::target);
    AddNested(b, "topAnchorRelative", &Rect::topAnchor, &AnchorPoint::relative);
    AddNested(b, "topAnchorAbsolute", &Rect::topAnchor, &AnchorPoint::absolute);
    b.Add("anchorUpdate", &Rect::anchorUpdate);
}

Rect* Rect::parentRect() const {
    const GameObject& obj = gameObject();
    if (dynamic_cast<const Widget*>(this)) {
        if (Panel* own = obj.GetComponent<Panel>()) return own;
    }
    for (GameObject* p = engine::detail::ParentObject(obj); p; p = engine::detail::ParentObject(*p)) {
        if (Widget* w = p->GetComponent<Widget>()) return w;
        if (Panel* panel = p->GetComponent<Panel>()) return panel;
    }
    return nullptr;
}

float Rect::finalAlpha() const {
    const Rect* parent = parentRect();
    return alpha() * (parent ? parent->finalAlpha() : 1.0f);
}

bool Rect::isAnchored() const {
    return side != AnchorSide::None || leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() ||
           topAnchor.isSet();
}

std::array<Vector3, 4> AnchorTargetCorners(const Transform& target) {
    const GameObject& obj = target.gameObject();
    if (const Widget* w = obj.GetComponent<Widget>()) return w->worldCorners();
    if (const Panel* p = obj.GetComponent<Panel>()) return p->worldCorners();
    if (const Root* root = Root::Find(obj)) return root->worldCorners();
    const Vector3 at = target.position();
    return {at, at, at, at};
}

void Rect::UpdateAnchors() {
    Transform& t = transform();
    if (side != AnchorSide::None) {
        std::array<Vector3, 4> corners;
        bool have = false;
        if (GameObject* container = sideContainer.get()) {
            corners = AnchorTargetCorners(container->transform());
            have = true;
        } else if (const Root* root = Root::Find(gameObject())) {
            corners = root->worldCorners();
            have = true;
        }
        if (have) {
            Vector2 mn, mx;
            ParentSpaceBounds(t, corners, mn, mx);
            const Vector2 k = AnchorSidePoint(side);
            Vector3 pos = t.localPosition();
            pos.x = Mathf::LerpUnclamped(mn.x, mx.x, k.x) + pixelOffset.x;
            pos.y = Mathf::LerpUnclamped(mn.y, mx.y, k.y) + pixelOffset.y;
            t.SetLocalPosition(pos);
        }
    }
    float edges[4];
    const float* set[4] = {nullptr, nullptr, nullptr, nullptr};
    const AnchorPoint* anchors[4] = {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor};
    for (int i = 0; i < 4; ++i) {
        Transform* target = anchors[i]->target.get();
        if (!target) continue;
        Vector2 mn, mx;
        ParentSpaceBounds(t, AnchorTargetCorners(*target), mn, mx);
        const bool horizontal = i < 2;
        const float lo = horizontal ? mn.x : mn.y;
        const float hi = horizontal ? mx.x : mx.y;
        edges[i] =
            Mathf::LerpUnclamped(lo, hi, anchors[i]->relative) + static_cast<float>(anchors[i]->absolute);
        set[i] = &edges[i];
    }
    if (set[0] || set[1] || set[2] || set[3]) ApplyEdgeAnchors(set[0], set[1], set[2], set[3]);
}

void Rect::OnEnable() {
    if (isAnchored()) UpdateAnchors();
}

ENGINE_HOT_PATH void Rect::Update() {
    if (anchorUpdate == AnchorUpdate::OnUpdate && isAnchored()) UpdateAnchors();
}

// ---- Panel ----------------------------------------------------------------------------------------

void Panel::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("depth", &Panel::depth);
    AddProperty(b, "alpha", &Panel::alpha, &Panel::SetAlpha);
    b.Add("sortingOrder", &Panel::sortingOrder);
    b.Add("useSortingOrder", &Panel::useSortingOrder);
    b.Add("clipping", &Panel::clipping);
    b.Add("baseClipRegion", &Panel::baseClipRegion);
    b.Add("clipOffset", &Panel::clipOffset);
    b.Add("clipSoftness", &Panel::clipSoftness);
}

engine::Rect Panel::finalClipRect() const {
    const float cx = baseClipRegion.x + clipOffset.x;
    const float cy = baseClipRegion.y + clipOffset.y;
    return {cx - baseClipRegion.z * 0.5f, cy - baseClipRegion.w * 0.5f, baseClipRegion.z, baseClipRegion.w};
}

std::array<Vector3, 4> Panel::worldCorners() const {
    if (clips()) {
        const engine::Rect r = finalClipRect();
        return TransformCorners(transform(), r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }
    if (const Root* root = Root::Find(gameObject())) return root->worldCorners();
    const Vector3 at = transform().position();
    return {at, at, at, at};
}

bool Panel::IsVisible(Vector3 worldPoint) const {
    if (!clips()) return true;
    const Vector3 p = transform().InverseTransformPoint(worldPoint);
    const engine::Rect r = finalClipRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool Panel::IsVisible(const Widget& widget) const {
    if (!clips()) return true;
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& w : widget.worldCorners()) {
        const Vector3 p = transform().InverseTransformPoint(w);
        mn = Vector2::Min(mn, Vector2(p));
        mx = Vector2::Max(mx, Vector2(p));
    }
    const engine::Rect r = finalClipRect();
    return mx.x > r.xMin() && mn.x < r.xMax() && mx.y > r.yMin() && mn.y < r.yMax();
}

Panel* Panel::Find(const GameObject& obj) {
    return obj.GetComponentInParent<Panel>();
}

// ---- Widget ---------------------------------------------------------------------------------------

ENGINE_HOT_PATH engine::Rect Widget::localRect() const {
    const Vector2 p = pivotOffset();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return {-p.x * w, -p.y * h, w, h};
}

std::array<Vector3, 4> Widget::localCorners() const {
    const engine::Rect r = localRect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    const engine::Rect r = localRect();
    return TransformCorners(transform(), r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

Vector3 Widget::worldCenter() const {
    const engine::Rect r = localRect();
    return transform().TransformPoint(Vector3(r.center()));
}

Panel* Widget::panel() const {
    return Panel::Find(gameObject());
}

bool Widget::isVisible() const {
    if (!enabled() || !gameObject().activeInHierarchy()) return false;
    if (finalAlpha() <= 0.001f) return false;
    const Panel* p = panel();
    return p ? p->IsVisible(*this) : true;
}

ENGINE_HOT_PATH void Widget::ResizeCollider() {
    // Every LateUpdate asks: keep the answer while that collider lives.
    BoxCollider* box = collider_.get();
    if (!box) {
        box = GetComponent<BoxCollider>();
        if (!box) return;
        collider_ = Ref<BoxCollider>(box);
    }
    const engine::Rect r = localRect();
    const Vector2 c = r.center();
    box->center = Vector3(c.x, c.y, box->center.z);
    box->size = Vector3(r.width, r.height, box->size.z);
}

Widget::OrderKey Widget::orderKey() const {
    OrderKey key;
    if (const Panel* p = panel()) {
        key.sortingOrder = p->effectiveSortingOrder();
        key.panelDepth = p->depth;
    }
    key.depth = depth;
    key.creation = creationIndex();
    return key;
}

ENGINE_HOT_PATH void Widget::LateUpdate() {
    if (autoResizeCollider) ResizeCollider();
}

void Widget::ApplyEdgeAnchors(const float* left, const float* right, const float* bottom, const float* top) {
    Transform& t = transform();
    Vector3 pos = t.localPosition();
    const Vector2 p = pivotOffset();
    float x0 = pos.x - p.x * static_cast<float>(width);
    float x1 = x0 + static_cast<float>(width);
    float y0 = pos.y - p.y * static_cast<float>(height);
    float y1 = y0 + static_cast<float>(height);
    if (left && right) {
        x0 = *left, x1 = *right;
    } else if (left) {
        x1 = *left + (x1 - x0), x0 = *left;
    } else if (right) {
        x0 = *right - (x1 - x0), x1 = *right;
    }
    if (bottom && top) {
        y0 = *bottom, y1 = *top;
    } else if (bottom) {
        y1 = *bottom + (y1 - y0), y0 = *bottom;
    } else if (top) {
        y0 = *top - (y1 - y0), y1 = *top;
    }
    width = std::max(0, Mathf::RoundToInt(x1 - x0));
    height = std::max(0, Mathf::RoundToInt(y1 - y0));
    pos.x = x0 + p.x * static_cast<float>(width);
    pos.y = y0 + p.y * static_cast<float>(height);
    t.SetLocalPosition(pos);
}

}  // namespace engine::ui
