#include "presentation/rtt_view_town.h"

#include "core/util/util.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "presentation/model.h"
#include "presentation/rtt_scene_parts.h"
#include "presentation/rtt_view_system.h"

void VxRttViewTown::Create() {
    // A second copy would leave the first one rendering, holding the model.
    if (m_scene) {
        VxUtil::SafeDestroy(m_scene.get());
        m_scene = m_rankAnchor = m_mannequin = nullptr;
        m_camera = nullptr;
        m_renderTexture.reset();
    }
    vx_rtt::SceneView view;
    if (!vx_rtt::LoadSceneView(SCENE, TEXTURE_WIDTH, TEXTURE_HEIGHT, gameObject(), view)) return;
    m_scene = view.scene;
    m_rankAnchor = VxUtil::FindChild(m_scene.get(), RANK_ANCHOR, true);
    m_camera = view.camera;
    m_renderTexture = view.texture;
}

void VxRttViewTown::SetVisibleTown(bool on) {
    if (!m_scene) Create();
    VxUtil::SetActive(m_scene.get(), on);
}

void VxRttViewTown::CreateMyMannequin() {
    const auto& codesOf = VxRttViewSystem::Links().currentEquippedCodes;
    std::vector<std::int32_t> codes;
    if (!codesOf || !codesOf(codes)) {
        engine::Log::Error(codesOf ? "VxRttViewTown: no current character"
                                   : "VxRttViewTown: the link currentEquippedCodes is not installed");
        return;
    }
    const bool changed = VxUtil::CopyListIfChanged(m_costumeCodes, codes);
    if (!m_mannequin) {
        if (!m_scene) Create();
        engine::GameObject* anchor = m_rankAnchor.get();
        if (!anchor) {
            engine::Log::Error("VxRttViewTown: the scene has no anchor \"rank_1\"");
            return;
        }
        engine::GameObject* model = vx_rtt::MannequinFromCodes(*m_costumeCodes, "VxRttViewTown");
        if (!model) return;
        vx_rtt::PlaceModel(*model, LAYER, anchor);
        m_mannequin = model;
        return;
    }
    if (!changed) return;
    engine::GameObject* mannequin = m_mannequin.get();
    if (VxModel* model = mannequin->GetComponentInChildren<VxModel>(true)) {
        model->ChangeCostume(*m_costumeCodes);
        model->SetVisibleUnequipWeapon(true);
    }
    VxUtil::SetLayer(mannequin, vx_rtt::Layer(LAYER), true);
}
