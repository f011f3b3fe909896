#include "engine/ui/sprite.h"

#include <algorithm>

namespace engine::ui {

void Sprite::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("atlas", &Sprite::atlas);
    b.Add("spriteName", &Sprite::spriteName);
    b.Add("type", &Sprite::type);
    b.Add("fillDirection", &Sprite::fillDirection);
    AddProperty(b, "fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount);
    b.Add("invert", &Sprite::invert);
    b.Add("flip", &Sprite::flip);
}

const AtlasAsset::Sprite* Sprite::atlasSprite() const {
    return atlas ? atlas->FindSprite(spriteName) : nullptr;
}

bool Sprite::isValid() const {
    return atlasSprite() != nullptr;
}

void Sprite::MakePixelPerfect() {
    if (const AtlasAsset::Sprite* s = atlasSprite()) {
        width = s->width;
        height = s->height;
    }
}

void Texture::MakePixelPerfect() {
    if (mainTexture) {
        width = mainTexture->width;
        height = mainTexture->height;
    }
}

DrawCall* Texture::drawCall() {
    if (!drawCall_) drawCall_ = std::make_unique<DrawCall>();
    if (material.get() != copiedFrom_) {
        copiedFrom_ = material.get();
        drawCall_->dynamicMaterial = material ? material->Clone() : nullptr;
    }
    drawCall_->renderQueue = material ? material->renderQueue() : 3000;
    const Panel* p = panel();
    drawCall_->sortingOrder = p ? p->effectiveSortingOrder() : 0;
    return drawCall_.get();
}

void Stretch::Apply() {
    if (style == StretchStyle::None) return;
    std::array<Vector3, 4> corners;
    if (GameObject* c = container.get()) {
        corners = AnchorTargetCorners(c->transform());
    } else if (const Root* root = Root::Find(gameObject())) {
        corners = root->worldCorners();
    } else {
        return;
    }
    // The container's size in this object's space.
    const Vector3 a = transform().InverseTransformPoint(corners[0]);
    const Vector3 b = transform().InverseTransformPoint(corners[2]);
    Widget* w = GetComponent<Widget>();
    const Vector3 scale = transform().localScale();
    const float areaW = std::abs(b.x - a.x) * (w ? 1.0f : scale.x) - 2 * borderPadding.x;
    const float areaH = std::abs(b.y - a.y) * (w ? 1.0f : scale.y) - 2 * borderPadding.y;
    const bool horizontal = style == StretchStyle::Horizontal || style == StretchStyle::Both;
    const bool vertical = style == StretchStyle::Vertical || style == StretchStyle::Both;
    if (w) {
        if (horizontal) w->width = std::max(0, Mathf::RoundToInt(areaW * relativeSize.x));
        if (vertical) w->height = std::max(0, Mathf::RoundToInt(areaH * relativeSize.y));
    } else {
        Vector3 s = scale;
        if (horizontal) s.x = areaW * relativeSize.x;
        if (vertical) s.y = areaH * relativeSize.y;
        transform().SetLocalScale(s);
    }
}

}  // namespace engine::ui
