/*
 * Poses and dresses a display model. An action name and the stored folder select an XML script,
 * whose animation names go to the animation system on the same object. The model comes from
 * SetModel, which must be called before Init if Init is to show the weapon.
 */
#include "actors/mannequin.h"

#include <memory>

#include "core/util/string_format.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/xml/xml.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"

void VxMannequin::Init(const std::string& actionFolder) {
    m_actionFolder = actionFolder;
    m_animSystem = gameObject().GetComponent<VxAnimationSystem>();
    // Only a system added here is initialised; one already on the object is used as it is.
    if (!m_animSystem) {
        m_animSystem = gameObject().AddComponent<VxAnimationSystem>();
        m_animSystem->Init();
    }
    // This needs both the folder and the animation system set above; without either one, no
    // animation is started.
    PlayReadyAnimation();
    if (VxModel* model = m_model.get()) model->SetVisibleUnequipWeapon(true);
}

void VxMannequin::PlayReadyAnimation() {
    PlayActionAnimation(READY_ACTION);
}

void VxMannequin::PlayStandAnimation() {
    PlayActionAnimation(STAND_ACTION);
}

void VxMannequin::PlayActionAnimation(const char* action) {
    if (m_actionFolder.empty()) return;  // no weapon row gave a folder: no idle pose to take
    // With the folder "bow" and the action "ready" the path is "action/bow/ready".
    const std::string path = VxStringFormat::Format(ACTION_FORMAT, m_actionFolder, action);
    const auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error("mannequin: no action \"" + path + "\"");
        return;
    }
    const engine::xml::Document doc = engine::xml::Document::Parse(text->text());
    if (!doc.ok()) {
        engine::Log::Error("mannequin: action \"" + path + "\": " + doc.error());
        return;
    }
    ApplyActionAnimations(doc.SelectNodes("action/active"));
}

void VxMannequin::ApplyActionAnimations(const std::vector<engine::xml::Node>& nodes) {
    VxAnimationSystem* anim = m_animSystem.get();
    if (!anim) return;
    // An entry without a name attribute is still passed on, as an empty name.
    for (const engine::xml::Node& node : nodes)
        for (const engine::xml::Node& ani : node.children("ani"))
            anim->SetAnimation(std::string(ani.attribute("name").value_or("")), true, 1.0f, CROSS_FADE, false,
                               0);
}

void VxMannequin::UpdateCostume(const std::vector<std::int32_t>& parts, bool showWeapon) {
    VxModel* model = m_model.get();
    if (!model) return;
    model->ChangeCostume(parts);
    model->SetVisibleUnequipWeapon(showWeapon);
}

void VxMannequin::UpdateCostume() {
    VxModel* model = m_model.get();
    const VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
    // The shared pointer keeps the preset alive until the costume change is done.
    const std::shared_ptr<VxSlotPreset> preset = character ? character->GetCurrentEquipPreset() : nullptr;
    // Everything is checked before the first change, so the model is never left half dressed.
    if (!model || !preset) return;
    model->ChangeCostume(preset->GetItemCodes());
    model->Init(true);
    model->SetVisibleUnequipWeapon(true);
}

void VxMannequin::SetModel(VxModel* model) {
    m_model = model;
}

VxModel* VxMannequin::Model() const {
    return m_model.get();
}
