#pragma once
// VxMaterialWindow: the material book. Every row of the material table as a book cell, filtered by tier
// through a row of tabs (toggle group 13); a tap on an owned material opens the item use window with it.
// The window manager's CreateMaterialWindow opens it; no flow of the game calls that yet.
//
// Decisions:
// - A tab is named after the item grade whose value equals the tier it shows ("PREMIUM" shows tier 1,
//   "RARE" tier 2 ... "MAX" tier 7); the separate "UNKNOWN" tab (-1) shows every tier. A tab whose name
//   is no grade is logged and left unbound, and a press on it changes nothing.
// - The owned-only flag is template data (false in the game's template).
// - The book cell carries no drag of its own; the window adds one that moves the item scroll view.
#include <map>

#include "data/kinds/item_grade.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/cell_book_item.h"

namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui

class VxItemData;

class VxMaterialWindow : public VxWindow {
    ENGINE_COMPONENT(VxMaterialWindow, VxWindow)
    ENGINE_FIELDS(VxMaterialWindow, (m_ownedOnly))

public:
    static constexpr int TAB_TOGGLE_GROUP = 13;
    static constexpr int ALL_CLASSES = static_cast<int>(VxItemGrade::UNKNOWN);
    static constexpr const char* ALL_TAB = "UNKNOWN";

    bool Init() override;
    void UpdateWindow() override;
    void ShowItems(int itemClass, bool resetPosition);
    void OnClickTab();
    void OnClickItem(const VxCellBookItem* cell);

    int ClassFilter() const { return m_classFilter; }
    const std::map<VxItemGrade, engine::Ref<engine::ui::Label>>& ClassCountLabels() const {
        return m_classCounts;
    }

    bool m_ownedOnly = false;

private:
    engine::Ref<engine::ui::ScrollView> m_scroll;
    engine::Ref<engine::GameObject> m_grid;
    int m_classFilter = ALL_CLASSES;
    std::map<VxItemGrade, engine::Ref<engine::ui::Label>> m_classCounts;
};
