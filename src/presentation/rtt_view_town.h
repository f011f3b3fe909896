#pragma once
// VxRttViewTown: the player's model standing in the town scene ("map/scene_town") on its anchor
// "rank_1", seen by that scene's own camera and rendered into a 2048 x 1024 texture. The model is on
// layer "RTT_TOWN", which only the scene's camera draws; it is dressed again only when the character's
// equipped codes changed since it was last built.
//
// Decisions:
// - Without a current character (or the link that reads its codes) the model is neither built nor
//   dressed; the failure is logged.
// - A mannequin without its anchor (no scene yet) builds the scene first.
// - Create while a scene exists replaces it: the old scene and its model are destroyed first, and the
//   next CreateMyMannequin builds the model on the new anchor.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/ref.h"

namespace engine {
class RenderTexture;
}  // namespace engine

class VxRttViewTown : public VxMonoSingletonGeneratable<VxRttViewTown> {
    ENGINE_COMPONENT(VxRttViewTown, engine::MonoBehaviour)

public:
    static constexpr std::string_view SCENE = "map/scene_town";
    static constexpr std::array<std::string_view, 1> RESOURCES = {SCENE};
    static constexpr std::string_view RANK_ANCHOR = "rank_1";
    static constexpr std::string_view LAYER = "RTT_TOWN";
    static constexpr int TEXTURE_WIDTH = 2048, TEXTURE_HEIGHT = 1024;

    // A fresh copy of the scene with its anchor, its camera on and the texture as the camera's target.
    void Create();
    // Create when there is no scene, then the scene shown or hidden.
    void SetVisibleTown(bool on);
    // The current character's model on the anchor: built once, then dressed again only when its
    // equipped codes changed.
    void CreateMyMannequin();

    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_renderTexture; }
    engine::GameObject* Scene() const { return m_scene.get(); }
    engine::GameObject* RankAnchor() const { return m_rankAnchor.get(); }
    engine::Camera* Camera() const { return m_camera.get(); }
    engine::GameObject* Mannequin() const { return m_mannequin.get(); }
    const std::vector<std::int32_t>& CostumeCodes() const { return *m_costumeCodes; }

private:
    engine::Ref<engine::GameObject> m_scene;
    engine::Ref<engine::GameObject> m_rankAnchor;
    engine::Ref<engine::GameObject> m_mannequin;
    std::shared_ptr<std::vector<std::int32_t>> m_costumeCodes = std::make_shared<std::vector<std::int32_t>>();
    engine::Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
};
