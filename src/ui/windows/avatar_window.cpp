/*
 * Lets the player try on, buy and wear costumes. m_preview holds the selected category, the
 * selected costume and the previewed set; the handlers change it first and then refresh what
 * depends on it: ShowSelected for name, price, options and buttons, UpdatePreviewAvatar for the
 * icon and the model, RebuildList for the grid. Init must run before the others, as it finds the
 * widgets and prepares m_preview. Buying goes to the server, after checks of cost and level made
 * here.
 */
#include "ui/windows/avatar_window.h"

#include <string>

#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/kinds/message_box_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/windows/avatar_model_view.h"
#include "ui/windows/costume_list.h"
#include "ui/windows/user_icon.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr int kCostumeShop = 7;  // VxShopCategory COSTUME

// Null before there is a player or a current character, so each use has to check it.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

bool VxAvatarWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_product");
    m_buyButton = FindChild("btn_buy_product");
    m_wearButton = FindChild("btn_avatar_equip");
    m_optionPos = FindChild("pos_option");
    VxUtil::SetActive(TryFindChild("pos_require_level"), false);
    VxBindClick(this, m_buyButton.get(), &VxAvatarWindow::OnClickBuy);
    VxBindClick(this, m_wearButton.get(), &VxAvatarWindow::OnClickWear);
    std::array<std::string, 3> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = CATEGORY_LABELS[i];
    // The callbacks hold a reference and not a bare this, and ask it for the window at each click,
    // so a click after the window is gone does nothing.
    engine::Ref<VxAvatarWindow> self(this);
    VxCostumeList::BuildCategories(FindChild("grid_avatar_category"), labels, [self](VxEquipSlot category) {
        VxAvatarWindow* window = self.get();
        // Choosing the current category again neither rebuilds the list nor plays the sound.
        if (!window || category == window->m_preview.Category()) return;
        window->SelectCategory(category);
        VxPlayUiSound("ui_popup_1", 0.0f);
    });
    VxUtil::SetActive(m_buyButton.get(), true);
    VxUtil::SetActive(m_wearButton.get(), false);
    // Prepared before the first UpdateWindow, which reads the category and the selected costume
    // from it.
    m_preview.Init();
    VxAvatarModelView::TurnOnBackground();
    return true;
}

// The render view is not a part of this window, so it has to be hidden separately on release.
void VxAvatarWindow::Release() {
    VxWindow::Release();
    VxAvatarModelView::Hide();
}

void VxAvatarWindow::UpdateWindow() {
    if (const VxCharacterInfo* character = Character()) {
        VxRowWidgets::SetText(
            &gameObject(), "lab_ruby",
            VxFormatOrAsIs("{0:n0}",
                           VxWholeNumber(character->GetAmountByCode(VxGameConstants::GOODS_CODE_100003))));
        VxRowWidgets::SetText(&gameObject(), "lab_gem",
                              VxFormatOrAsIs("{0:n0}", VxWholeNumber(character->GetDiamond())));
    }
    VxAvatarModelView::SetUp(TryFindChild("rtt_avatar"), TryFindChild("spr_avatar_rot"),
                             VxAvatarModelView::AVATAR_CAMERA_Y);
    // Selecting the current category again rebuilds the list. ShowSelected is still called
    // afterwards, because SelectCategory skips it when the selected costume stays the same, while
    // ownership or price may have changed.
    SelectCategory(m_preview.Category());
    ShowSelected();
}

// The preview is saved first, so the model and the list are drawn from the new state. UpdateWindow
// alone dresses the model only if SelectCategory reports a change, hence the separate call.
void VxAvatarWindow::UpdateAll() {
    m_preview.SavePreviewCostume();
    UpdatePreviewAvatar();
    UpdateWindow();
}

void VxAvatarWindow::UpdatePreviewAvatar() {
    if (auto* icon = TryFindChildComponent<VxUserIcon>("user_icon")) icon->SetUserData(m_preview.Preview());
    VxAvatarModelView::Dress(m_preview.Preview());
}

// The selected code is noted before the switch, because changing the category may change the
// selection too. The details are redrawn just when the code differs, the model on any change of
// category, and the list in both cases, with its reset flag set by a real change.
void VxAvatarWindow::SelectCategory(VxEquipSlot category) {
    const std::int32_t before = m_preview.Selected();
    const bool changed = m_preview.SelectCategory(category);
    if (changed && m_preview.Selected() != before) ShowSelected();
    if (changed) UpdatePreviewAvatar();
    RebuildList(changed);
}

void VxAvatarWindow::SelectCostume(std::int32_t code) {
    // A refused selection leaves the details, the model and the list as they are.
    if (!m_preview.SelectCostume(code)) return;
    ShowSelected();
    UpdatePreviewAvatar();
    RebuildList(false);
}

void VxAvatarWindow::RebuildList(bool reset) {
    engine::Ref<VxAvatarWindow> self(this);
    VxCostumeList::Build(
        m_grid.get(), TryFindChildComponent<engine::ui::ScrollView>("sv_product"), m_preview, reset,
        [self] {
            if (VxAvatarWindow* window = self.get()) window->OnClickRestore();
        },
        [self](std::int32_t code) {
            if (VxAvatarWindow* window = self.get()) window->SelectCostume(code);
        });
}

void VxAvatarWindow::OnClickRestore() {
    // Only a RESET answer goes on to restore the set and redraw; any other answer ends the click
    // here.
    if (m_preview.ClickRestore() != VxCostumePreview::Restore::RESET) return;
    m_preview.UpdateRestore();
    ShowSelected();
    UpdatePreviewAvatar();
    RebuildList(false);
}

void VxAvatarWindow::OnClickWear() {
    m_preview.ClickWear();
}

// Shows the costume selected in m_preview. Code 0 means no selection: the name and options are
// emptied and both buttons hidden.
void VxAvatarWindow::ShowSelected() {
    const std::int32_t code = m_preview.Selected();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* row = dm && code != 0 ? dm->GetItemData(code) : nullptr;
    const VxCharacterInfo* character = Character();
    const auto owned = character && row ? character->GetItemByCode(code) : nullptr;
    // A shop row is looked up just for a costume the character does not own, so the buy and wear
    // buttons never appear together. An owned costume that is already worn shows neither, and so
    // does an unowned one that the shop does not sell.
    const VxShopCostumeData* product = !owned && row ? dm->GetShopCostumeData(row->Name) : nullptr;
    VxUtil::SetActive(m_buyButton.get(), product != nullptr);
    VxUtil::SetActive(m_wearButton.get(), owned && !m_preview.IsSelectedWorn());
    const VxLangMgr* lang = VxLangMgr::IfExists();
    VxRowWidgets::SetText(&gameObject(), "lab_select_name",
                          row && lang ? lang->GetItemText(code) : std::string());
    if (product) {
        VxRowWidgets::SetText(m_buyButton.get(), "lab_price",
                              VxFormatOrAsIs("{0:n0}", product->m_costAmount));
        const VxItemData* price = dm->GetItemDataByString(product->m_costKind);
        VxRowWidgets::SetSprite(m_buyButton.get(), "tex_cost_icon", price ? price->IconName : std::string());
    }
    const VxItemOptionLinkData* link = row ? dm->GetItemOptionLinkData(code) : nullptr;
    std::string options;
    // The separator is added only when text is already there, so an option name without a row
    // leaves no stray comma: of A, B and C with B unknown, "A, C" remains.
    for (std::size_t i = 0; link && i < link->OptionNames.size(); ++i)
        if (const VxOptionData* option = dm->GetOptionDataByName(link->OptionNames[i]))
            options += (options.empty() ? "" : ", ") + option->GetColoredText();
    VxUtil::SetActive(m_optionPos.get(), link && !link->OptionNames.empty());
    VxRowWidgets::SetText(m_optionPos.get(), "lab_option", options);
    if (engine::ui::Label* label = VxRowWidgets::Label(m_optionPos.get(), "lab_option"))
        label->color = engine::Color::white;
}

void VxAvatarWindow::OnClickBuy() {
    const VxDataManager* dm = VxDataManager::IfExists();
    const std::int32_t code = m_preview.Selected();
    const VxItemData* row = dm && code != 0 ? dm->GetItemData(code) : nullptr;
    const VxShopCostumeData* product = row ? dm->GetShopCostumeData(row->Name) : nullptr;
    const VxCharacterInfo* character = Character();
    VxGui* gui = VxGui::IfExists();
    // A product is found only through an item row, so past this line row and dm are not null
    // either.
    if (!product || !character || !gui) return;
    // The cost is checked before the level, so a player who lacks both sees the message about the
    // cost. An amount equal to the price is enough.
    if (character->GetGoodsAmount(product->m_costKind) < product->m_costAmount) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_COST_SHORT);
        return;
    }
    // For armor m_extraValue is the lowest level allowed: with 20, level 19 gets the message and
    // level 20 may buy. Costumes for other slots skip this test.
    if (row->EquipSlot == VxEquipSlot::ARMOR && character->GetLevel() < product->m_extraValue) {
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(TEXT_CAPTION),
                            VxFormatOrAsIs(TEXT_LEVEL, product->m_extraValue));
        return;
    }
    // Nothing is deducted or added here; the window shows the purchase once it is refreshed.
    if (VxNet* net = VxNet::Instance()) net->REQ_BUY_ITEM(kCostumeShop, product->m_idx, 1);
}
