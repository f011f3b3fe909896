/*
 * Passes each request to the shared model rig together with this manager's fixed camera and layer
 * settings.
 */
#include "presentation/render_texture_manager.h"

vx_rtt::ModelRig::Setup VxRenderTextureManager::Setup() {
    // The values follow the field order of ModelRig::Setup. One layer serves both as the culling
    // mask and as the model's layer, so the camera sees the model.
    return {CAMERA_Y, CAMERA_SIZE, {LAYER}, LAYER, false};
}

void VxRenderTextureManager::CreateRttModel(int width, int height, bool withScene) {
    m_rig.CreateRttModel(gameObject(), width, height, withScene, Setup());
}

void VxRenderTextureManager::ChangeMannequin() {
    m_rig.ChangeMannequin(Setup());
}

void VxRenderTextureManager::Clear() {
    m_rig.Clear();
}
