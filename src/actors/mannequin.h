#pragma once
// VxMannequin: a hunter model shown outside play (windows, the lobby). So far what its factory sets:
// the model and the action folder, with the animation system its Init adds; the costume updates and
// the ready animation come with the display actors' own work.
#include <string>

#include "app/util/behaviour.h"
#include "engine/ref.h"

class VxModel;

class VxMannequin : public VxBehaviour {
    ENGINE_COMPONENT(VxMannequin, VxBehaviour)

public:
    // Keeps the folder; adds and initialises an animation system when there is none; the model shows
    // its unequipped weapon.
    void Init(const std::string& actionFolder);
    void SetModel(VxModel* model);
    VxModel* Model() const;

    std::string m_actionFolder;

private:
    engine::Ref<VxModel> m_model;
};
