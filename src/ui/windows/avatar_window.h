#pragma once
// VxAvatarWindow: try on and wear costumes of three kinds (skins, account frames, account icons) and
// buy one from the costume shop. The try-on state and the lists are the ones the main window's
// costume tab uses (VxCostumePreview, VxCostumeList).
//
// Decisions:
// - The preview set is shown on "user_icon" and worn by the AVATAR render view's model, which the
//   drag over "spr_avatar_rot" turns (VxAvatarModelView).
// - A costume shop row's extra value is the hunter level an ARMOR costume needs.
// - The item table has no acquisition text column, so "pos_require_level" stays hidden.
#include <array>
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/costume_preview.h"

class VxAvatarWindow : public VxWindow {
    ENGINE_COMPONENT(VxAvatarWindow, VxWindow)

public:
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_COST_SHORT = 32;
    static constexpr const char* TEXT_LEVEL = "[ff0000]{0}[ffffff]레벨에 도달해야 구매 가능합니다.";
    static constexpr std::array<const char*, 3> CATEGORY_LABELS = {"스킨", "계정 테두리", "계정 아이콘"};

    bool Init() override;
    // The goods, the category with the current one and the costume on show.
    void UpdateWindow() override;
    // Also hides the AVATAR render view.
    void Release() override;
    // After an equip answer: the worn set becomes the preview again.
    void UpdateAll();
    void UpdatePreviewAvatar();
    void SelectCategory(VxEquipSlot category);
    void SelectCostume(std::int32_t code);
    void OnClickRestore();
    void OnClickWear();
    void OnClickBuy();
    const VxCostumePreview& Preview() const { return m_preview; }

private:
    void RebuildList(bool reset);
    void ShowSelected();

    VxCostumePreview m_preview;
    engine::Ref<engine::GameObject> m_grid, m_buyButton, m_wearButton, m_optionPos;
};
