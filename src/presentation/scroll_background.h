#pragma once
// The 2D backdrops behind the side-scrolling battle view.
//   VxBgLayer       one textured quad whose texture offset drifts by itself (when auto-animated)
//   VxBgLayerNew    one tile of a scroller: its renderer only
//   Vx2DBackground  scrolls its layers' texture offsets with the followed object's z, after all other
//                   per-frame work
//   VxBgScroller    moves a row of tiles along, one tile length at a time, as the followed object
//                   advances in z
// The textures of a map concept are "map/hm_{concept}/{number}": the layers of a Vx2DBackground take
// the numbers 2, 4, 6 ... in layer order, every tile of a scroller takes number 2.
//
// Decisions:
// - A scroller whose tile length is below one unit, or whose target stands where its z does not fit an
//   int (or is not finite), lays nothing out instead of dividing by zero or overflowing; the short tile
//   is logged once.
// - A concept change lays the tiles out on the next frame by a flag of its own besides the step -1,
//   so a target at a z that gives step -1 (z at or below minus one tile) is not skipped; the first
//   frame lays them out too, whatever their authored places.
// - A texture that cannot be loaded is logged as a warning and the layer shows none.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/present/renderer.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/transform.h"

// Every background texture the game names: the concepts the environment manager picks (stages 1 to
// 12, the chicken world shares 2, the treasure dungeon 201, the gateway dungeon 301) and the layer
// numbers each concept holds.
struct VxBackgroundTextures {
    static constexpr std::string_view FORMAT = "map/hm_{0}/{1}";
    static constexpr std::array<int, 14> CONCEPTS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 201, 301};
    static constexpr std::array<int, 3> LAYER_NUMBERS = {2, 4, 6};
    // The number every scroller tile shows.
    static constexpr int TILE_NUMBER = 2;

    static std::string Path(int conceptIndex, int number);
    // The texture of a concept and number through the resource manager; none (logged) when missing.
    static std::shared_ptr<engine::Texture> Load(int conceptIndex, int number);
};

// Sets a renderer's own material instance to show the texture (the old main texture cleared first).
void VxChangeRendererTexture(engine::Renderer* renderer, std::shared_ptr<engine::Texture> texture);

class VxBgLayer : public VxBehaviour {
    ENGINE_COMPONENT(VxBgLayer, VxBehaviour)
    ENGINE_FIELDS(VxBgLayer, (m_baseX)(m_speed)(m_animationSpeed)(m_isAutoAnimation)(m_renderer))

public:
    void Update() override;

    void ChnageTexture(std::shared_ptr<engine::Texture> texture);
    // Advances the drift by one frame and shows fmod(base + speed x factor x position, 1).
    void Tick(float position, float speedFactor);
    // The renderer's main-texture offset.
    void SetOffset(float x);

    float m_baseX = 1.0f;
    float m_speed = 1.0f;
    float m_animationSpeed = 0.0f;
    bool m_isAutoAnimation = false;
    engine::Ref<engine::Renderer> m_renderer;
};

class VxBgLayerNew : public VxBehaviour {
    ENGINE_COMPONENT(VxBgLayerNew, VxBehaviour)
    ENGINE_FIELDS(VxBgLayerNew, (m_renderer))

public:
    void ChnageTexture(std::shared_ptr<engine::Texture> texture);

    engine::Ref<engine::Renderer> m_renderer;
};

class Vx2DBackground : public VxBehaviour {
    ENGINE_COMPONENT(Vx2DBackground, VxBehaviour)
    ENGINE_FIELDS(Vx2DBackground, (m_bgTarget)(m_layers)(m_scrollSpeed))

public:
    void LateUpdate() override;
    void SetConceptIndex(int conceptIndex);

    engine::Ref<engine::Transform> m_bgTarget;
    std::vector<engine::Ref<VxBgLayer>> m_layers;
    float m_scrollSpeed = 0.0f;
};

class VxBgScroller : public VxBehaviour {
    ENGINE_COMPONENT(VxBgScroller, VxBehaviour)
    ENGINE_FIELDS(VxBgScroller, (m_target)(m_layers)(m_screenSize)(m_scrollSpeed))

public:
    void Update() override;
    void SetConceptIndex(int conceptIndex);

    int CurrentStep() const { return m_currStep; }

    engine::Ref<engine::Transform> m_target;
    std::vector<engine::Ref<VxBgLayerNew>> m_layers;
    float m_screenSize = 56.0f;
    float m_scrollSpeed = 1.0f;  // not read

private:
    int m_currStep = 0;
    // The next frame lays the tiles out whatever the step: at first, and after a concept change.
    bool m_layoutPending = true;
    bool m_loggedShortTile = false;
};
