/*
 * Shows one mail and receives it on a click. Init finds the labels and the item grid and binds the
 * button. SetMailInfo keeps its own copy of the mail, writes the sender and the text, and rebuilds
 * the grid with one reward cell per shown attachment. OnClickGet takes the mail id from that copy.
 */
#include "ui/windows/cell_mail.h"

#include <vector>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/layout.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxCellMail::Init() {
    engine::GameObject* self = &gameObject();
    m_labSend = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_send");
    m_labDesc = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_desc");
    m_gridItem = VxUtil::FindChild(self, "grid_item", true);
    VxBindClick(this, VxUtil::FindChild(self, "btn_get", true), &VxCellMail::OnClickGet);
    return true;
}

void VxCellMail::SetMailInfo(const VxMailNetInfo& mail) {
    m_mail = mail;
    if (engine::ui::Label* label = m_labSend.get())
        label->text = VxFormatOrAsIs(std::string(SENDER_FORMAT), VxWindowText(SENDER_TEXT));
    if (engine::ui::Label* label = m_labDesc.get()) {
        const VxLangMgr* lang = VxLangMgr::Instance();
        std::string text = lang ? lang->GetMailText(mail.m_value2) : std::string();
        // The language table's text wins; the text carried by the mail is used only when that one
        // is empty.
        label->text = text.empty() ? mail.m_text1.str() : text;
    }
    engine::GameObject* grid = m_gridItem.get();
    if (!grid) return;
    // The old cells go first, so filling this mail again does not add to the earlier items.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::IfExists();
    for (const VxItemCountInfo& item : mail.m_items) {
        const VxItemData* row =
            data ? data->GetItemData(static_cast<std::int32_t>(item.m_itemCode)) : nullptr;
        if (!row || !row->IsListed) continue;
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(VxCellItemReward::TEMPLATE);
        // Every attachment uses the same template, so one failed clone ends the loop instead of
        // skipping a single item.
        if (!obj) break;
        VxUtil::AttachChild(grid, obj);
        VxCellItemReward* cell = VxUtil::GetOrAddComponent<VxCellItemReward>(obj);
        cell->Init();
        cell->SetData(row, item.m_count, false);
    }
    // Laid out once, after the last cell is attached.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxCellMail::OnClickGet() {
    if (VxNet* net = VxNet::Instance()) net->REQ_READ_MAIL({m_mail.m_mailId});
}
