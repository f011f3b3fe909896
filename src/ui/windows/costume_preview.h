#pragma once
// VxCostumePreview: the try-on state the avatar window and the main window's costume tab share: the
// costume kind shown, the costume on show, the default and the previewed item code per equipment slot,
// and the requests of the restore and wear clicks. The preview changes only on this client until an
// equip answer copies the equipped set back (SavePreviewCostume).
//
// Decisions:
// - A restore whose default item is not held sends nothing (the request needs its unique id) and
//   leaves the costume on show as it was, so the shown name and buttons still match it.
// - The defaults of slots 4 and 5 are the fourth and fifth default item names of hunter row 1 (the
//   account frame and icon); slot 0 is its default weapon.
#include <array>
#include <cstdint>
#include <vector>

#include "data/tables/item_tables.h"

class VxCharacterInfo;

class VxCostumePreview {
public:
    static constexpr std::size_t SLOTS = 6;
    using Codes = std::array<std::int32_t, SLOTS>;

    // What a restore click did.
    enum class Restore { NOTHING, EQUIP_DEFAULT, UNEQUIP, RESET };

    // Defaults from hunter row 1; category -1.
    void Init();
    // preview[i] = the code of the owned item at entry i of the current equipment preset (0 when empty).
    void SavePreviewCostume();
    // -1 reads as COSTUME. Answers whether the category changed; the selected costume follows the
    // preview of a new category.
    bool SelectCategory(VxEquipSlot category);
    // Answers whether the costume on show changed (it is then previewed in the category's slot).
    bool SelectCostume(std::int32_t code);
    // Preview of the category back to its default; the default becomes the one on show.
    void UpdateRestore();
    // The restore click's requests; RESET asks the caller to run UpdateRestore and redraw.
    Restore ClickRestore();
    // The selected costume when owned: its equip request with the current equipment preset.
    void ClickWear();
    // The item rows of the category's slot, in table order.
    std::vector<const VxItemData*> Rows() const;
    // The owned item of the selected code is the one worn at its slot.
    bool IsSelectedWorn() const;

    VxEquipSlot Category() const { return m_category; }
    // COSTUME for -1.
    VxEquipSlot ShownCategory() const;
    std::int32_t Selected() const { return m_selected; }
    const Codes& Defaults() const { return m_defaults; }
    const Codes& Preview() const { return m_preview; }

private:
    std::size_t SlotIndex() const;

    VxEquipSlot m_category = VxEquipSlot::NOTUSE;
    std::int32_t m_selected = 0;
    Codes m_defaults{};
    Codes m_preview{};
};
