/*
 * Keeps one copy of the duel scene and puts up to two models on its anchors. Create loads the
 * scene and fills the slots, the camera and the texture; showing the view or adding a mannequin
 * calls it when no scene exists. Costume codes reach CreateMannequin from the installed link or
 * straight from a caller. The models hang under the scene's anchors, so they live no longer than
 * the scene.
 */
#include "presentation/rtt_view_duel_info.h"

#include <string>

#include "core/util/util.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "presentation/rtt_scene_parts.h"
#include "presentation/rtt_view_system.h"

void VxRttViewDuelInfo::Create() {
    // A second copy would leave the first one rendering, holding the models.
    if (m_scene) Clear();
    vx_rtt::SceneView view;
    // On failure the members stay empty, so the next call that needs a scene tries again.
    if (!vx_rtt::LoadSceneView(SCENE, TEXTURE_WIDTH, TEXTURE_HEIGHT, gameObject(), view)) return;
    m_scene = view.scene;
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i] = VxUtil::FindChild(m_scene.get(), SLOT_ANCHORS[i], true);
    m_camera = view.camera;
    m_renderTexture = view.texture;
}

void VxRttViewDuelInfo::SetVisibleTown(bool on) {
    if (!m_scene) Create();
    VxUtil::SetActive(m_scene.get(), on);
}

engine::GameObject* VxRttViewDuelInfo::Slot(int slot) const {
    // Slots count from 1 and the array from 0: slot 2 is entry 1.
    return slot == 1 || slot == 2 ? m_slots[static_cast<std::size_t>(slot - 1)].get() : nullptr;
}

engine::GameObject* VxRttViewDuelInfo::GetMannequin(int slot) const {
    auto it = m_mannequins.find(slot);
    return it == m_mannequins.end() ? nullptr : it->second.get();
}

void VxRttViewDuelInfo::CreateDuelMannequins() {
    const auto& codesOf = VxRttViewSystem::Links().duelCostumeCodes;
    if (!codesOf) {
        engine::Log::Error("VxRttViewDuelInfo: the link duelCostumeCodes is not installed");
        return;
    }
    for (int slot : {1, 2}) {
        std::vector<std::int32_t> codes;
        // The first argument picks the side: false for slot 1, the player, and true for slot 2,
        // the opponent.
        if (codesOf(slot == 2, ARENA_HUNTER_KEY, codes))
            CreateMannequin(codes, slot);
        else
            engine::Log::Error("VxRttViewDuelInfo: no arena hunter record for slot " + std::to_string(slot));
    }
}

void VxRttViewDuelInfo::CreateMannequin(const std::vector<std::int32_t>& codes, int slot) {
    if (slot != 1 && slot != 2) {
        engine::Log::Error("VxRttViewDuelInfo: no slot " + std::to_string(slot));
        return;
    }
    if (!m_scene) Create();
    // Looked up only after Create, which fills the anchors.
    engine::GameObject* anchor = Slot(slot);
    if (!anchor) {
        engine::Log::Error("VxRttViewDuelInfo: the scene has no anchor for slot " + std::to_string(slot));
        return;
    }
    engine::GameObject* model = vx_rtt::MannequinFromCodes(codes, "VxRttViewDuelInfo");
    // The old model is still in place here, so a failed creation leaves the slot as it was.
    if (!model) return;
    vx_rtt::PlaceModel(*model, LAYER, anchor);
    if (auto it = m_mannequins.find(slot); it != m_mannequins.end()) {
        // The ref is copied out first, since erasing the entry ends the one in the map.
        engine::Ref<engine::GameObject> old = it->second;
        m_mannequins.erase(it);
        VxUtil::SafeDestroy(old.get());
    }
    m_mannequins[slot] = model;
}

void VxRttViewDuelInfo::Clear() {
    // Only the refs go here; the models themselves are destroyed with the scene they are attached
    // to.
    m_mannequins.clear();
    VxUtil::SafeDestroy(m_scene.get());
    m_scene = nullptr;
    m_slots = {};
    m_renderTexture.reset();
    m_camera = nullptr;
}
