#include "ui/windows/get_item_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/cells/gamble_reveal.h"
#include "ui/cells/window_shake.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

bool VxGetItemWindow::Init() {
    VxWindow::Init();
    m_posHave = FindChild("pos_have");
    m_btnConfirm = FindChild("btn_confirm");
    m_btnAgain = FindChild("btn_again");
    m_grid = FindChild("grid_getItem");
    m_posAuto = FindChild("pos_auto");
    m_tglAuto = FindChildComponent<engine::ui::Toggle>(m_posAuto, "tgl_auto_gamble");
    m_tglSkip = FindChildComponent<engine::ui::Toggle>(m_posAuto, "tgl_skip_fx");
    for (engine::GameObject* obj : {m_posHave, m_btnConfirm, m_btnAgain, m_posAuto})
        VxUtil::SetActive(obj, false);
    VxGambleReveal::SetToggle(m_tglAuto, false);
    VxGambleReveal::SetToggle(m_tglSkip, false);
    VxBindClick(static_cast<VxWindow*>(this), m_btnConfirm, &VxWindow::Close);
    VxBindClick(this, m_btnAgain, &VxGetItemWindow::OnClickAgain);
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(std::string(OPEN_SOUND), 0.0f, false);
    return true;
}

void VxGetItemWindow::SetUseItemData(const VxItemData* row) {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    m_useItem = row && character ? character->GetItemByCode(row->Code) : nullptr;
    m_useItemData = row;
    VxRowWidgets::SetSprite(&gameObject(), "tex_have_icon", row ? row->IconName : std::string());
    UpdateGetItemInfo();
}

void VxGetItemWindow::UpdateGetItemInfo() {
    const double owned = m_useItem ? m_useItem->GetConfirmedAmount() : 0.0;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_have_count", VxStringFormat::Format("{0:n0}", owned));
    if (engine::ui::Label* label = VxRowWidgets::Label(self, "lab_have_count"))
        label->color = owned > 0 ? engine::Color::white : engine::Color(1, 0, 0, 1);
    const double capped = std::min(std::max(owned, 0.0), VxTuningConstants::ITEM_USE_LIMIT);
    m_nextUseCount = static_cast<std::int32_t>(std::floor(capped));
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(
        m_btnAgain, "lab_again_count",
        VxStringFormat::Format(lang ? lang->GetText(TEXT_AGAIN_COUNT) : std::string(), m_nextUseCount));
}

bool VxGetItemWindow::CanUseAgain() const {
    return m_useItem && m_useItem->GetConfirmedAmount() >= 1.0 && m_nextUseCount >= 1;
}

void VxGetItemWindow::AddGetItems(const std::vector<VxGainedItemInfo>& items) {
    m_getItems = items;
    for (engine::GameObject* obj : {m_posHave, m_btnConfirm, m_btnAgain}) VxUtil::SetActive(obj, false);
    m_cells.clear();
    VxUtil::DestroyChildren(m_grid);
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const VxGainedItemInfo& entry : m_getItems) {
        engine::GameObject* cell =
            resources && m_grid ? resources->GetClone(VxGambleItemFx::TEMPLATE) : nullptr;
        if (!cell) break;
        VxUtil::AttachChild(m_grid, cell);
        VxGambleItemFx* fx = cell->GetComponent<VxGambleItemFx>();
        if (!fx) continue;
        fx->SetItemData(data ? data->GetItemData(entry.m_itemCode) : nullptr,
                        static_cast<double>(entry.m_amount));
        fx->ReadyFx();
        m_cells.emplace_back(fx);
    }
    if (auto* g = m_grid ? m_grid->GetComponent<engine::ui::Grid>() : nullptr) g->Reposition();
    if (m_reveal) StopRoutine(m_reveal);
    engine::Ref<VxGetItemWindow> self(this);
    m_reveal = StartRoutine(VxGambleReveal::Co(
        m_cells, VxGambleReveal::IsOn(m_tglSkip), ALL_AT_ONCE_WAIT,
        [self] {
            if (auto* w = self.get()) w->ShowEndControls();
        },
        [self] {
            if (auto* w = self.get()) w->AutoStep();
        }));
}

void VxGetItemWindow::ShowEndControls() {
    const bool use = m_useItemData != nullptr;
    const bool again = use && CanUseAgain();
    VxUtil::SetActive(m_posHave, use);
    VxUtil::SetActive(m_btnAgain, again);
    VxUtil::SetActive(m_posAuto, again);
    VxUtil::SetActive(m_btnConfirm, true);
}

void VxGetItemWindow::AutoStep() {
    if (!VxGambleReveal::IsOn(m_tglAuto)) return;
    if (CanUseAgain()) {
        SendUse();
        return;
    }
    VxGambleReveal::SetToggle(m_tglAuto, false);
    VxGambleReveal::SetToggle(m_tglSkip, false);
}

void VxGetItemWindow::OnClickAgain() {
    if (CanUseAgain()) SendUse();
}

void VxGetItemWindow::SendUse() {
    if (VxNet* net = VxNet::Instance()) net->REQ_USE_ITEM(m_useItem->m_uniqueId, m_nextUseCount);
}

void VxGetItemWindow::Shake() {
    VxWindowShake::ShakeObject(&gameObject());
}

void VxGetItemWindow::AddGetMailItem(const std::vector<VxGainedItemInfo>& items) {
    for (const VxGainedItemInfo& entry : items) {
        auto held = std::find_if(m_mailItems.begin(), m_mailItems.end(),
                                 [&](const VxGainedItemInfo& m) { return m.m_itemCode == entry.m_itemCode; });
        if (held != m_mailItems.end()) {
            held->m_amount += entry.m_amount;
            continue;
        }
        VxGainedItemInfo added;
        added.m_itemCode = entry.m_itemCode;
        added.m_amount = entry.m_amount;
        m_mailItems.push_back(added);
    }
    UpdateGetMailItem();
}

void VxGetItemWindow::UpdateGetMailItem() {
    AddGetItems(m_mailItems);
}
