#pragma once
// VxMasterEquipmentTab: what the main window keeps for its equipment tab ("memu_equipment"): the
// page and popup-page toggles, the list, the possession-option sums, the item popup's three pages
// (enchant with option change, mix, transcend) and their controls. The operations are the main
// window's (master_window_equipment.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/cells/cell_enchant_view_item.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/cells/cell_mix_item.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/item_element.h"

class VxItemInfo;
class VxItemScrollWrapper;
class VxOptionData;

#define VX_ITEM_POPUP_MODES(X) X(ENCHANT, 0) X(MIX) X(TRANSCEND) X(MAX)
ENGINE_ENUM(VxItemPopupMode, std::int32_t, VX_ITEM_POPUP_MODES)

// One possession-option sum of the equipment list: the option and the value of every owned item of
// the page that carries it.
struct VxOptionValueSum {
    const VxOptionData* option = nullptr;
    double value = 0.0;
};

struct VxMasterEquipmentTab {
    static constexpr int PAGE_TOGGLE_GROUP = 21;
    static constexpr int POPUP_TOGGLE_GROUP = 41;

    VxItemPopupMode popupMode = VxItemPopupMode::ENCHANT;
    std::int64_t mixCount = 0;
    // The enchant material's owned item, looked up on the first enchant step and kept.
    std::shared_ptr<VxItemInfo> enchantMaterial;
    bool enchantMaterialLooked = false;
    std::vector<VxOptionValueSum> sums;

    // list page
    std::vector<engine::Ref<engine::ui::Toggle>> pageToggles;
    std::array<engine::Ref<engine::GameObject>, 2> pageObjects;
    std::vector<engine::Ref<engine::ui::Toggle>> popupToggles;
    engine::Ref<engine::GameObject> posWeapon, posScroll, recommendButton, batchMixButton;
    engine::Ref<VxItemScrollWrapper> list;
    engine::Ref<engine::ui::Label> labCollectionCount, labHaveOptionName, labHaveOptionValue;

    // popup frame: the three pages and the shared header
    std::array<engine::Ref<engine::GameObject>, 3> pages;
    engine::Ref<engine::GameObject> popupDesc, headerAlign;

    // enchant page
    engine::Ref<engine::GameObject> equipButton, statGrid;
    engine::Ref<VxButtonEx> enchantButton;
    engine::Ref<VxCellItempPopupInfo> headerCell;
    engine::Ref<engine::ui::Label> labEnchantHave, labEnchantNeed, labOptionHave, labOptionNeed;

    // mix page
    engine::Ref<VxCellMixItem> mixCurrent, mixNext;
    engine::Ref<engine::GameObject> mixNextHolder;
    engine::Ref<engine::ui::Slider> mixSlider;
    engine::Ref<engine::GameObject> mixCountGroup, mixButton;
    engine::Ref<engine::ui::Label> labMixCount;

    // transcend page
    engine::Ref<VxCellEnchantViewItem> transcendCurrent, transcendNext;
    engine::Ref<engine::GameObject> transcendNextHolder;
    engine::Ref<engine::GameObject> recipeGrid, transcendButton;
    engine::Ref<engine::ui::Label> labTranscendDesc;
};
