#pragma once
// VxSlotExpansionWindow ("root_skill_expansion"): unlocks the next skill slot, paid with goods below
// the step's level threshold (when the step costs anything), free from the threshold on.
//
// Decisions:
// - The window keeps the step number of the row it shows and looks the row up again when a button is
//   pressed; without a row the buttons send nothing.
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"

class VxSlotExpansionData;

class VxSlotExpansionWindow : public VxWindow {
    ENGINE_COMPONENT(VxSlotExpansionWindow, VxWindow)

public:
    static constexpr int REQUIRE_TEXT = 284;
    static constexpr int NOT_ENOUGH_TEXT = 32;

    bool Init() override;
    // Reads the character's next step and shows its price or the free button.
    void UpdateInfo();
    void OnClickExpansionCost();
    void OnClickExpansion();

private:
    const VxSlotExpansionData* Row() const;

    engine::Ref<engine::GameObject> m_btnCost;
    engine::Ref<engine::GameObject> m_btnFree;
    engine::Ref<engine::ui::Sprite> m_texCostIcon;
    engine::Ref<engine::ui::Label> m_labCostCount;
    engine::Ref<engine::ui::Label> m_labRequire;
    std::int32_t m_slotLevel = 0;  // 0: no row shown
};
