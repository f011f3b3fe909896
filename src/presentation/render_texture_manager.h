#pragma once
// VxRenderTextureManager: one model of the current character in front of the background scene,
// rendered into a texture of the size asked for by a camera that draws only layer "RTT" (where the
// scene and the model are). Nothing is attached under the manager's object.
#include <array>
#include <memory>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "presentation/rtt_scene_parts.h"

class VxRenderTextureManager : public VxMonoSingletonGeneratable<VxRenderTextureManager> {
    ENGINE_COMPONENT(VxRenderTextureManager, engine::MonoBehaviour)

public:
    static constexpr std::array<std::string_view, 1> RESOURCES = {vx_rtt::ModelRig::SCENE};
    static constexpr float CAMERA_X = 0, CAMERA_Y = 0.75f, CAMERA_Z = -10;
    static constexpr float CAMERA_SIZE = 3.5f;
    static constexpr std::string_view LAYER = "RTT";

    // Each only when missing: the scene (withScene), the texture, the camera, the model.
    void CreateRttModel(int width, int height, bool withScene);
    void ChangeMannequin();
    void Clear();

    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_rig.RTT(); }
    engine::GameObject* Mannequin() const { return m_rig.Mannequin(); }
    // The scene, the camera and its object.
    const vx_rtt::ModelRig& Rig() const { return m_rig; }

private:
    static vx_rtt::ModelRig::Setup Setup();

    vx_rtt::ModelRig m_rig;
};
