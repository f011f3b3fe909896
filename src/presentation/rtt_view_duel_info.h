#pragma once
// VxRttViewDuelInfo: the two duellists standing in the duel scene ("map/scene_duel_info"), seen by that
// scene's own camera and rendered into a 1024 x 1024 texture the duel window shows. The models stand
// on the slot anchors "model_1p" (the player) and "model_2p" (the opponent) on layer "RTT_DUEL", which
// only the scene's camera draws.
//
// Decisions:
// - A mannequin for a slot without its anchor (no scene yet) builds the scene first; a slot other than
//   1 or 2, or a scene without the slot's anchor, is logged and gets no model.
// - A duel side whose hunter record is missing keeps its old model (logged); the other side is built.
// - Create while a scene exists replaces it: the old scene and its models are destroyed first.
#include <array>
#include <cstdint>
#include <map>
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

class VxRttViewDuelInfo : public VxMonoSingletonGeneratable<VxRttViewDuelInfo> {
    ENGINE_COMPONENT(VxRttViewDuelInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view SCENE = "map/scene_duel_info";
    static constexpr std::array<std::string_view, 1> RESOURCES = {SCENE};
    static constexpr std::array<std::string_view, 2> SLOT_ANCHORS = {"model_1p", "model_2p"};
    static constexpr std::string_view LAYER = "RTT_DUEL";
    static constexpr int TEXTURE_WIDTH = 1024, TEXTURE_HEIGHT = 1024;
    // The arena manager's key of the duel's hunter records.
    static constexpr int ARENA_HUNTER_KEY = 4;

    // A fresh copy of the scene with its slots, its camera on and the texture as the camera's target.
    void Create();
    // Create when there is no scene, then the scene shown or hidden.
    void SetVisibleTown(bool on);
    // Slot 1 from the player's own arena hunter's costume codes, slot 2 from the opponent's.
    void CreateDuelMannequins();
    // A mannequin in the codes on the slot's anchor, replacing (and destroying) the slot's old one.
    void CreateMannequin(const std::vector<std::int32_t>& codes, int slot);
    // Forgets the models, destroys the scene, forgets the texture and the camera.
    void Clear();

    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_renderTexture; }
    engine::GameObject* Scene() const { return m_scene.get(); }
    engine::Camera* Camera() const { return m_camera.get(); }
    // The anchor of slot 1 or 2; none for another slot.
    engine::GameObject* Slot(int slot) const;
    engine::GameObject* GetMannequin(int slot) const;

private:
    engine::Ref<engine::GameObject> m_scene;
    std::array<engine::Ref<engine::GameObject>, 2> m_slots;
    engine::Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    std::map<int, engine::Ref<engine::GameObject>> m_mannequins;
};
