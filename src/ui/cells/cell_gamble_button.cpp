/*
 * Fills one draw button from a shop row and decides, on a press, whether the draw request goes out
 * at once, after an advertisement or not at all. SetData stores the row, count and price; Update
 * and OnClickGamble do nothing until a row is there. The helpers below look up the shared services
 * on each call and fall back to empty text, null or 0 when one is missing. Send uses the row
 * without a null check, so it may be called only after OnClickGamble's own check.
 */
#include "ui/cells/cell_gamble_button.h"

#include <utility>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "guide/ads_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/window_clicks.h"

namespace {

std::string Text(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

const VxGambleRecordAd* AdRecord(VxGambleKind kind) {
    VxGameInfo* game = VxGameInfo::Instance();
    return game ? game->GetGambleRecordAD(kind) : nullptr;
}

double AdRemain(VxGambleKind kind) {
    VxGameInfo* game = VxGameInfo::Instance();
    return game ? game->GetGambleAdRemainTime(kind) : 0.0;
}

void OkBox(int text) {
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK, Text(VxCellGambleButton::TEXT_CAPTION), Text(text));
}

}  // namespace

// Works on the enum's number: 2, 6, 10 and 22 are accepted. For 22, v is 20 and q is 5; for 14, v
// is 12 and q is 3, which is refused. Renumbering the enum changes the answer without any build
// error.
bool VxCellGambleButton::IsAdGamble(VxGambleKind kind) {
    const int v = static_cast<int>(kind) - 2;
    if (v < 0 || v % 4 != 0) return false;
    const int q = v / 4;
    return q == 0 || q == 1 || q == 2 || q == 5;
}

int VxCellGambleButton::FirstAdRecord(VxGambleKind kind) {
    switch (kind) {
        case VxGambleKind::GAMBLE_WEAPON_AD:
            return static_cast<int>(VxHunterRecordKind::FIRST_AD_SHOP_GAMBLE_WEAPON);
        case VxGambleKind::GAMBLE_RING_AD:
            return static_cast<int>(VxHunterRecordKind::FIRST_AD_SHOP_GAMBLE_RING);
        case VxGambleKind::GAMBLE_SKILL_AD:
            return static_cast<int>(VxHunterRecordKind::FIRST_AD_SHOP_GAMBLE_SKILL);
        default:
            return static_cast<int>(VxHunterRecordKind::UNKNOWN);
    }
}

// Kinds without a first-draw record are not free. A missing character also gives false, so absent
// data is not mistaken for a record of 0.
bool VxCellGambleButton::IsFirstAdFree(VxGambleKind kind) {
    const int record = FirstAdRecord(kind);
    if (record == static_cast<int>(VxHunterRecordKind::UNKNOWN)) return false;
    const VxCharacterInfo* character = Character();
    return character && character->GetRecordValue(static_cast<VxHunterRecordKind>(record)) == 0;
}

void VxCellGambleButton::Start() {
    VxBindClick(this, &gameObject(), &VxCellGambleButton::OnClickGamble);
}

void VxCellGambleButton::SetData(const VxShopGambleData* row, std::int32_t count, std::int32_t unused,
                                 bool bundle) {
    (void)unused;
    m_row = row;
    m_count = count;
    // A null row has already been stored by now, which stops Update and presses; the widgets keep
    // what they last showed.
    if (!row) return;
    // The bundle cost is the whole price and is not multiplied by the count. Otherwise 10 draws at
    // a unit cost of 50 give 500.
    m_price = bundle ? static_cast<double>(row->m_bulkCost) : static_cast<double>(count) * row->m_unitCost;
    if (engine::ui::Label* label = m_labGambleCount.get())
        label->text = VxStringFormat::Format(Text(TEXT_COUNT), count);
    if (engine::ui::Label* label = m_labGambleLimit.get()) {
        // A limit below 1 means unlimited, the same threshold OnClickGamble uses. The text is
        // cleared so a refilled button does not keep an earlier row's limit.
        if (row->m_buyLimit < 1) {
            label->text.clear();
        } else {
            const VxGambleRecordAd* record = AdRecord(row->m_gambleKind);
            label->text = VxStringFormat::Format("({0} / {1})", record ? record->m_id : 0, row->m_buyLimit);
        }
    }
    const bool ad = IsAdGamble(row->m_gambleKind);
    VxUtil::SetActive(m_rootAd.get(), ad);
    VxUtil::SetActive(m_rootCost.get(), !ad);
    if (ad) {
        // The separate wait label stays hidden because Update writes the countdown into the
        // advertisement text itself.
        if (engine::ui::Label* wait = m_labWaitTime.get()) VxUtil::SetActive(&wait->gameObject(), false);
        if (engine::ui::Label* text = m_labAdText.get()) VxUtil::SetActive(&text->gameObject(), true);
        return;
    }
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* cost = data ? data->GetItemDataByString(row->m_costKind) : nullptr;
    if (engine::ui::Sprite* icon = m_texCostItemIcon.get())
        icon->spriteName = cost ? cost->IconName : std::string();
    if (engine::ui::Label* label = m_labCostCount.get())
        label->text = VxStringFormat::Format("{0:n0}", m_price);
}

void VxCellGambleButton::Update() {
    if (!m_row) return;
    engine::GameObject* ad = m_rootAd.get();
    engine::ui::Label* label = m_labAdText.get();
    // Paid draws have their advertisement root switched off by SetData, so they stop here each
    // frame.
    if (!ad || !ad->activeInHierarchy() || !label) return;
    const double remaining = AdRemain(m_row->m_gambleKind);
    if (remaining > 0)
        label->text = VxUtil::GetClockText(static_cast<float>(remaining));
    else
        label->text = Text(IsFirstAdFree(m_row->m_gambleKind) ? TEXT_AD_FREE : TEXT_AD);
}

void VxCellGambleButton::Send() const {
    if (VxNet* net = VxNet::Instance())
        net->REQ_GAMBLE(static_cast<std::uint32_t>(m_row->m_gambleKind), m_count);
}

void VxCellGambleButton::OnClickGamble() {
    if (!m_row) return;
    const VxGambleKind kind = m_row->m_gambleKind;
    // During the cool-down a press ends without a message; an advertisement button already shows
    // the clock.
    if (AdRemain(kind) > 0) return;
    if (m_row->m_buyLimit >= 1) {
        const VxGambleRecordAd* record = AdRecord(kind);
        // With a limit of 3, a record value of 2 passes and 3 brings up the message. A missing
        // record does not block the press.
        if (record && record->m_id >= m_row->m_buyLimit) {
            OkBox(TEXT_LIMIT);
            return;
        }
    }
    // Tested before the cost and advertisement branches, so a free first draw needs neither, yet
    // it still has to pass the cool-down and limit above.
    if (IsFirstAdFree(kind)) {
        Send();
        return;
    }
    if (!IsAdGamble(kind)) {
        const VxCharacterInfo* character = Character();
        const double owned = character ? character->GetGoodsAmount(m_row->m_costKind) : 0.0;
        // Owning exactly the price is enough. Without a character the owned amount is 0, so any
        // positive price is refused.
        if (m_price > owned) {
            OkBox(TEXT_NO_COST);
            return;
        }
        Send();
        return;
    }
    const VxMy* my = VxMy::IfExists();
    if (my && my->IsAdSkip()) {
        Send();
        return;
    }
    VxAdsSystem* ads = VxAdsSystem::Instance();
    if (!ads) {
        engine::Log::Error("a rewarded advertisement draw with no advertisement service: nothing sent");
        return;
    }
    // The callback copies the kind and count instead of capturing the cell, so it does not depend
    // on the cell still existing or still holding the same row when the reward arrives.
    const std::int32_t count = m_count;
    auto send = [kind, count] {
        if (VxNet* net = VxNet::Instance()) net->REQ_GAMBLE(static_cast<std::uint32_t>(kind), count);
    };
    ads->ShowAd(VxAdCallback{std::move(send), {}});
}
