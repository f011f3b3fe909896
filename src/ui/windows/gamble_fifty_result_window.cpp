#include "ui/windows/gamble_fifty_result_window.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_gamble_button.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/cells/gamble_reveal.h"
#include "ui/cells/window_shake.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

std::string Text(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

double Owned(const VxItemData* item) {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && item ? character->GetAmountByCode(item->Code) : 0.0;
}

void PlayTrack(std::string_view track, bool mute) {
    VxSoundManager* sound = VxSoundManager::Instance();
    if (!sound) return;
    sound->SetMuteFx(mute);
    sound->StopBGM(0.0f);
    sound->PlayBGM(std::string(track), 0.0f);
}

}  // namespace

bool VxGambleFiftyResultWindow::IsBundle(const VxShopGambleData& row, std::int32_t count) {
    const VxGambleListKind kind = row.m_listKind;
    return ((kind == VxGambleListKind::WEAPON || kind == VxGambleListKind::RING) && count == 50) ||
           (kind == VxGambleListKind::SKILL && count == 10);
}

bool VxGambleFiftyResultWindow::Init() {
    VxWindow::Init();
    m_layout50 = FindChild("gamble_50");
    m_layout10 = FindChild("gamble_10");
    m_grid50 = FindChild(m_layout50, "grid_50");
    m_grid10 = FindChild(m_layout10, "grid_10");
    m_posHave = FindChild("pos_have");
    m_btnConfirmAd = FindChild("btn_confirm_ad");
    m_btnConfirm = FindChild("btn_confirm");
    m_btnAgain = FindChild("btn_again");
    m_posAuto = FindChild("pos_auto");
    m_tglAuto = FindChildComponent<engine::ui::Toggle>(m_posAuto, "tgl_auto_gamble");
    m_tglSkip = FindChildComponent<engine::ui::Toggle>(m_posAuto, "tgl_skip_fx");
    for (engine::GameObject* obj : {m_posHave, m_btnConfirmAd, m_btnConfirm, m_btnAgain})
        VxUtil::SetActive(obj, false);
    VxBindClick(this, m_btnConfirmAd, &VxGambleFiftyResultWindow::OnClickConfirm);
    VxBindClick(this, m_btnConfirm, &VxGambleFiftyResultWindow::OnClickConfirm);
    VxBindClick(this, m_btnAgain, &VxGambleFiftyResultWindow::OnClickAgain);
    DoClose = [](engine::Ref<engine::GameObject>) {
        if (VxGameInfo* game = VxGameInfo::Instance()) game->UnLockGamble();
    };
    VxGambleReveal::SetToggle(m_tglAuto, false);
    VxGambleReveal::SetToggle(m_tglSkip, false);
    PlayTrack(OPEN_TRACK, true);
    return true;
}

void VxGambleFiftyResultWindow::Close() {
    if (m_reveal) StopRoutine(m_reveal);
    PlayTrack(CLOSE_TRACK, false);
    VxWindow::Close();
}

void VxGambleFiftyResultWindow::OnClickConfirm() {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->UnLockGamble();
    Close();
}

void VxGambleFiftyResultWindow::SetGambleInfo(VxGambleKind kind) {
    m_kind = kind;
    VxGameInfo* game = VxGameInfo::Instance();
    m_count = game ? static_cast<std::int32_t>(game->GambleGetItems().size()) : 0;
    if (!m_cells.empty() && static_cast<std::int32_t>(m_cells.size()) == m_count) return;
    BuildCells();
}

void VxGambleFiftyResultWindow::BuildCells() {
    m_large = m_count >= LARGE_LAYOUT;
    VxUtil::SetActive(m_layout10, !m_large);
    VxUtil::SetActive(m_layout50, m_large);
    engine::GameObject* grid = m_large ? m_grid50 : m_grid10;
    VxUtil::DestroyChildren(m_grid10);
    VxUtil::DestroyChildren(m_grid50);
    m_cells.clear();
    VxResourceManager* resources = VxResourceManager::Instance();
    for (std::int32_t i = 0; i < m_count && grid && resources; ++i) {
        engine::GameObject* cell = resources->GetClone(VxGambleItemFx::TEMPLATE);
        if (!cell) break;
        VxUtil::AttachChild(grid, cell);
        m_cells.emplace_back(cell->GetComponent<VxGambleItemFx>());
    }
    if (auto* g = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) g->Reposition();
}

void VxGambleFiftyResultWindow::UpdateFiftyGamble() {
    VxDataManager* data = VxDataManager::Instance();
    m_row = data ? data->GetShopGambleData(m_kind) : nullptr;
    m_costItem = m_row ? data->GetItemDataByString(m_row->m_costKind) : nullptr;
    if (m_costItem) {
        engine::GameObject* self = &gameObject();
        engine::GameObject* again = m_btnAgain;
        VxRowWidgets::SetText(again, "lab_again_count",
                              VxStringFormat::Format(Text(TEXT_AGAIN_COUNT), m_count));
        VxRowWidgets::SetSprite(again, "tex_icon", m_costItem->IconName);
        m_price = IsBundle(*m_row, m_count) ? static_cast<double>(m_row->m_bulkCost)
                                            : static_cast<double>(m_row->m_unitCost) * m_count;
        VxRowWidgets::SetText(again, "lab_price", VxStringFormat::Format("x {0:n0}", m_price));
        const double owned = Owned(m_costItem);
        VxRowWidgets::SetSprite(self, "tex_have_icon", m_costItem->IconName);
        VxRowWidgets::SetText(self, "lab_have_count", VxStringFormat::Format("{0:n0}", owned));
        if (engine::ui::Label* label = VxRowWidgets::Label(self, "lab_have_count"))
            label->color = m_price <= owned ? engine::Color::white : engine::Color(1, 0, 0, 1);
    }
    StartReveal();
}

bool VxGambleFiftyResultWindow::HasEnoughCost() const {
    return m_costItem && m_price <= Owned(m_costItem);
}

void VxGambleFiftyResultWindow::StartReveal() {
    for (engine::GameObject* obj : {m_posHave, m_btnConfirm, m_btnAgain}) VxUtil::SetActive(obj, false);
    for (auto& cell : m_cells)
        if (VxGambleItemFx* fx = cell.get()) fx->ReadyFx();
    VxGameInfo* game = VxGameInfo::Instance();
    VxDataManager* data = VxDataManager::Instance();
    static const std::vector<VxGainedItemInfo> kNone;
    const std::vector<VxGainedItemInfo>& items = game ? game->GambleGetItems() : kNone;
    std::vector<engine::Ref<VxGambleItemFx>> shown;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_count) && i < m_cells.size(); ++i) {
        const VxItemData* row = data && i < items.size() ? data->GetItemData(items[i].m_itemCode) : nullptr;
        if (VxGambleItemFx* fx = m_cells[i].get()) fx->SetItemData(row, 0);
        shown.push_back(m_cells[i]);
    }
    if (m_reveal) StopRoutine(m_reveal);
    engine::Ref<VxGambleFiftyResultWindow> self(this);
    m_reveal = StartRoutine(VxGambleReveal::Co(
        std::move(shown), VxGambleReveal::IsOn(m_tglSkip), 0.0f,
        [self] {
            if (auto* w = self.get()) w->ShowEndControls();
        },
        [self] {
            if (auto* w = self.get()) w->AutoStep();
        }));
}

void VxGambleFiftyResultWindow::ShowEndControls() {
    const bool ad = VxCellGambleButton::IsAdGamble(m_kind);
    VxUtil::SetActive(m_btnConfirmAd, ad);
    for (engine::GameObject* obj : {m_posHave, m_btnConfirm, m_btnAgain, m_posAuto})
        VxUtil::SetActive(obj, !ad);
}

void VxGambleFiftyResultWindow::AutoStep() {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->UnLockGamble();
    if (!VxGambleReveal::IsOn(m_tglAuto)) return;
    if (HasEnoughCost()) {
        if (VxNet* net = VxNet::Instance()) net->REQ_GAMBLE(static_cast<std::uint32_t>(m_kind), m_count);
        return;
    }
    VxGambleReveal::SetToggle(m_tglAuto, false);
    VxGambleReveal::SetToggle(m_tglSkip, false);
}

void VxGambleFiftyResultWindow::OnClickAgain() {
    if (HasEnoughCost()) {
        if (VxNet* net = VxNet::Instance()) net->REQ_GAMBLE(static_cast<std::uint32_t>(m_kind), m_count);
        return;
    }
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK, Text(TEXT_CAPTION), Text(TEXT_NO_COST));
}

void VxGambleFiftyResultWindow::SetVisibleGambleButton(bool visible) {
    VxUtil::SetActive(m_btnConfirm, visible);
    VxUtil::SetActive(m_btnAgain, visible);
}

void VxGambleFiftyResultWindow::Shake() {
    VxWindowShake::ShakeObject(&gameObject());
}
