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

bool Stretch::AreaRect(engine::Rect& out) const {
    if (lastContainer_) {
        if (const Widget* w = containerWidget_.get()) return out = w->localRect(), true;
        if (const Panel* p = containerPanel_.get(); p && p->clips()) return out = p->finalClipRect(), true;
    }
    if (const Root* root = root_.get()) {
        const Vector2 size = root->screenSize();
        return out = engine::Rect(Vector2{}, size), true;
    }
    out = engine::Rect{};
    return lastContainer_ != nullptr;
}

void Stretch::Apply() {
    if (style == StretchStyle::None) return;
    GameObject* c = container.get();
    const std::uint64_t selfVersion = transform().chainVersion();
    const std::uint64_t containerVersion = c ? c->transform().chainVersion() : 0;
    const bool placed =
        fresh_ && c == lastContainer_ && selfVersion == selfVersion_ && containerVersion == containerVersion_;
    if (!placed) {
        // A move or re-parenting may bring other components into play: look them up again.
        lastContainer_ = c;
        widget_ = Ref<Widget>(GetComponent<Widget>());
        containerWidget_ = Ref<Widget>(c ? c->GetComponent<Widget>() : nullptr);
        containerPanel_ = Ref<Panel>(c ? c->GetComponent<Panel>() : nullptr);
        root_ = Ref<Root>(Root::Find(c ? *c : gameObject()));
    }
    engine::Rect area;
    const bool hasArea = AreaRect(area);
    const Widget* w = widget_.get();
    if (placed && hasArea && area == lastArea_ && style == lastStyle_ && relativeSize.Equals(lastRelative_) &&
        borderPadding.Equals(lastPadding_) && (!w || (w->width == lastWidth_ && w->height == lastHeight_)))
        return;
    ApplyNow();
    fresh_ = hasArea;
    lastArea_ = area;
    lastStyle_ = style;
    lastRelative_ = relativeSize;
    lastPadding_ = borderPadding;
    lastWidth_ = w ? w->width : 0;
    lastHeight_ = w ? w->height : 0;
    selfVersion_ = transform().chainVersion();  // after a scale it wrote
    containerVersion_ = containerVersion;
}

void Stretch::ApplyNow() {
    ++layouts_;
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
