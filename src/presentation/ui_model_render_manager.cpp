/*
 * Keeps a background scene, an orthographic camera and a mannequin alive as three separate scene
 * objects, all tied to one render layer. CreateMyModel is the full entry: it prepares the scene
 * and camera, then builds the mannequin if none is held. Each step tests its own reference first,
 * so repeated calls fill in just what is missing. Clear drops everything, after which the same
 * entry builds it anew.
 */
#include "presentation/ui_model_render_manager.h"

#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "presentation/presentation_links.h"

void VxUiModelRenderManager::CreatePrepare() {
    const int layer = engine::LayerMask::NameToLayer(RTT_LAYER);
    // A failed clone leaves m_scene null, so the next call tries again.
    if (!m_scene) {
        VxResourceManager* resources = VxResourceManager::Instance();
        m_scene = resources ? resources->GetClone(RTT_SCENE) : nullptr;
        if (engine::GameObject* scene = m_scene.get()) VxUtil::SetLayer(scene, layer, true);
    }
    if (!m_camera) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(CAMERA_OBJECT);
        obj->transform().SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        engine::Camera* camera = obj->AddComponent<engine::Camera>();
        // A layer table without "RTT" leaves the camera seeing nothing rather than shifting by -1.
        camera->cullingMask = layer >= 0 ? 1 << layer : 0;
        // Depth clearing keeps the colours that earlier cameras drew, so the model appears on top
        // of them.
        camera->clearFlags = engine::CameraClearFlags::Depth;
        camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        camera->orthographic = true;
        VxConfigData* config = VxConfig::CustomData();
        camera->orthographicSize = config ? config->m_rttRatio : camera->orthographicSize;
        // The near plane lies behind the camera, which stands at the origin, so a model around z =
        // 0 is inside the visible range of -10 to 10.
        camera->nearClipPlane = -10.0f;
        camera->farClipPlane = 10.0f;
        camera->targetTexture = nullptr;
        m_cameraObject = obj;
        m_camera = camera;
    }
}

void VxUiModelRenderManager::BuildMannequin() {
    const auto& create = VxPresentationLinks::Installed().createMyMannequin;
    if (!create) {
        engine::Log::Error("VxUiModelRenderManager: the mannequin link is not installed");
        return;
    }
    engine::GameObject* mannequin = create();
    if (!mannequin) return;
    mannequin->SetName(MODEL_NAME);
    mannequin->transform().Rotate(engine::Vector3(0.0f, 180.0f, 0.0f), engine::Space::World);
    VxUtil::SetLayer(mannequin, engine::LayerMask::NameToLayer(RTT_LAYER), true);
    m_mannequin = mannequin;
}

void VxUiModelRenderManager::CreateMyModel() {
    CreatePrepare();
    if (!m_mannequin) BuildMannequin();
}

void VxUiModelRenderManager::ChangeMannequin() {
    engine::GameObject* old = m_mannequin.get();
    if (!old) return;
    VxUtil::SafeDestroy(old);
    // Cleared before the rebuild: if BuildMannequin returns early, no reference to the destroyed
    // object remains and CreateMyModel can build one later.
    m_mannequin = nullptr;
    BuildMannequin();
}

void VxUiModelRenderManager::SetScreenPos(engine::Vector3 position) {
    if (engine::GameObject* mannequin = m_mannequin.get()) mannequin->transform().SetPosition(position);
}

void VxUiModelRenderManager::Clear() {
    VxUtil::SafeDestroy(m_scene.get());
    VxUtil::SafeDestroy(m_mannequin.get());
    VxUtil::SafeDestroy(m_cameraObject.get());
    m_scene = nullptr;
    m_mannequin = nullptr;
    m_cameraObject = nullptr;
    // The camera component goes with its object; CreatePrepare tests m_camera, so it must be null
    // for a new one to be made.
    m_camera = nullptr;
}
