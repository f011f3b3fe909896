// Drawn widgets without text: atlas sprites, textures, and the Stretch sizer.
//
// Decisions:
// - A sprite is valid when its atlas has a sprite of that name; "empty" and numeric names are
//   ordinary names.
// - Texture::drawCall() exists once the widget has asked for it and lives with the widget: its render
//   queue is the material's (3000 without one), its sorting order the panel's, and its dynamic
//   material a copy of the material made at the first request.
// - Stretch sizes the widget on its object (without one, it scales the transform) from its
//   container's area (a widget, else the Root's screen area), every Update and on enable. It reads
//   the area again only when one of its inputs changed: its own or the container's placement
//   (Transform::chainVersion), the area's rectangle (the container widget's or clipping panel's, or
//   the screen size), its fields, or its widget's size written by someone else. Which widget, panel
//   and Root it reads is looked up again when its own or the container's placement changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/descriptors.h"
#include "engine/present/camera.h"
#include "engine/present/material.h"
#include "engine/ui/widget.h"

namespace engine::ui {

#define ENGINE_UI_SPRITE_TYPES(X) X(Simple) X(Sliced) X(Tiled) X(Filled) X(Advanced)
ENGINE_ENUM(SpriteType, int, ENGINE_UI_SPRITE_TYPES)

#define ENGINE_UI_FILL_DIRECTIONS(X) X(Horizontal) X(Vertical) X(Radial90) X(Radial180) X(Radial360)
ENGINE_ENUM(FillDirection, int, ENGINE_UI_FILL_DIRECTIONS)

#define ENGINE_UI_FLIPS(X) X(Nothing) X(Horizontally) X(Vertically) X(Both)
ENGINE_ENUM(Flip, int, ENGINE_UI_FLIPS)

class Sprite : public Widget {
    ENGINE_COMPONENT(Sprite, Widget)
    ENGINE_UI_FIELDS(Sprite)

public:
    std::shared_ptr<AtlasAsset> atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    Flip flip = Flip::Nothing;

    // 0..1, clamped on write.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    bool isValid() const;
    // The atlas entry, or nullptr.
    const AtlasAsset::Sprite* atlasSprite() const;
    // Takes the atlas sprite's size (nothing when invalid).
    void MakePixelPerfect() override;

private:
    float fillAmount_ = 1;
};

struct DrawCall {
    int renderQueue = 3000;
    int sortingOrder = 0;
    std::shared_ptr<Material> dynamicMaterial;
};

class Texture : public Widget {
    ENGINE_COMPONENT(Texture, Widget)
    ENGINE_FIELDS(Texture, (mainTexture)(material)(uvRect)(flip))

public:
    std::shared_ptr<TextureAsset> mainTexture;  // a Texture2D, a RenderTexture or a descriptor
    std::shared_ptr<Material> material;
    engine::Rect uvRect{0, 0, 1, 1};
    Flip flip = Flip::Nothing;

    // Takes the texture's size (nothing without one).
    void MakePixelPerfect() override;
    // Refreshed on each call (queue and sorting order follow the material and the panel).
    DrawCall* drawCall();

private:
    std::unique_ptr<DrawCall> drawCall_;
    const Material* copiedFrom_ = nullptr;
};

#define ENGINE_UI_STRETCH_STYLES(X) X(None) X(Horizontal) X(Vertical) X(Both)
ENGINE_ENUM(StretchStyle, int, ENGINE_UI_STRETCH_STYLES)

class Stretch : public MonoBehaviour {
    ENGINE_COMPONENT(Stretch, MonoBehaviour)
    ENGINE_FIELDS(Stretch, (style)(relativeSize)(container)(borderPadding)(uiCamera))

public:
    StretchStyle style = StretchStyle::None;
    Vector2 relativeSize{1, 1};
    Ref<GameObject> container;  // none: the Root's screen area
    Vector2 borderPadding{};    // UI units taken off each side
    Ref<Camera> uiCamera;       // the UI camera whose view it fills; held only (the area is the Root's)

    void Apply();
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Times Apply read the area and wrote the size (an Apply with no input changed does neither).
    std::uint64_t layouts() const { return layouts_; }

private:
    // The area's rectangle in its source's space, from the components looked up last.
    bool AreaRect(engine::Rect& out) const;
    void ApplyNow();

    std::uint64_t layouts_ = 0;
    bool fresh_ = false;
    GameObject* lastContainer_ = nullptr;  // compared only
    std::uint64_t selfVersion_ = 0;
    std::uint64_t containerVersion_ = 0;
    engine::Rect lastArea_{};
    StretchStyle lastStyle_ = StretchStyle::None;
    Vector2 lastRelative_{};
    Vector2 lastPadding_{};
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    Ref<Widget> widget_;
    Ref<Widget> containerWidget_;
    Ref<Panel> containerPanel_;
    Ref<Root> root_;
};

}  // namespace engine::ui
