#include "presentation/model.h"

#include <string>

#include "app/core/resource_manager.h"
#include "app/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"

namespace {

const VxItemData* WeaponRow(std::int32_t itemCode) {
    VxDataManager* data = VxDataManager::Instance();
    if (!data) return nullptr;
    if (const VxItemData* row = data->GetItemData(itemCode)) return row;
    const VxHunterData* hunter = data->GetHunterData(1);
    return hunter ? data->GetItemDataByString(hunter->defaultWeapon) : nullptr;
}

engine::GameObject* CloneWeapon(const std::string& modelName, int layer) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* clone = resources ? resources->GetClone("model/weapon/" + modelName) : nullptr;
    if (clone) VxUtil::SetLayer(clone, layer, true);
    return clone;
}

}  // namespace

bool VxModel::Init(bool refresh) {
    (void)refresh;
    m_renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
        m_renderers.emplace_back(renderer);
    }
    m_weaponBone = VxUtil::FindChild(&gameObject(), RIGHT_WEAPON_BONE, true);
    if (engine::GameObject* bone = m_weaponBone.get()) m_weaponTransform = &bone->transform();
    return true;
}

void VxModel::ChangeWeapon(std::int32_t itemCode) {
    engine::GameObject* self = &gameObject();
    m_leftWeapon = VxUtil::FindChild(self, LEFT_WEAPON_BONE, true);
    m_rightWeapon = VxUtil::FindChild(self, RIGHT_WEAPON_BONE, true);
    VxUtil::DestroyChildren(m_leftWeapon.get());
    VxUtil::DestroyChildren(m_rightWeapon.get());

    const VxItemData* row = WeaponRow(itemCode);
    if (!row) return;
    const int layer = self->layer();
    // A body without a bone gets no weapon there, rather than a clone left loose in the scene.
    if (!row->ModelName.empty() && m_leftWeapon)
        if (engine::GameObject* left = CloneWeapon(row->ModelName, layer))
            VxUtil::AttachChildKeepScale(m_leftWeapon.get(), left);
    if (row->SubModelName.empty()) return;
    if (m_rightWeapon)
        if (engine::GameObject* right = CloneWeapon(row->SubModelName, layer))
            VxUtil::AttachChildKeepScale(m_rightWeapon.get(), right);

    m_unequipWeapon = VxUtil::FindChild(self, UNEQUIP_WEAPON, true);
    engine::GameObject* holder = m_unequipWeapon.get();
    if (!holder) return;
    VxUtil::DestroyChildren(holder);
    if (engine::GameObject* copy = CloneWeapon(row->SubModelName, layer)) {
        VxUtil::AttachChildKeepScale(holder, copy);
        copy->transform().Rotate(engine::Vector3(0.0f, 180.0f, 0.0f), engine::Space::Self);
    }
    holder->SetActive(false);
}

void VxModel::SetVisibleUnequipWeapon(bool visible) {
    engine::GameObject* holder = m_unequipWeapon.get();
    if (!holder) return;
    holder->SetActive(visible);
    if (engine::GameObject* bone = m_rightWeapon.get()) bone->SetActive(!visible);
}
