#pragma once
// The costume lists the avatar window and the main window's costume tab share: the three kind toggles
// and the list of a kind's costumes (the restore cell first, then one cell per costume, named after
// its item code).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/item_tables.h"
#include "engine/object.h"

namespace engine::ui {
class ScrollView;
}

class VxCostumePreview;

struct VxCostumeList {
    static constexpr int CATEGORY_GROUP = 31;
    static constexpr const char* CATEGORY_CELL = "gui/cell_avatar_category";
    static constexpr const char* RESTORE_CELL = "gui/cell_costume_restore";
    static constexpr std::array<const char*, 3> RESOURCES = {CATEGORY_CELL, RESTORE_CELL,
                                                             "gui/cell_costume_item"};
    static constexpr std::array<VxEquipSlot, 3> CATEGORIES = {VxEquipSlot::COSTUME, VxEquipSlot::AVATAR_RING,
                                                              VxEquipSlot::AVATAR_ICON};

    // The grid emptied and given one toggle per kind (named after it, the first on) with its label;
    // a click hands the kind to onClick.
    static void BuildCategories(engine::GameObject* grid, const std::array<std::string, 3>& labels,
                                std::function<void(VxEquipSlot)> onClick);
    // The grid emptied and refilled for the preview's kind; with reset the scroll view goes back to
    // its start.
    static void Build(engine::GameObject* grid, engine::ui::ScrollView* scroll,
                      const VxCostumePreview& preview, bool reset, std::function<void()> onRestore,
                      std::function<void(std::int32_t)> onCostume);
};
