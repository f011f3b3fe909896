#pragma once
// VxRttSystem: one model of the current character in front of the background scene, rendered into a
// texture of the size asked for by a camera at the height asked for that draws layers "RTT" (the scene)
// and "RTT_MODEL" (the model). The scene, the camera and the first model go under the system's object;
// a model made again by ChangeMannequin is not attached.
#include <array>
#include <memory>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "presentation/rtt_scene_parts.h"

class VxRttSystem : public VxMonoSingletonGeneratable<VxRttSystem> {
    ENGINE_COMPONENT(VxRttSystem, engine::MonoBehaviour)

public:
    static constexpr std::array<std::string_view, 1> RESOURCES = {vx_rtt::ModelRig::SCENE};
    static constexpr float CAMERA_X = 0, CAMERA_Z = -10;
    static constexpr float CAMERA_SIZE = 1.5f;
    static constexpr std::string_view SCENE_LAYER = "RTT";
    static constexpr std::string_view MODEL_LAYER = "RTT_MODEL";

    // Each only when missing: the scene (withScene), the texture, the camera at cameraY, the model.
    void CreateRttModel(int width, int height, bool withScene, float cameraY);
    void ChangeMannequin();
    void Clear();

    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_rig.RTT(); }
    engine::GameObject* Mannequin() const { return m_rig.Mannequin(); }
    // The scene, the camera and its object.
    const vx_rtt::ModelRig& Rig() const { return m_rig; }

private:
    static vx_rtt::ModelRig::Setup Setup(float cameraY);

    vx_rtt::ModelRig m_rig;
};
