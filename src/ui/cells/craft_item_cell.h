#pragma once
// VxCraftItemCell: the recycling-list row of a craft recipe, drawn from VxCraftItemCellData: the
// result's name in its colour, the required floor when there is one, tier colour, icon, grade, stat
// and option texts. No list of the client builds these rows yet, and the row's craft button does
// nothing.
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/present/texture.h"
#include "engine/ui/recycle.h"

class VxItemData;
class VxItemRecipeData;

struct VxCraftItemCellData : engine::ui::RowData {
    const VxItemData* itemData = nullptr;
    const VxItemRecipeData* recipe = nullptr;
    std::string nameText;
    engine::Color nameColor = engine::Color::white;
    std::string gradeText;
    std::string statNameText;
    std::string statText;
    std::string optionText;
    std::string requireText;
    std::shared_ptr<engine::Texture> icon;

    // Does nothing: the texts are the list's to fill.
    void SetData(const VxItemData* row, const VxItemRecipeData* recipeRow) {
        (void)row;
        (void)recipeRow;
    }
};

class VxCraftItemCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxCraftItemCell, engine::ui::RecycleCell)

public:
    // Rows of another kind are ignored.
    void UpdateData(engine::ui::RowData& row) override;

    const VxCraftItemCellData* Row() const { return m_row; }

private:
    const VxCraftItemCellData* m_row = nullptr;
};
