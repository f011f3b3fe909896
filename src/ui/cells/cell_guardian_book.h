#pragma once
// VxCellGuardianBook: one guardian of the guardian book: its icon (masked), its class colour, a level
// mark when the player owns the guardian's item with a level, and a selection frame.
//
// Decision: the guardian's item is the ITEM row whose code is the guardian's id; its icon is that
// row's icon and its class colour that row's tier colour. A guardian without an item row shows no
// icon and keeps its colour.
#include <string_view>

#include "engine/object.h"

struct VxGuardianData;

class VxCellGuardianBook : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellGuardianBook, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_guardian_book";
    static constexpr std::string_view MASK_MATERIAL = "material/vx_icon_mask_1";

    void Init();
    void SetData(const VxGuardianData* row);
    void SetSelect(bool selected);
    const VxGuardianData* Data() const { return m_data; }

private:
    const VxGuardianData* m_data = nullptr;
};
