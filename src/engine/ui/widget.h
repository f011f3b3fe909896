// The toolkit's spatial base: the UI root, the Rect base with its anchors, panels and widgets.
//
// Widgets live under a Root, in UI units with y up. The Root's transform scale is 2 / activeHeight
// and UI cameras are orthographic with size 1, so the screen is activeHeight units high.
//
// Decisions:
// - ConstrainedOnMobiles behaves as Constrained everywhere (the platform is a phone).
// - A Rect's parent rect is the nearest Rect on an ancestor object (a widget before a panel when an
//   object has both); a widget sharing its object with a panel counts that panel as its parent, so
//   finalAlpha = alpha x parent's finalAlpha covers ancestors and the panel alike.
// - Side anchoring places the object's origin on a side (or the centre) of its container (a widget's
//   rectangle, else the Root's screen area) plus pixelOffset in UI units. Edge anchors are for widgets:
//   an edge whose target is set becomes lerp(target min, target max, relative) + absolute in the
//   parent's space; a target without a widget (a camera, the root) stands for the screen area.
// - Anchors update on enable, on UpdateAnchors(), and every Update when anchorUpdate is OnUpdate.
// - A widget's collider (autoResizeCollider) follows its size and pivot whenever the event system
//   tests it, and in LateUpdate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/fields.h"

namespace engine {
class BoxCollider;
}

namespace engine::ui {

#define ENGINE_UI_PIVOTS(X) \
    X(TopLeft) X(Top) X(TopRight) X(Left) X(Center) X(Right) X(BottomLeft) X(Bottom) X(BottomRight)
ENGINE_ENUM(Pivot, int, ENGINE_UI_PIVOTS)
// (0, 0) at the bottom left, (1, 1) at the top right.
Vector2 PivotOffset(Pivot pivot);

#define ENGINE_UI_ANCHOR_SIDES(X) \
    X(None) X(BottomLeft) X(Left) X(TopLeft) X(Top) X(TopRight) X(Right) X(BottomRight) X(Bottom) X(Center)
ENGINE_ENUM(AnchorSide, int, ENGINE_UI_ANCHOR_SIDES)
// The side's point in a unit square, (0, 0) bottom left.
Vector2 AnchorSidePoint(AnchorSide side);

#define ENGINE_UI_ANCHOR_UPDATES(X) X(OnEnable) X(OnUpdate)
ENGINE_ENUM(AnchorUpdate, int, ENGINE_UI_ANCHOR_UPDATES)

#define ENGINE_UI_ROOT_SCALINGS(X) X(Flexible) X(Constrained) X(ConstrainedOnMobiles)
ENGINE_ENUM(RootScaling, int, ENGINE_UI_ROOT_SCALINGS)

class Root : public MonoBehaviour {
    ENGINE_COMPONENT(Root, MonoBehaviour)
    ENGINE_FIELDS(
        Root, (scalingStyle)(manualWidth)(manualHeight)(minimumHeight)(maximumHeight)(fitWidth)(fitHeight))

public:
    RootScaling scalingStyle = RootScaling::Constrained;
    int manualWidth = 720;
    int manualHeight = 1280;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;

    // Constrained: RoundToInt(manualWidth / aspect) when fitting the width and the screen is narrower
    // than manualWidth x manualHeight, else manualHeight. Flexible: the screen height within the bounds.
    int activeHeight() const;
    // activeHeight / screen height: UI units per screen pixel.
    float pixelSizeAdjustment() const;
    // The screen in UI units (activeHeight x aspect by activeHeight).
    Vector2 screenSize() const;
    // The screen area in world space, centred on the root.
    std::array<Vector3, 4> worldCorners() const;  // bottom left, top left, top right, bottom right
    // Sets the transform's scale from activeHeight (also done on enable and every Update).
    void UpdateScale();

    // The nearest root among obj and its ancestors, or nullptr.
    static Root* Find(const GameObject& obj);
    static float GetPixelSizeAdjustment(const GameObject& obj);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// An edge anchor: edge = lerp(target min, target max, relative) + absolute.
struct AnchorPoint {
    Ref<Transform> target;
    float relative = 0;
    int absolute = 0;

    bool isSet() const { return static_cast<bool>(target); }
};

class Rect : public MonoBehaviour {
    ENGINE_COMPONENT(Rect, MonoBehaviour)
    ENGINE_UI_FIELDS(Rect)

public:
    // Side anchor.
    AnchorSide side = AnchorSide::None;
    Vector2 pixelOffset{};
    Ref<GameObject> sideContainer;  // none: the Root's screen area
    // Edge anchors.
    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    AnchorUpdate anchorUpdate = AnchorUpdate::OnEnable;

    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // alpha x the parent rect's finalAlpha.
    float finalAlpha() const;
    // The nearest Rect on an ancestor (or the panel of a widget's own object).
    Rect* parentRect() const;

    bool isAnchored() const;
    void UpdateAnchors();

    void OnEnable() override;
    void Update() override;

protected:
    // Applies the anchored edges to the rectangle (widgets); in the parent's space.
    virtual void ApplyEdgeAnchors(const float* left, const float* right, const float* bottom,
                                  const float* top) {
        (void)left, (void)right, (void)bottom, (void)top;
    }
};

// The edges of whatever an anchor or container names, in world space.
std::array<Vector3, 4> AnchorTargetCorners(const Transform& target);

#define ENGINE_UI_CLIPPINGS(X) X(None) X(Clip) X(SoftClip) X(ConstrainButDontClip)
ENGINE_ENUM(Clipping, int, ENGINE_UI_CLIPPINGS)

class Widget;

class Panel : public Rect {
    ENGINE_COMPONENT(Panel, Rect)
    ENGINE_UI_FIELDS(Panel)

public:
    int depth = 0;
    int sortingOrder = 0;
    bool useSortingOrder = false;  // the explicit-sorting switch
    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0, 0, 300, 200};  // centre x, y, width, height in the panel's space
    Vector2 clipOffset{};
    Vector2 clipSoftness{4, 4};

    // Template field "alpha"; clamped to 0..1.
    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = Mathf::Clamp01(alpha); }
    // The sorting order used for drawing and hits: sortingOrder with explicit sorting, else 0.
    int effectiveSortingOrder() const { return useSortingOrder ? sortingOrder : 0; }
    bool clips() const { return clipping == Clipping::Clip || clipping == Clipping::SoftClip; }
    // The clip rectangle in the panel's space: the base region moved by clipOffset.
    engine::Rect finalClipRect() const;
    // Corners of the clip area (clipping) or of the Root's screen area (no clipping), world space.
    std::array<Vector3, 4> worldCorners() const;
    // Inside the clip area (always true without clipping).
    bool IsVisible(Vector3 worldPoint) const;
    // The widget's rectangle overlaps the clip area (always true without clipping).
    bool IsVisible(const Widget& widget) const;

    // The nearest panel on obj or an ancestor.
    static Panel* Find(const GameObject& obj);

private:
    float alpha_ = 1;
};

class Widget : public Rect {
    ENGINE_COMPONENT(Widget, Rect)
    ENGINE_FIELDS(Widget, (depth)(width)(height)(pivot)(color)(autoResizeCollider))

public:
    int depth = 0;
    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    Color color = Color::white;
    bool autoResizeCollider = false;

    float alpha() const override { return Mathf::Clamp01(color.a); }
    void SetAlpha(float alpha) override { color.a = Mathf::Clamp01(alpha); }
    Vector2 pivotOffset() const { return PivotOffset(pivot); }
    void SetDimensions(int w, int h) { width = w, height = h; }
    // Bottom left, top left, top right, bottom right; local and world space.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The rectangle in the object's space.
    engine::Rect localRect() const;
    // Centre of the rectangle in world space.
    Vector3 worldCenter() const;

    // The nearest panel on this object or an ancestor (nullptr when none).
    Panel* panel() const;
    // Enabled, active in hierarchy, finalAlpha > 0.001 and inside its panel's clip area. A disabled
    // widget hides only itself.
    bool isVisible() const;
    // The collider on this object takes the rectangle (autoResizeCollider).
    void ResizeCollider();
    // Natural size of the content (sprites, textures); plain widgets keep theirs.
    virtual void MakePixelPerfect() {}

    // Draw and hit order: (explicit sorting order or 0, panel depth, widget depth, creation order);
    // larger is on top.
    struct OrderKey {
        int sortingOrder = 0;
        int panelDepth = 0;
        int depth = 0;
        std::uint64_t creation = 0;
        friend bool operator<(const OrderKey& a, const OrderKey& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
            if (a.depth != b.depth) return a.depth < b.depth;
            return a.creation < b.creation;
        }
    };
    OrderKey orderKey() const;

    void LateUpdate() override;

protected:
    void ApplyEdgeAnchors(const float* left, const float* right, const float* bottom,
                          const float* top) override;

private:
    // The first collider on the object, as GetComponent found it last (components never reorder).
    Ref<BoxCollider> collider_;
};

}  // namespace engine::ui
