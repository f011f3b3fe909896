#pragma once
// VxItemWindow: the full description of one item as a list of text rows: the main stat, a weapon's
// range, attack speed and skill, the item's options, the hidden random-option count and the set
// bonuses with how many set pieces are worn. SetItem shows an owned item, SetItemData previews a table
// row at a level.
//
// Decisions:
// - The window's template is "root_item"; Open pushes it and keeps it as the window manager's cached
//   ItemWindow. A tap on the equipment popup's item header opens it on that item.
// - A tap on the icon block of an owned weapon, armour or accessory opens the item enchant window on
//   that item.
// - The random-option count subtracts the link's option names as the table keeps them (empty columns
//   are dropped when the table is read).
// - The comparison area compares an owned weapon, armour or accessory with the item worn at its slot
//   in the current equipment preset (nothing when it is the worn one or the slot is empty): the main
//   stat, then each option the worn item has too, by its first value. One line per figure that
//   changed; the area is shown only with a line.
// - A comparison line whose figure before is 0 is left out: the rate divides by it.
// - A skill row whose clicked object names no skill opens nothing.
// - The register and release buttons have no setup of their own: InitCustom hides them and binds
//   their close.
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
    static constexpr const char* COMPARE_UP = "[00ff00]+{0:F2}% [ffffff]{1}";
    static constexpr const char* COMPARE_DOWN = "[ff5555]{0:F2}% [ffffff]{1}";
    static constexpr int TEXT_GRADE = 54;

    // The window pushed from its template and cached as the window manager's ItemWindow, or the open
    // one; null without a window manager or a template.
    static VxItemWindow* Open();

    bool Init() override;
    // The kept item laid out again as an owned item.
    void UpdateWindow() override;
    virtual void SetItem(std::shared_ptr<VxItemInfo> item);
    // A level of 1 or less previews level 1.
    void SetItemData(const VxItemData* row, int level);
    void ToggleSilhouette();
    // The small-cell form: "cell_item_small" hidden, and "btn_register" and "btn_release" hidden with
    // a click that closes this window.
    void InitCustom();
    // The item in the small cell in place of the icon block.
    void SetItemInfo(const std::shared_ptr<VxItemInfo>& item);
    const std::shared_ptr<VxItemInfo>& Item() const { return m_item; }
    // One comparison line from a figure before and after; nothing without a change or with the figure
    // before at 0.
    void AddCompareLine(const std::string& label, double before, double after);
    const std::vector<std::string>& CompareLines() const { return m_compareLines; }
    // The skill row's tap: the information popup of the skill named like the clicked object, on its
    // right side when the object sits right of the centre.
    static void OpenSkillInfo(engine::GameObject* clicked);
    // The icon block's tap: the enchant window on an owned weapon, armour or accessory.
    void OnClickItem();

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
    // The optional "view_item" small cell shows the item too.
    void ShowInView(const std::shared_ptr<VxItemInfo>& item);
    void OnClickCustomClose();
    // The comparison with the worn item of the shown item's slot, into "grid_compare".
    void BuildCompare();

    std::shared_ptr<VxItemInfo> m_item;
    bool m_silhouette = false;
    std::vector<std::string> m_compareLines;
    engine::Ref<engine::ui::Label> m_caption, m_level, m_grade;
    engine::Ref<engine::GameObject> m_posItem, m_grid, m_levelFrame, m_comparePos, m_compareGrid, m_smallItem;
};
