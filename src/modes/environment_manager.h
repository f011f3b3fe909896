#pragma once
// VxEnvironmentManager: loads the map scene of a game scene, hands its "scene_camera" to the camera
// stack, keeps the backgrounds (the scrolling 2D background and the UI background) under "bg root",
// picks the map concept of the stage, dungeon or element played and switches the stage and boss parts
// of a loaded map.
//
// Decisions:
// - A concept is only stored when a scroller took it; without a 2D background the index stays, so the
//   next background made shows nothing until a concept operation runs (as before a first ChangeMap).
// - The world-boss concept without a season record, a boss row or its monster row is the element
//   table's default (1), logged.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "data/kinds/element_type.h"
#include "engine/object.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxBgScroller;

class VxEnvironmentManager : public VxMonoSingletonGeneratable<VxEnvironmentManager> {
    ENGINE_COMPONENT(VxEnvironmentManager, engine::MonoBehaviour)

public:
    // Creates "bg root" and the 1024 x 512 render texture; returns true.
    bool Init();
    // Loads the map scene unless it is the loaded one (see the .cpp).
    engine::Routine CoLoadScene(std::string sceneName);
    void SetVisibleMapType(bool isBoss);
    void SetVisibleBG(bool on) { (void)on; }
    void SetActivePowerSaving(bool on) { (void)on; }
    // Loads "EMPTY" and forgets the scene name.
    void Clear();
    bool IsEqualsScenen(std::string_view name) const { return m_sceneName == name; }
    const std::string& SceneName() const { return m_sceneName; }
    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_renderTexture; }
    void CreateRenderTexture(int width, int height);

    // The map concepts: 1 to 12 for stages (20 stages each, cycling), 201 treasure, 301 gateway, 2 the
    // chicken world, the element table for element dungeons and the world boss.
    static constexpr int TREASURE_CONCEPT = 201;
    static constexpr int GATEWAY_CONCEPT = 301;
    static constexpr int CHICKEN_WORLD_CONCEPT = 2;
    static int StageConcept(std::uint64_t stage);
    static int ElementConcept(VxElementType element);
    // Loads the stage's concept only when it differs from the one shown.
    void ChangeMap(std::uint64_t stage);
    // These load their concept every time.
    void ChangeGatewayMap() { SetConcept(GATEWAY_CONCEPT); }
    void ChangeTreasureMap() { SetConcept(TREASURE_CONCEPT); }
    void ChangeChickenWorldMap() { SetConcept(CHICKEN_WORLD_CONCEPT); }
    void ChangeElementMap(VxElementType element) { SetConcept(ElementConcept(element)); }
    void ChangeWorldBossMap();
    int ConceptIndex() const { return m_conceptIndex; }

    // "map/bg_2d_new" under "bg root", its scroller following the game camera.
    void CreateBackground2D();
    // "map/{name}" under "bg root" in place of the UI background, the whole root on layer "UIBg".
    void ChangeUIBackground(std::string_view name);
    void SetBackgroundTarget(engine::GameObject* target);
    engine::GameObject* BgRoot() const { return m_bgRoot.get(); }
    engine::GameObject* Background2D() const { return m_background2D.get(); }
    engine::GameObject* UIBackground() const { return m_uiBackground.get(); }
    VxBgScroller* BgScroller() const;

    // Every resource the manager names.
    static constexpr const char* BACKGROUND_2D = "map/bg_2d_new";
    static constexpr const char* HUNTING_MAP = "NEW_MAP_1_COLLISION";
    static constexpr const char* BRIDGE_MAP = "GUARDIAN_BRIDGE";
    static constexpr const char* EMPTY_MAP = "EMPTY";
    // The map scenes the game loads; the first two carry spot files.
    static constexpr std::array<const char*, 5> MAP_SCENES = {HUNTING_MAP, BRIDGE_MAP, "CHARACTER_CREATE",
                                                              "TITLE", EMPTY_MAP};
    static constexpr std::array<const char*, 2> SPOT_MAPS = {HUNTING_MAP, BRIDGE_MAP};

private:
    std::string m_sceneName;
    engine::Ref<engine::GameObject> m_bgRoot;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    engine::Ref<engine::GameObject> m_uiBackground;
    engine::Ref<engine::GameObject> m_background2D;
    engine::Ref<VxBgScroller> m_bgScroller;
    int m_conceptIndex = -1;

    // On the scroller, then stored.
    void SetConcept(int conceptIndex);
};
