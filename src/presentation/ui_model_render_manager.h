#pragma once
// VxUiModelRenderManager: draws the current character's mannequin straight onto the screen, over what
// the other cameras drew, with its own orthographic camera on layer "RTT", so that a window can place
// the model at a screen position.
//
// Decision: the mannequin comes through VxPresentationLinks::createMyMannequin (the actor manager and
// the player's state sit above the presentation); it is held by its scene object.
#include <array>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/ref.h"

class VxUiModelRenderManager : public VxMonoSingletonGeneratable<VxUiModelRenderManager> {
    ENGINE_COMPONENT(VxUiModelRenderManager, engine::MonoBehaviour)

public:
    static constexpr std::string_view RTT_SCENE = "etc/rtt_scene";
    static constexpr std::array<std::string_view, 1> RESOURCES = {RTT_SCENE};
    static constexpr const char* RTT_LAYER = "RTT";
    static constexpr const char* CAMERA_OBJECT = "rtt camera";
    static constexpr const char* MODEL_NAME = "rtt_model";

    // The background scene and the camera, each when missing.
    void CreatePrepare();
    // CreatePrepare, then the mannequin when there is none.
    void CreateMyModel();
    // A new mannequin in place of the one there is; nothing without one.
    void ChangeMannequin();
    void SetScreenPos(engine::Vector3 position);
    void Tick() {}
    void UpdateParts() {}
    void Clear();

    engine::GameObject* Mannequin() const { return m_mannequin.get(); }
    engine::GameObject* Scene() const { return m_scene.get(); }
    engine::Camera* Camera() const { return m_camera.get(); }

private:
    void BuildMannequin();

    engine::Ref<engine::GameObject> m_scene;
    engine::Ref<engine::GameObject> m_cameraObject;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_mannequin;
};
