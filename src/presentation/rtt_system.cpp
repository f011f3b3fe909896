#include "presentation/rtt_system.h"

vx_rtt::ModelRig::Setup VxRttSystem::Setup(float cameraY) {
    return {cameraY, CAMERA_SIZE, {SCENE_LAYER, MODEL_LAYER}, MODEL_LAYER, true};
}

void VxRttSystem::CreateRttModel(int width, int height, bool withScene, float cameraY) {
    m_rig.CreateRttModel(gameObject(), width, height, withScene, Setup(cameraY));
}

void VxRttSystem::ChangeMannequin() {
    // The camera height only matters to a camera not made yet; the model is not attached here.
    m_rig.ChangeMannequin(Setup(0));
}

void VxRttSystem::Clear() {
    m_rig.Clear();
}
