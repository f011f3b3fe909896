#pragma once
// The pieces the scene model views (the duel and town views) and the single-model render textures
// (VxRenderTextureManager, VxRttSystem) share: a model placed on a layer of its own, a scene resource
// whose own camera renders into the view's texture, and the rig of one background scene, one camera,
// one texture and one mannequin of the current character.
//
// Decisions:
// - A missing mannequin link is logged as an error naming it and gives no model.
// - A scene resource without its "rtt_camera" camera is logged; the scene and the texture are kept
//   (there is nothing to render with).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/ref.h"

namespace engine {
class RenderTexture;
}  // namespace engine

namespace vx_rtt {

constexpr std::string_view MODEL_NAME = "rtt_model";
constexpr std::string_view SCENE_CAMERA = "rtt_camera";
// The textures of the scene views: 24-bit depth, BGRA 32-bit colour.
constexpr int SCENE_TEXTURE_DEPTH = 24;

// -1 when the layer table has no such name.
int Layer(std::string_view name);
// The bits of the named layers; names the table lacks add nothing.
int Mask(const std::vector<std::string_view>& names);
// Names model "rtt_model", moves it and every descendant to layer and, with a parent, attaches it under
// parent (local position zero, rotation identity, scale one).
void PlaceModel(engine::GameObject& model, std::string_view layer, engine::GameObject* parent);
// A display-only figure in the costume codes through the view links; none (logged when the link is
// missing) when it cannot be made.
engine::GameObject* MannequinFromCodes(const std::vector<std::int32_t>& codes, std::string_view owner);

struct SceneView {
    engine::Ref<engine::GameObject> scene;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::RenderTexture> texture;
};
// A fresh copy of the scene resource, its child "rtt_camera"'s camera switched on and rendering into a
// new width x height texture, the copy attached under owner. False when the resource is missing.
bool LoadSceneView(std::string_view path, int width, int height, engine::GameObject& owner, SceneView& out);

// One background scene, one camera, one texture and one mannequin of the current character.
class ModelRig {
public:
    struct Setup {
        float cameraY = 0;
        float orthographicSize = 1;
        std::vector<std::string_view> cullingLayers;
        std::string_view modelLayer;
        // The scene, the camera object and the first mannequin go under the owner's object.
        bool attachUnderOwner = false;
    };
    static constexpr std::string_view SCENE = "etc/rtt_scene";
    static constexpr std::string_view SCENE_LAYER = "RTT";
    static constexpr std::string_view CAMERA_OBJECT = "rtt camera";
    static constexpr float CAMERA_X = 0, CAMERA_Z = -10;

    // Each step only for what is missing: the scene (withScene), the texture, the camera, the model.
    void CreateRttModel(engine::GameObject& owner, int width, int height, bool withScene, const Setup& setup);
    // A new mannequin of the current character in place of the one there is (not attached); nothing
    // without one.
    void ChangeMannequin(const Setup& setup);
    void Clear();

    engine::GameObject* Scene() const { return m_scene.get(); }
    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_renderTexture; }
    engine::GameObject* CameraObject() const { return m_cameraObject.get(); }
    engine::Camera* Camera() const { return m_camera.get(); }
    engine::GameObject* Mannequin() const { return m_mannequin.get(); }

private:
    engine::GameObject* NewMannequin(const Setup& setup, engine::GameObject* parent);

    engine::Ref<engine::GameObject> m_scene;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    engine::Ref<engine::GameObject> m_cameraObject;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_mannequin;
};

}  // namespace vx_rtt
