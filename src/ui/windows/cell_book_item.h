#pragma once
// VxCellBookItem: a book item of the research result and the material window: tier colour, icon drawn
// as a silhouette while not owned, and the owned count (or 1 for an owned book when asked to).
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellBookItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellBookItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_book_item";

    void Init();
    // A null row changes nothing.
    void SetItem(const VxItemData* row, bool showOne);

    const VxItemData* m_data = nullptr;
};
