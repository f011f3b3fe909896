/*
 * Maps the z of a followed object to sideways motion of a backdrop, either by sliding wrapped
 * texture offsets on layers that stay in place or by relocating tiles along local x in whole-tile
 * steps. Both kinds swap pictures along one path: a concept index becomes a resource path, the
 * texture is loaded, and the renderer's material receives it. Empty layer, tile and target
 * references are skipped, so a partly filled list still works.
 */
#include "presentation/scroll_background.h"

#include <cmath>
#include <limits>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/log.h"

namespace {

// The integer part of v, or false when v is not finite or outside the int range.
bool TruncateToInt(float v, int& out) {
    // NaN has to be caught here, because both range comparisons below are false for it and it
    // would reach the cast.
    if (!std::isfinite(v)) return false;
    const float t = std::trunc(v);
    // The largest int becomes 2147483648.0 as a float, one more than an int holds, hence >= at the
    // top; the smallest is exact, so < is enough there.
    if (t < static_cast<float>(std::numeric_limits<int>::min()) ||
        t >= static_cast<float>(std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(t);
    return true;
}

void SetMainOffsetX(engine::Renderer* renderer, float x) {
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetMainTextureOffset({x, 0.0f});
}

}  // namespace

std::string VxBackgroundTextures::Path(int conceptIndex, int number) {
    return VxStringFormat::Format(FORMAT, conceptIndex, number);
}

std::shared_ptr<engine::Texture> VxBackgroundTextures::Load(int conceptIndex, int number) {
    const std::string path = Path(conceptIndex, number);
    VxResourceManager* resources = VxResourceManager::Instance();
    std::shared_ptr<engine::Texture> texture = resources ? resources->LoadTexture(path) : nullptr;
    if (!texture) engine::Log::Warning("background texture missing: " + path);
    return texture;
}

void VxChangeRendererTexture(engine::Renderer* renderer, std::shared_ptr<engine::Texture> texture) {
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return;
    if (material->mainTexture()) material->SetMainTexture(nullptr);
    material->SetMainTexture(std::move(texture));
}

// ---- VxBgLayer ----

void VxBgLayer::Update() {
    if (!m_isAutoAnimation) return;
    m_baseX += VxTime::deltaTime() * m_animationSpeed;
    SetOffset(std::fmod(m_baseX, 1.0f));
}

void VxBgLayer::ChnageTexture(std::shared_ptr<engine::Texture> texture) {
    VxChangeRendererTexture(m_renderer.get(), std::move(texture));
}

void VxBgLayer::Tick(float position, float speedFactor) {
    m_baseX += VxTime::deltaTime() * m_animationSpeed;
    // With base 1, speed 1, factor 0.5 and position 3 the sum 2.5 shows as 0.5. fmod keeps the
    // sign, so -1.25 shows as -0.25.
    SetOffset(std::fmod(m_baseX + m_speed * speedFactor * position, 1.0f));
}

void VxBgLayer::SetOffset(float x) {
    SetMainOffsetX(m_renderer.get(), x);
}

// ---- VxBgLayerNew ----

void VxBgLayerNew::ChnageTexture(std::shared_ptr<engine::Texture> texture) {
    VxChangeRendererTexture(m_renderer.get(), std::move(texture));
}

// ---- Vx2DBackground ----

void Vx2DBackground::LateUpdate() {
    const engine::Transform* target = m_bgTarget.get();
    if (!target) return;
    const float z = target->position().z;
    for (const auto& ref : m_layers) {
        VxBgLayer* layer = ref.get();
        if (!layer) continue;
        // Update adds this same amount when m_isAutoAnimation is set.
        layer->m_baseX += VxTime::deltaTime() * layer->m_animationSpeed;
        layer->SetOffset(std::fmod(layer->m_baseX + z * m_scrollSpeed * layer->m_speed, 1.0f));
    }
}

void Vx2DBackground::SetConceptIndex(int conceptIndex) {
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        VxBgLayer* layer = m_layers[i].get();
        if (!layer) continue;
        // The number follows the list index, so an empty entry still uses up its number: the third
        // layer gets 6 even when the second is missing.
        layer->ChnageTexture(VxBackgroundTextures::Load(conceptIndex, 2 * (static_cast<int>(i) + 1)));
    }
}

// ---- VxBgScroller ----

void VxBgScroller::Update() {
    const engine::Transform* target = m_target.get();
    if (!target) return;
    int size = 0;
    if (!TruncateToInt(m_screenSize, size) || size <= 0) {
        if (!m_loggedShortTile)
            engine::Log::Error("VxBgScroller: tile length below one unit, tiles left alone");
        // Not reset anywhere, so one component logs this at most once.
        m_loggedShortTile = true;
        return;
    }
    int z = 0;
    if (!TruncateToInt(target->position().z, z)) return;
    // Integer division rounds toward zero: at size 56, z 120 gives step 2, z -55 to 55 gives 0,
    // and z -60 gives -1.
    const int step = z / size;
    if (step == m_currStep && !m_layoutPending) return;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        VxBgLayerNew* tile = m_layers[i].get();
        if (!tile) continue;
        engine::Transform& t = tile->transform();
        engine::Vector3 local = t.localPosition();
        // At step 2 with length 56, tile 0 goes to 112 and tile 1 to 168; y and z keep their
        // values.
        local.x = m_screenSize * static_cast<float>(step + static_cast<int>(i));
        t.SetLocalPosition(local);
    }
    // Recorded only after the tiles have moved, so the early returns above leave a pending layout
    // to a later frame.
    m_currStep = step;
    m_layoutPending = false;
}

void VxBgScroller::SetConceptIndex(int conceptIndex) {
    m_currStep = -1;
    m_layoutPending = true;
    for (const auto& ref : m_layers)
        if (VxBgLayerNew* tile = ref.get())
            tile->ChnageTexture(VxBackgroundTextures::Load(conceptIndex, VxBackgroundTextures::TILE_NUMBER));
}
