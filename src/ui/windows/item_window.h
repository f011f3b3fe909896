#pragma once
// VxItemWindow: the full description of one item as a list of text rows: the main stat, a weapon's
// range, attack speed and skill, the item's options, the hidden random-option count and the set
// bonuses with how many set pieces are worn. SetItem shows an owned item, SetItemData previews a table
// row at a level.
//
// Decisions:
// - The window's template is "root_item"; the window manager keeps it as its cached ItemWindow and
//   nothing in the client opens it yet.
// - The random-option count subtracts the link's option names as the table keeps them (empty columns
//   are dropped when the table is read).
// - The weapon skill's information popup opens with the popup information window; what it shows comes
//   with that window.
// - The comparison area is never filled (no caller builds comparison lines).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
}

class VxItemData;
class VxItemInfo;
class VxOptionData;

class VxItemWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemWindow, VxWindow)

public:
    static constexpr const char* TEMPLATE = "root_item";
    static constexpr const char* DESC_ROW = "gui/cell_item_desc";
    static constexpr const char* SEPARATOR_ROW = "gui/cell_separator";
    static constexpr const char* OPTION_ROW = "gui/cell_option";
    static constexpr const char* CATEGORY_ROW = "gui/cell_category";
    static constexpr const char* SKILL_GRID_ROW = "gui/cell_grid_skill";
    static constexpr const char* SKILL_ROW = "gui/cell_skill";
    static constexpr std::array<const char*, 6> RESOURCES = {DESC_ROW,     SEPARATOR_ROW,  OPTION_ROW,
                                                             CATEGORY_ROW, SKILL_GRID_ROW, SKILL_ROW};
    static constexpr int MAX_SET_PIECES = 8;
    static constexpr int TEXT_GRADE = 54;

    bool Init() override;
    // The kept item laid out again as an owned item.
    void UpdateWindow() override;
    virtual void SetItem(std::shared_ptr<VxItemInfo> item);
    // A level of 1 or less previews level 1.
    void SetItemData(const VxItemData* row, int level);
    void ToggleSilhouette();
    const std::shared_ptr<VxItemInfo>& Item() const { return m_item; }

    // The set bonus line for entry index (index + 2 pieces) with that many pieces worn: grey below,
    // green from there; each comma-separated part of the option text formatted with the option's first
    // value truncated to an integer.
    static std::string SetBonusLine(int index, int worn, const VxOptionData* option);
    // The roll value of a previewed level: the ceiling of (level + 1) / 100.
    static std::int32_t PreviewRollValue(int level);

private:
    engine::GameObject* AddRow(const char* path, engine::GameObject* under = nullptr);
    void AddDesc(const std::string& text);
    void AddOption(const std::string& text, bool mark);
    void AddWeaponRows(const VxItemData& row);
    void AddSkillRow(engine::GameObject* grid, const std::string& skillName);
    void AddSetRows(const std::string& setName);
    void ShowCaption(const VxItemData& row);
    void LayOut();

    std::shared_ptr<VxItemInfo> m_item;
    bool m_silhouette = false;
    engine::Ref<engine::ui::Label> m_caption, m_level, m_grade;
    engine::Ref<engine::GameObject> m_posItem, m_grid, m_levelFrame;
};
