/*
 * Builds what is needed to show a model in a texture, in two ways. LoadSceneView clones a scene
 * that brings its own camera and points that camera at a new texture, while ModelRig assembles
 * scene, texture, camera and mannequin itself and keeps them until Clear. Models come from
 * functions installed in the view system's links, so those must be set before a mannequin is asked
 * for. Layers join the parts: a camera draws a model only if the model's layer is in its mask.
 */
#include "presentation/rtt_scene_parts.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/transform.h"
#include "presentation/rtt_view_system.h"

namespace vx_rtt {

int Layer(std::string_view name) {
    return engine::LayerMask::NameToLayer(name);
}

// Each known layer sets the bit of its index, so layers 8 and 10 give 256 + 1024 = 1280. The test
// for a negative index also keeps -1 out of the shift, where it would be undefined.
int Mask(const std::vector<std::string_view>& names) {
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = Layer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

// Attaching resets the local transform, so with a parent any rotation the caller set before is
// lost.
void PlaceModel(engine::GameObject& model, std::string_view layer, engine::GameObject* parent) {
    model.SetName(std::string(MODEL_NAME));
    VxUtil::SetLayer(&model, Layer(layer), true);
    if (parent) VxUtil::AttachChild(parent, &model);
}

// The owner text serves only as the prefix of the error message.
engine::GameObject* MannequinFromCodes(const std::vector<std::int32_t>& codes, std::string_view owner) {
    const auto& create = VxRttViewSystem::Links().createMannequinFromCodes;
    if (!create) {
        engine::Log::Error(std::string(owner) +
                           ": the mannequin link createMannequinFromCodes is not installed");
        return nullptr;
    }
    return create(codes);
}

bool LoadSceneView(std::string_view path, int width, int height, engine::GameObject& owner, SceneView& out) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* scene = resources ? resources->GetClone(path) : nullptr;
    // Returns before out is written, so a failed load leaves the caller's view as it was.
    if (!scene) {
        engine::Log::Error("model view: no scene \"" + std::string(path) + "\"");
        return false;
    }
    out.scene = scene;
    out.texture = std::make_shared<engine::RenderTexture>(width, height, SCENE_TEXTURE_DEPTH,
                                                          engine::RenderTextureFormat::BGRA32);
    // May find nothing and still lead to a result of true, so callers have to test the camera
    // before using it.
    out.camera = VxUtil::FindChildComponent<engine::Camera>(scene, SCENE_CAMERA);
    if (engine::Camera* camera = out.camera.get()) {
        camera->gameObject().SetActive(true);
        camera->targetTexture = out.texture;
    } else {
        engine::Log::Error("model view: \"" + std::string(path) + "\" has no camera \"" +
                           std::string(SCENE_CAMERA) + "\"");
    }
    VxUtil::AttachChild(&owner, scene);
    return true;
}

// m_mannequin is written only once a model exists; both early returns leave it untouched.
engine::GameObject* ModelRig::NewMannequin(const Setup& setup, engine::GameObject* parent) {
    const auto& create = VxRttViewSystem::Links().createCurrentMannequin;
    if (!create) {
        engine::Log::Error(
            "model render texture: the mannequin link createCurrentMannequin is not installed");
        return nullptr;
    }
    engine::GameObject* model = create();
    if (!model) return nullptr;
    // The camera stands at z = -10 looking along +z, so the half turn points the model's forward
    // axis back at it.
    model->transform().SetRotation(engine::Quaternion::Euler(engine::Vector3(0, 180, 0)));
    // No parent is given here, because attaching through PlaceModel would undo the half turn.
    PlaceModel(*model, setup.modelLayer, nullptr);
    // Kept where it stands: the camera frames the world origin.
    if (parent) model->transform().SetParent(&parent->transform(), true);
    m_mannequin = model;
    return model;
}

void ModelRig::CreateRttModel(engine::GameObject& owner, int width, int height, bool withScene,
                              const Setup& setup) {
    if (withScene && !m_scene) {
        VxResourceManager* resources = VxResourceManager::Instance();
        if (engine::GameObject* scene = resources ? resources->GetClone(SCENE) : nullptr) {
            VxUtil::SetLayer(scene, Layer(SCENE_LAYER), true);
            if (setup.attachUnderOwner) VxUtil::AttachChild(&owner, scene);
            m_scene = scene;
        } else {
            engine::Log::Error("model render texture: no scene \"" + std::string(SCENE) + "\"");
        }
    }
    // The size counts only when the texture is made: after a 512 x 512 call, asking for 1024 x
    // 1024 keeps the 512 one until Clear.
    if (!m_renderTexture)
        m_renderTexture =
            std::make_shared<engine::RenderTexture>(width, height, 16, engine::RenderTextureFormat::ARGB32);
    // Height, size and layers of the setup are read only here, so an existing camera keeps its
    // first settings.
    if (!m_camera) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(std::string(CAMERA_OBJECT));
        obj->transform().SetPositionAndRotation(engine::Vector3(CAMERA_X, setup.cameraY, CAMERA_Z),
                                                engine::Quaternion::identity);
        engine::Camera* camera = obj->AddComponent<engine::Camera>();
        camera->cullingMask = Mask(setup.cullingLayers);
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0, 0, 0, 1);
        camera->orthographic = true;
        camera->orthographicSize = setup.orthographicSize;
        camera->targetTexture = m_renderTexture;
        // Draws once straight away, before this call has made a missing mannequin.
        camera->Render();
        // Keeps the world position set above, wherever the owner stands.
        if (setup.attachUnderOwner) obj->transform().SetParent(&owner.transform(), true);
        m_cameraObject = obj;
        m_camera = camera;
    }
    if (!m_mannequin) NewMannequin(setup, setup.attachUnderOwner ? &owner : nullptr);
}

void ModelRig::ChangeMannequin(const Setup& setup) {
    engine::GameObject* old = m_mannequin.get();
    if (!old) return;
    VxUtil::SafeDestroy(old);
    // Emptied before the new one is asked for: if that fails, the rig holds no mannequin and the
    // next CreateRttModel tries again.
    m_mannequin = nullptr;
    NewMannequin(setup, nullptr);
}

// The objects are destroyed through the refs, so this comes before the refs are emptied. The
// texture is only released: a holder of a copied shared pointer keeps it alive. Afterwards
// CreateRttModel builds everything anew.
void ModelRig::Clear() {
    VxUtil::SafeDestroy(m_scene.get());
    VxUtil::SafeDestroy(m_mannequin.get());
    VxUtil::SafeDestroy(m_cameraObject.get());
    m_scene = nullptr;
    m_mannequin = nullptr;
    m_renderTexture.reset();
    m_cameraObject = nullptr;
    m_camera = nullptr;
}

}  // namespace vx_rtt
