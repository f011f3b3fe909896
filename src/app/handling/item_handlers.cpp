// The item pushes and answers of VxHostHandlers: the owned items, runes and currencies follow the
// server, and the answers refresh stats, popups and windows, feed the order popup or the got-items
// window and drive the automatic option change.
//
// Decisions:
// - An answer whose owned item is no longer held uses the entry's own item code, skips the steps that
//   need the item (skill slot, item popup) and counts a used item's confirmed amount as 0, so the
//   item use window closes. A gained entry whose code has no ITEM row counts as not consumable.
// - A gain whose amount text is not a finite number is skipped.
// - Slot indices from the server outside the hunter's skill slots set or remove nothing; a preset
//   index above 255 is passed as 255, which names no preset, so the equipment refresh still runs.
// - A refused enchant puts back the growth count and material amounts the enchant page kept and
//   rebuilds the stats; the open item popup is redrawn from them. SUCCESS forgets them.
// - The skill of a skill item is the SKILL row its item row names by skill key, the same look-up
//   the skill presets use.
// - Result codes are compared whole, as in every other answer: an identify answer of 257 is no member
//   and shows nothing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/handling/dungeon_flow.h"
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "combat/unit_stats.h"
#include "core/util/parse.h"
#include "data/kinds/skill_slot_index.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/item_use_window.h"
#include "ui/windows/material_window.h"
#include "ui/windows/research_result_window.h"
#include "ui/windows/rune_window.h"
#include "ui/windows/skill_book_mix_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;
using vx_handlers::RecomputeStats;

constexpr int kTextCaption = 6;
constexpr int kTextNoCost = 209;
constexpr int kTextUseSelectCost = 351;
constexpr int kTextSkillSlotsFull = 352;
constexpr int kTextSkillDuplicate = 353;
constexpr int kTextHolyCondition = 354;
constexpr int kTextMaxEnchant = 355;
constexpr int kTextDiscoveryCost = 356;
constexpr const char* kTextNothingToIdentify = "감정할 아이템이 없습니다.";
constexpr const char* kTextIdentifyMaxOver = "최대 감정 개수를 넘었습니다.";

VxGui* Gui() {
    return VxGui::IfExists();
}

void PlaySound(const char* name) {
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(name, 0.0f, false);
}
void Chime() {
    PlaySound(VxDungeonFlow::REWARD_CHIME);
}
void EquipSound() {
    PlaySound(VxCharacterUtil::EQUIP_SOUND);
}

VxOrderPopupSystem* OrderPopup() {
    return VxOrderPopupSystem::Instance();
}

void OrderPopupItem(std::int32_t code, double amount) {
    if (VxOrderPopupSystem* popup = OrderPopup()) popup->AddItemInfo(code, amount);
}

void OrderPopupMessage(int text) {
    if (VxOrderPopupSystem* popup = OrderPopup())
        popup->AddSimpleMessage(VxNetNotice::Text(kTextCaption), VxNetNotice::Text(text), true);
}

// The got-items window (the open one, or a new one pushed); null without a window manager.
VxGetItemWindow* GetItemWindow() {
    VxGui* gui = Gui();
    if (!gui) return nullptr;
    gui->CreateGetItemWindow();
    return gui->GetItemWindow();
}

void ShowGainedItems(const std::vector<VxGainedItemInfo>& items) {
    if (VxGetItemWindow* window = GetItemWindow()) window->AddGetItems(items);
}

// A successful research is a whole one: the first gained item is the researched one, the books the
// mix window had placed are the books it concerns, and the bar fills (four successes).
void ShowResearchResult(const std::vector<VxGainedItemInfo>& items) {
    VxGui* gui = Gui();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* row = gui && dm && !items.empty() ? dm->GetItemData(items.front().m_itemCode) : nullptr;
    if (!row) return;
    std::vector<std::int32_t> books;
    if (VxSkillBookMixWindow* mix = gui->SkillBookMixWindow())
        for (const auto& item : mix->Selection())
            if (item) books.push_back(item->m_code);
    gui->CreateResearchResultWindow();
    if (VxResearchResultWindow* window = gui->ResearchResultWindow())
        window->SetResearchResultData(row, books, VxResearchResultWindow::FULL_SUCCESSES);
}

std::shared_ptr<VxItemInfo> OwnedItem(std::uint64_t uniqueId) {
    VxCharacterInfo* character = CurrentCharacter();
    return character ? character->GetItemByUid(uniqueId) : nullptr;
}

const VxItemData* ItemRow(std::int32_t code) {
    const VxDataManager* data = VxDataManager::IfExists();
    return data ? data->GetItemData(code) : nullptr;
}

// The gained entries in the order popup, each under the code of the owned item that received it
// (the entry's own code when that item is gone).
void OrderPopupReceivedItems(const std::vector<VxGainedItemInfo>& items) {
    for (const VxGainedItemInfo& entry : items) {
        const auto owned = OwnedItem(entry.m_uniqueId);
        const std::int32_t code = owned && owned->m_data ? owned->m_data->Code : entry.m_itemCode;
        OrderPopupItem(code, static_cast<double>(entry.m_amount));
    }
}

// A gain's amount text; none when it is not a finite number.
std::optional<double> GainAmount(const VxCurrencyGetInfo& entry) {
    const std::optional<double> amount = VxParse::TryDoubleParse(entry.m_amountText);
    if (!amount || !std::isfinite(*amount)) return std::nullopt;
    return amount;
}

// The own hunter's stat block; null without one.
VxUnitStats* HunterStats() {
    VxActorManager* actors = VxActorManager::IfExists();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    return hunter ? hunter->Stats() : nullptr;
}

bool IsSkillSlot(std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(VxSkillSlotIndex::SKILL_SLOT_MAX);
}

std::uint8_t PresetByte(std::uint16_t presetIndex) {
    return static_cast<std::uint8_t>(std::min<std::uint16_t>(presetIndex, 0xFF));
}

void UpdateMasterSkillSlots(VxMasterWindow& master) {
    master.UpdateMainSkillSlot();
    master.UpdateSkillSlot();
    master.UpdateVisibleSkillPopup();
}

// Diamonds and gold, and consumables other than skill books, are shown one by one in the order popup.
bool GoesToOrderPopup(std::int32_t code) {
    if (VxItemData::IsDiamondOrGoldCode(code)) return true;
    const VxItemData* row = ItemRow(code);
    return row && row->Kind == VxItemKind::CONSUMABLE && row->SubKind != VxItemSubKind::SKILL_BOOK;
}

}  // namespace

// ---- pushes ----------------------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_ITEM_INFOS(const VxPkt_HS2C_ITEM_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxItemNetInfo& record : body.m_itemInfos) character->AddItemInfo(record);
}

void VxHostHandlers::OnHS2C_ITEM_INFOS_RUNE(const VxPkt_HS2C_ITEM_INFOS_RUNE& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxRuneNetInfo& record : body.m_runeInfos) character->AddRuneInfo(record);
}

void VxHostHandlers::OnHS2C_ITEM_VIRTUAL_CURRENCY_INFOS(const VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxCurrencyNetInfo& record : body.m_currencyInfos) character->SetCurrencyInfo(record);
}

void VxHostHandlers::OnHS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS(
    const VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS& body) {
    if (VxGameInfo* game = VxGameInfo::IfExists()) game->ClearDropInfo();
    for (const VxCurrencyGetInfo& entry : body.m_currencyGetInfos) {
        VxMasterWindow* master = MasterWindow();
        if (!master) return;
        if (const auto amount = GainAmount(entry)) master->SetIncreaseGold(*amount);
    }
}

void VxHostHandlers::OnHS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS(
    const VxPkt_HS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS& body) {
    for (const VxCurrencyGetInfo& entry : body.m_currencyGetInfos)
        if (const auto amount = GainAmount(entry)) OrderPopupItem(entry.m_itemCode, *amount);
}

void VxHostHandlers::OnHS2C_ITEM_REMOVE_INFOS(const VxPkt_HS2C_ITEM_REMOVE_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const std::uint64_t uid : body.m_uniqueIds) character->RemoveItem(uid);
}

// ---- use, mount and unmount ------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_ITEM_USE(const VxPkt_HS2C_ITEM_USE& body) {
    if (!body.Is(VxPkt_HS2C_ITEM_USE::Result::SUCCESS)) return;
    const auto used = OwnedItem(body.m_uniqueId);
    bool toOrderPopup = false;
    for (const VxGainedItemInfo& entry : body.m_getItems) {
        if (GoesToOrderPopup(entry.m_itemCode)) {
            OrderPopupItem(entry.m_itemCode, static_cast<double>(entry.m_amount));
            toOrderPopup = true;
        }
        VxCharacterUtil::AnnounceJackpot(entry.m_itemCode, entry.m_uniqueId);
    }
    if (!toOrderPopup) {
        if (VxGetItemWindow* window = GetItemWindow()) {
            if (used && used->m_data) window->SetUseItemData(used->m_data);
            window->AddGetItems(body.m_getItems);
        }
    }
    if (VxGui* gui = Gui()) {
        if (!used || used->GetConfirmedAmount() < 1.0)
            gui->PopWindow(typeid(VxItemUseWindow));
        else if (VxItemUseWindow* window = gui->ItemUseWindow())
            window->UpdateWindow();
    }
    RecomputeStats();
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateNavi();
        master->UpdateWindow();
        master->UpdateGiftBoxButton();
    }
}

void VxHostHandlers::OnHS2C_ITEM_USE_SELECT(const VxPkt_HS2C_ITEM_USE_SELECT& body) {
    using R = VxPkt_HS2C_ITEM_USE_SELECT::Result;
    if (body.Is(R::SUCCESS))
        OrderPopupReceivedItems(body.m_getItems);
    else if (body.Is(R::FAIL_COST))
        FailureBox(kTextUseSelectCost);
    if (VxGui* gui = Gui())
        if (VxInventoryWindow* inventory = gui->InventoryWindow()) inventory->UpdateWindow();
}

void VxHostHandlers::OnHS2C_ITEM_MOUNT(const VxPkt_HS2C_ITEM_MOUNT& body) {
    if (body.m_result != 0) return;
    VxCharacterUtil::OnEquipChanged(body.m_uniqueId, PresetByte(body.m_presetIndex));
}

void VxHostHandlers::OnHS2C_ITEM_MOUNT_SKILL(const VxPkt_HS2C_ITEM_MOUNT_SKILL& body) {
    using R = VxPkt_HS2C_ITEM_MOUNT_SKILL::Result;
    if (body.Is(R::FAIL_MOUNT_DUPULICATE)) {
        OrderPopupMessage(kTextSkillDuplicate);
        return;
    }
    if (body.Is(R::FAIL_MOUNT_FULL_SLOT)) {
        OrderPopupMessage(kTextSkillSlotsFull);
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    const auto item = OwnedItem(body.m_uniqueId);
    VxUnitStats* stats = HunterStats();
    if (stats && item && item->m_data && IsSkillSlot(body.m_slotIndex)) {
        const VxDataManager* data = VxDataManager::IfExists();
        if (const VxSkillData* skill =
                data ? data->GetHunterSkillDataByStringIdx(item->m_data->SkillKey) : nullptr)
            stats->SetSkillSlot(body.m_slotIndex, skill, item, false);
    }
    if (VxMasterWindow* master = MasterWindow()) UpdateMasterSkillSlots(*master);
    EquipSound();
}

void VxHostHandlers::OnHS2C_ITEM_UNMOUNT(const VxPkt_HS2C_ITEM_UNMOUNT& body) {
    if (!body.Is(VxPkt_HS2C_ITEM_UNMOUNT::Result::SUCCESS)) return;
    if (body.m_itemKind != static_cast<std::int32_t>(VxItemKind::SKILL)) {
        VxCharacterUtil::OnEquipChanged(body.m_uniqueId, PresetByte(body.m_presetIndex));
        return;
    }
    RecomputeStats();
    if (VxUnitStats* stats = HunterStats()) {
        if (IsSkillSlot(body.m_slotIndex)) stats->RemoveSkillSlot(body.m_slotIndex);
        if (VxMasterWindow* master = MasterWindow()) UpdateMasterSkillSlots(*master);
    }
    EquipSound();
}

// ---- combination, transcendence, enchant -----------------------------------------------------------

void VxHostHandlers::OnHS2C_ITEM_COMBINATION(const VxPkt_HS2C_ITEM_COMBINATION& body) {
    using R = VxPkt_HS2C_ITEM_COMBINATION::Result;
    if (body.Is(R::SUCCESS)) {
        Chime();
        if (VxMasterWindow* master = MasterWindow()) {
            master->UpdateWindow();
            master->UpdateVisibleWeaponPopup();
            master->UpdateVisibleSkillPopup();
        }
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextNoCost);
    }
}

void VxHostHandlers::OnHS2C_ITEM_COMBINATION_MULTI(const VxPkt_HS2C_ITEM_COMBINATION_MULTI& body) {
    using R = VxPkt_HS2C_ITEM_COMBINATION_MULTI::Result;
    if (body.Is(R::SUCCESS)) {
        Chime();
        ShowGainedItems(body.m_getItems);
        RecomputeStats();
        if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextNoCost);
    }
}

void VxHostHandlers::OnHS2C_ITEM_COMBINATION_RESEARCH(const VxPkt_HS2C_ITEM_COMBINATION_RESEARCH& body) {
    using R = VxPkt_HS2C_ITEM_COMBINATION_RESEARCH::Result;
    if (body.Is(R::SUCCESS)) {
        Chime();
        ShowGainedItems(body.m_getItems);
        ShowResearchResult(body.m_getItems);
        if (VxGui* gui = Gui())
            if (VxSkillBookMixWindow* mix = gui->SkillBookMixWindow()) mix->Refresh();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextNoCost);
    }
}

void VxHostHandlers::OnHS2C_ITEM_TRANCEND(const VxPkt_HS2C_ITEM_TRANCEND& body) {
    using R = VxPkt_HS2C_ITEM_TRANCEND::Result;
    if (body.Is(R::FAIL_COST)) FailureBox(kTextNoCost);
    if (!body.Is(R::SUCCESS)) return;
    RecomputeStats();
    const auto item = OwnedItem(body.m_uniqueId);
    VxMasterWindow* master = MasterWindow();
    if (item && item->GetKind() == VxItemKind::RUNE) {
        if (VxGui* gui = Gui())
            if (VxRuneWindow* rune = gui->RuneWindow()) rune->UpdateWindow();
        if (master) master->UpdateWindow();
    } else if (master) {
        if (item && item->m_data) master->SetVisibleItempPopup(item->m_data);
        master->UpdateWindow();
    }
    Chime();
}

void VxHostHandlers::OnHS2C_ITEM_TRANSCEND_HOLY(const VxPkt_HS2C_ITEM_TRANSCEND_HOLY& body) {
    using R = VxPkt_HS2C_ITEM_TRANSCEND_HOLY::Result;
    if (body.Is(R::SUCCESS)) {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextNoCost);
    } else if (body.Is(R::FAIL_CONDITION)) {
        FailureBox(kTextHolyCondition);
    }
}

void VxHostHandlers::OnHS2C_ITEM_ENCHANT(const VxPkt_HS2C_ITEM_ENCHANT& body) {
    using R = VxPkt_HS2C_ITEM_ENCHANT::Result;
    VxGameInfo* game = VxGameInfo::IfExists();
    if (body.Is(R::FAIL_ENCHANT) || body.Is(R::FAIL_COST) || body.Is(R::FAIL_MAX_ENCHANT)) {
        // The server kept its figures: the page's local steps go back before anything shows them.
        if (game && game->m_pendingEnchant.Restore(body.m_uniqueId)) {
            RecomputeStats();
            if (VxMasterWindow* master = MasterWindow()) master->UpdateVisibleWeaponPopup();
        }
        if (body.Is(R::FAIL_COST))
            FailureBox(kTextNoCost);
        else if (body.Is(R::FAIL_MAX_ENCHANT))
            FailureBox(kTextMaxEnchant);
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    if (game) game->m_pendingEnchant.Clear();
    RecomputeStats();
    const auto item = OwnedItem(body.m_uniqueId);
    if (VxMasterWindow* master = MasterWindow()) {
        if (item && item->m_data) {
            if (item->GetUseKind() == VxItemUseKind::MOUNT)
                master->SetVisibleItempPopup(item->m_data);
            else if (item->GetKind() == VxItemKind::SKILL)
                master->UpdateVisibleSkillPopup();
        }
        master->UpdateWindow();
    }
    Chime();
}

// ---- decomposition, identification, discovery, options ---------------------------------------------

void VxHostHandlers::OnHS2C_ITEM_DECOMPOSITION(const VxPkt_HS2C_ITEM_DECOMPOSITION& body) {
    if (!body.Is(VxPkt_HS2C_ITEM_DECOMPOSITION::Result::SUCCESS)) return;
    OrderPopupReceivedItems(body.m_getItems);
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateWindow();
        master->UpdateVisibleWeaponPopup();
    }
    if (VxGui* gui = Gui())
        if (VxRuneWindow* rune = gui->RuneWindow()) rune->UpdateWindow();
}

void VxHostHandlers::OnHS2C_ITEM_IDENTIFY(const VxPkt_HS2C_ITEM_IDENTIFY& body) {
    using R = VxPkt_HS2C_ITEM_IDENTIFY::Result;
    if (body.Is(R::SUCCESS)) {
        if (VxGui* gui = Gui())
            if (VxRuneWindow* rune = gui->RuneWindow()) rune->UpdateWindow();
        Chime();
    } else if (body.Is(R::FAIL_COST)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, kTextNothingToIdentify, {}, {});
    } else if (body.Is(R::FAIL_MAX_OVER)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, kTextIdentifyMaxOver, {}, {});
    }
}

void VxHostHandlers::OnHS2C_ITEM_DISCOVERY_REWARD(const VxPkt_HS2C_ITEM_DISCOVERY_REWARD& body) {
    using R = VxPkt_HS2C_ITEM_DISCOVERY_REWARD::Result;
    if (body.Is(R::SUCCESS)) {
        ShowGainedItems(body.m_getItems);
        vx_handlers::UpdateMasterNavi();
        if (VxGui* gui = Gui())
            if (VxMaterialWindow* material = gui->MaterialWindow()) material->UpdateWindow();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextDiscoveryCost);
    }
}

void VxHostHandlers::OnHS2C_ITEM_OPTION_ALLOC(const VxPkt_HS2C_ITEM_OPTION_ALLOC& body) {
    using R = VxPkt_HS2C_ITEM_OPTION_ALLOC::Result;
    if (body.Is(R::SUCCESS)) {
        Chime();
        RecomputeStats();
        if (VxMasterWindow* master = MasterWindow()) master->UpdateVisibleWeaponPopup();
        // The chain's next request, or its end; nothing when no chain runs.
        if (VxGameInfo* game = VxGameInfo::IfExists()) game->OptionAutoChange();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextNoCost);
    }
}

void VxHostHandlers::OnHS2C_ITEM_OPTION_LOCK(const VxPkt_HS2C_ITEM_OPTION_LOCK& body) {
    if (!body.Is(VxPkt_HS2C_ITEM_OPTION_LOCK::Result::SUCCESS)) return;
    EquipSound();
    if (VxMasterWindow* master = MasterWindow()) master->UpdateVisibleWeaponPopup();
}
