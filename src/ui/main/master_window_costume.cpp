// The costume tab of VxMasterWindow: the three costume kinds, the list of the kind's costumes, the
// preview of the chosen one on the user icon, and the wear, restore and buy buttons. The try-on state
// is the one the avatar window uses (VxCostumePreview).
//
// Decisions:
// - The preview set is shown on "costume_my_info" and worn by the AVATAR render view's model, which the
//   drag over "spr_avatar_rot" turns (VxAvatarModelView, shared with the avatar window).
// - The item table has no acquisition key column, so "pos_require_get" stays hidden.
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/kinds/message_box_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/avatar_model_view.h"
#include "ui/windows/costume_list.h"
#include "ui/windows/user_icon.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

using Tab = VxMasterCostumeTab;

// Null until VxMy exists; callers test the result before they use it.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

// The product is found by the item's name within the COSTUME shop category, not by its code. A
// null row or absent data manager gives null, so a caller may pass on the result of a failed item
// lookup.
const VxShopData* CostumeProduct(const VxItemData* row) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return row && dm ? dm->GetShopDataByItemName(VxShopCategory::COSTUME, row->Name) : nullptr;
}

std::string ItemText(std::int32_t code) {
    const VxLangMgr* lang = VxLangMgr::IfExists();
    return lang ? lang->GetItemText(code) : std::string();
}

}  // namespace

void VxMasterWindow::InitCostumeTab() {
    Tab& t = m_costumeTab;
    // The panel list is indexed by the numeric value of MENU_COSTUME. Without a panel, Init stops
    // here, before anything is bound or the preview is initialised.
    t.panel = m_panels[static_cast<std::size_t>(VxMenuCategory::MENU_COSTUME)];
    engine::GameObject* panel = t.panel.get();
    if (!panel) return;
    t.categoryGrid = FindChild(panel, "grid_avatar_category");
    t.optionPos = FindChild(panel, "pos_option");
    t.requirePos = FindChild(panel, "pos_require_get");
    VxUtil::SetActive(t.requirePos.get(), false);
    t.grid = FindChild(panel, "grid_product");
    t.buyButton = FindChild(panel, "btn_buy_product");
    t.wearButton = FindChild(panel, "btn_avatar_equip");
    t.userIcon = FindChild(panel, "costume_my_info");
    VxBindClick(this, t.buyButton.get(), &VxMasterWindow::OnClickCostumeBuy);
    VxBindClick(this, t.wearButton.get(), &VxMasterWindow::OnClickCostumeWear);
    // These are starting states for the time before a costume is shown; ShowSelectedCostume
    // decides both buttons again from ownership and the shop product.
    VxUtil::SetActive(t.buyButton.get(), true);
    VxUtil::SetActive(t.wearButton.get(), false);
    BuildCostumeCategories();
    t.preview.Init();
    VxAvatarModelView::TurnOnBackground();
}

void VxMasterWindow::BuildCostumeCategories() {
    std::array<std::string, 3> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = VxWindowText(Tab::CATEGORY_TEXTS[i]);
    engine::Ref<VxMasterWindow> self(this);
    // The callback keeps a Ref and resolves it when the click arrives, since the button can be
    // clicked long after this method has returned. A click on the category already shown does
    // nothing, so it causes no rebuild and no tab sound.
    VxCostumeList::BuildCategories(m_costumeTab.categoryGrid.get(), labels, [self](VxEquipSlot category) {
        VxMasterWindow* master = self.get();
        if (!master || category == master->m_costumeTab.preview.Category()) return;
        master->SelectCostumeCategory(category);
        VxPlayUiSound(SOUND_TAB, 0.0f);
    });
}

void VxMasterWindow::UpdateCostume() {
    engine::GameObject* panel = m_costumeTab.panel.get();
    VxAvatarModelView::SetUp(panel ? FindChild(panel, "rtt_avatar") : nullptr,
                             panel ? FindChild(panel, "spr_avatar_rot") : nullptr,
                             VxAvatarModelView::TAB_CAMERA_Y);
    // Selecting the category the preview already holds still rebuilds the list, because
    // RebuildCostumeList runs whether or not the category changed. ShowSelectedCostume follows
    // separately since the selection path calls it only when the selected code differs.
    SelectCostumeCategory(m_costumeTab.preview.Category());
    ShowSelectedCostume();
}

void VxMasterWindow::UpdateAll() {
    // The preview is saved before the avatar is dressed, so that the icon, the model and the
    // window refresh work from the state after the save.
    m_costumeTab.preview.SavePreviewCostume();
    UpdatePreviewAvatar();
    UpdateWindow();
}

// Icon and model are given the same preview set, so a change to the try-on state needs this one
// call to keep both in step. A missing icon does not stop the model from being dressed.
void VxMasterWindow::UpdatePreviewAvatar() {
    if (engine::GameObject* icon = m_costumeTab.userIcon.get())
        if (auto* user = icon->GetComponent<VxUserSpriteIcon>())
            user->SetUserData(m_costumeTab.preview.Preview());
    VxAvatarModelView::Dress(m_costumeTab.preview.Preview());
}

void VxMasterWindow::SelectCostumeCategory(VxEquipSlot category) {
    VxCostumePreview& p = m_costumeTab.preview;
    // Read before SelectCategory, which may move the selection; comparing afterwards tells whether
    // the name, price and option texts must be redrawn.
    const std::int32_t before = p.Selected();
    const bool changed = p.SelectCategory(category);
    if (changed && p.Selected() != before) ShowSelectedCostume();
    if (changed) UpdatePreviewAvatar();
    // The change flag doubles as the scroll reset: a new category resets the scroll, while a
    // refresh of the same one asks for no reset.
    RebuildCostumeList(changed);
}

void VxMasterWindow::OnClickCostumeCategory(engine::Ref<engine::GameObject> sender) {
    VxEquipSlot category{};
    const engine::GameObject* obj = sender.get();
    // The category travels in the name of the clicked object, so that name must parse as a
    // VxEquipSlot; otherwise the click is dropped.
    if (!obj || !TryParse(obj->name(), category) || category == m_costumeTab.preview.Category()) return;
    SelectCostumeCategory(category);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::RebuildCostumeList(bool resetScroll) {
    auto* scroll = VxUtil::FindChildComponent<engine::ui::ScrollView>(m_costumeTab.panel.get(), "sv_product");
    engine::Ref<VxMasterWindow> self(this);
    // The list reports clicks through two callbacks, one for restore and one with the clicked item
    // code. Both lead back to methods that rebuild this same list after a change.
    VxCostumeList::Build(
        m_costumeTab.grid.get(), scroll, m_costumeTab.preview, resetScroll,
        [self] {
            if (VxMasterWindow* master = self.get()) master->OnClickCostumeRestore();
        },
        [self](std::int32_t code) {
            if (VxMasterWindow* master = self.get()) master->SelectCostume(code);
        });
}

void VxMasterWindow::OnClickCostume(engine::Ref<engine::GameObject> sender) {
    std::int32_t code = 0;
    if (VxParseName(sender.get(), code)) SelectCostume(code);
}

void VxMasterWindow::SelectCostume(std::int32_t code) {
    // A false result leaves the screen as it is; otherwise texts, avatar and list are refreshed in
    // turn. The list keeps its scroll position because no reset is requested.
    if (!m_costumeTab.preview.SelectCostume(code)) return;
    ShowSelectedCostume();
    UpdatePreviewAvatar();
    RebuildCostumeList(false);
}

void VxMasterWindow::OnClickCostumeRestore() {
    // Just the RESET outcome changes what is shown here. Any other outcome ends the click without
    // a redraw.
    if (m_costumeTab.preview.ClickRestore() != VxCostumePreview::Restore::RESET) return;
    m_costumeTab.preview.UpdateRestore();
    ShowSelectedCostume();
    UpdatePreviewAvatar();
    RebuildCostumeList(false);
}

void VxMasterWindow::OnClickCostumeWear() {
    m_costumeTab.preview.ClickWear();
}

void VxMasterWindow::ShowSelectedCostume() {
    Tab& t = m_costumeTab;
    engine::GameObject* panel = t.panel.get();
    if (!panel) return;
    const std::int32_t code = t.preview.Selected();
    const VxDataManager* dm = VxDataManager::IfExists();
    // Code 0 means no selected costume. The row is then null, which hides both buttons and empties
    // the name and option texts below.
    const VxItemData* row = dm && code != 0 ? dm->GetItemData(code) : nullptr;
    VxCharacterInfo* character = Character();
    const auto owned = character && row ? character->GetItemByCode(code) : nullptr;
    // An owned costume gets no product lookup, so the buy button and its price apply to unowned
    // costumes that the shop sells. An owned costume that is already worn shows neither button.
    const VxShopData* product = owned ? nullptr : CostumeProduct(row);
    VxUtil::SetActive(t.buyButton.get(), !owned && product);
    VxUtil::SetActive(t.wearButton.get(), owned && !t.preview.IsSelectedWorn());
    VxRowWidgets::SetText(panel, "lab_select_name", row ? ItemText(code) : std::string());
    if (product) {
        VxRowWidgets::SetText(t.buyButton.get(), "lab_price",
                              VxFormatOrAsIs("{0:n0}", product->m_costAmount));
        // No null test on the data manager is needed: a product implies a row, and a row was
        // obtained through that manager.
        const VxItemData* price = dm->GetItemDataByString(product->m_costKind);
        VxRowWidgets::SetSprite(t.buyButton.get(), "tex_cost_icon", price ? price->IconName : std::string());
    }
    const VxItemOptionLinkData* link = row ? dm->GetItemOptionLinkData(code) : nullptr;
    std::string options;
    for (std::size_t i = 0; link && i < link->OptionNames.size(); ++i) {
        const VxOptionData* option = dm->GetOptionDataByName(link->OptionNames[i]);
        if (!option) continue;
        // The third name starts a second line, so options A, B and C give "A B", a line break,
        // then "C". The index counts names rather than found options: if B has no row, C still
        // goes on the second line.
        if (i == 2)
            options += VxFormatOrAsIs("\n{0}", option->GetColoredText());
        else
            options += (options.empty() ? "" : " ") + option->GetColoredText();
    }
    // Visibility follows the link's names, not the text built from them.
    VxUtil::SetActive(t.optionPos.get(), link && !link->OptionNames.empty());
    VxRowWidgets::SetText(t.optionPos.get(), "lab_option", options);
    // The item rows carry no acquisition key yet: the acquisition line stays hidden.
    VxUtil::SetActive(t.requirePos.get(), false);
}

void VxMasterWindow::OnClickCostumeBuy() {
    const VxDataManager* dm = VxDataManager::IfExists();
    const std::int32_t code = m_costumeTab.preview.Selected();
    const VxItemData* row = dm && code != 0 ? dm->GetItemData(code) : nullptr;
    const VxShopData* product = CostumeProduct(row);
    VxCharacterInfo* character = Character();
    VxGui* gui = VxGui::IfExists();
    if (!product || !character || !gui) return;
    // An amount equal to the price is enough; the short notice appears when the character holds
    // less.
    if (character->GetGoodsAmount(product->m_costKind) < product->m_costAmount) {
        VxShowTextBox(VxMessageBoxType::OK, Tab::TEXT_COST_SHORT);
        return;
    }
    // The product index is copied into the callback, so confirming buys the product the question
    // named even if the selection has changed meanwhile. Nothing is sent until the box is
    // confirmed.
    const std::int32_t id = product->m_idx;
    gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, VxWindowText(Tab::TEXT_CAPTION),
                        VxWindowText(Tab::TEXT_BUY_ASK, ItemText(code)),
                        [id](engine::Ref<engine::GameObject>) {
                            if (VxNet* net = VxNet::Instance())
                                net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::COSTUME), id, 1);
                        });
}
