#include "actors/mannequin.h"

#include "presentation/animation_system.h"
#include "presentation/model.h"

void VxMannequin::Init(const std::string& actionFolder) {
    m_actionFolder = actionFolder;
    if (!gameObject().GetComponent<VxAnimationSystem>()) gameObject().AddComponent<VxAnimationSystem>()->Init();
    if (VxModel* model = m_model.get()) model->SetVisibleUnequipWeapon(true);
}

void VxMannequin::SetModel(VxModel* model) {
    m_model = model;
}

VxModel* VxMannequin::Model() const {
    return m_model.get();
}
