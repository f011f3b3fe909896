// The tutorial: the quest push and the reward answer of the host session, and the links through which
// the quest handlers reach the main window.
//
// Decisions:
// - A quest push with a negative id, or with an id that has no TUTORIAL row while the chain goes on
//   past it (a gap), names no quest of this client's tables: it is logged and changes nothing. Id 0
//   and ids past the chain's last quest mean no current quest and are stored.
// - A reward answer for a quest other than the current one is logged as stale; its items are still
//   shown, as the server has granted them, and the progress record is never changed by an answer.
#include <string>

#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "app/handling/tutorial_handlers.h"
#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "engine/log.h"
#include "guide/order_popup_system.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_handlers::MasterWindow;

// The quest id names a row, or no quest at all (0, or past the chain's last quest).
bool IsKnownQuestId(std::int32_t questId) {
    if (questId < 0) return false;
    if (questId == 0) return true;
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm || dm->GetTutorialQuestData(questId)) return true;
    for (const auto& [id, row] : dm->TutorialTables().m_tutorialQuestTable)
        if (id > questId) return false;
    return true;
}

}  // namespace

void VxHostHandlers::OnHS2C_HUNTER_TUTORIAL_INFO(const VxPkt_HS2C_HUNTER_TUTORIAL_INFO& body) {
    const std::int32_t questId = body.m_tutorialInfo.m_questId;
    if (!IsKnownQuestId(questId)) {
        engine::Log::Error("HS - HS2C_HUNTER_TUTORIAL_INFO: quest " + std::to_string(questId) +
                           " is not in the TUTORIAL table; the tutorial is left as it was");
        return;
    }
    VxTutorialSystem::Instance()->SetTutorialInfo(questId, body.m_tutorialInfo.m_progress);
    if (VxMasterWindow* master = MasterWindow()) master->UpdateTutorial();
}

void VxHostHandlers::OnHS2C_HUNTER_TUTORIAL_REWARD(const VxPkt_HS2C_HUNTER_TUTORIAL_REWARD& body) {
    using R = VxPkt_HS2C_HUNTER_TUTORIAL_REWARD::Result;
    if (!body.Is(R::SUCCESS)) return;
    VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
    if (tutorial && body.m_questId != tutorial->Info().m_questId) {
        engine::Log::Warning("HS - HS2C_HUNTER_TUTORIAL_REWARD: the reward of quest " +
                             std::to_string(body.m_questId) + " arrived while quest " +
                             std::to_string(tutorial->Info().m_questId) + " is current");
    }
    VxOrderPopupSystem* popups = VxOrderPopupSystem::Instance();
    for (const VxGainedItemInfo& item : body.m_getItems) {
        if (popups) popups->AddItemInfo(item.m_itemCode, static_cast<double>(item.m_amount));
        if (VxMasterWindow* master = MasterWindow()) {
            master->UpdateGoods();
            master->UpdateWindow();
        }
    }
}

VxTutorialLinks VxTutorialMainWindowLinks() {
    VxTutorialLinks links;
    links.removeAllFocus = [] {
        if (VxGui* gui = VxGui::IfExists()) gui->RemoveAllTutorialFocus();
    };
    links.focusMainWindow = [](const char* childName) {
        VxMasterWindow* master = MasterWindow();
        if (!master) return false;
        VxGui::IfExists()->SetTutorialFocus(master, childName);
        return true;
    };
    links.focusGroup = [](std::string_view group, std::string_view child) {
        if (VxMasterWindow* master = MasterWindow())
            VxGui::IfExists()->SetTutorialFocus(master, group, child);
    };
    links.shakeBossCallButton = [] {
        if (VxMasterWindow* master = MasterWindow())
            VxGui::IfExists()->SetTutorialFocus(master->BossCallButton(), "", false);
    };
    links.hasMainWindow = [] { return MasterWindow() != nullptr; };
    links.openMenu = [](std::string_view tab) {
        VxMenuCategory category = VxMenuCategory::MAX;
        if (!TryParse(tab, category)) {
            engine::Log::Error("tutorial: no main-window tab \"" + std::string(tab) + "\"");
            return;
        }
        if (VxMasterWindow* master = MasterWindow()) master->OpenMenu(category, false);
    };
    links.menuCategory = []() -> std::string {
        VxMasterWindow* master = MasterWindow();
        return master ? ToString(master->MenuCategory()) : std::string();
    };
    links.setCharacterCategory = [](VxCharacterCategory page) {
        if (VxMasterWindow* master = MasterWindow()) master->SetCharacterCategory(page);
    };
    links.setEquipmentCategory = [](VxEquipmentCategory page) {
        if (VxMasterWindow* master = MasterWindow()) master->SetEquipmentCategory(page);
    };
    links.setShopCategory = [](VxShopCategory category, bool resetScroll) {
        if (VxMasterWindow* master = MasterWindow()) master->SetShopCategory(category, resetScroll);
    };
    links.setShopGambleCategory = [](VxMountSlotKind page) {
        if (VxMasterWindow* master = MasterWindow()) master->SetShopGambleCategory(page);
    };
    links.setVisibleTopExpensionMenu = [](bool visible) {
        if (VxMasterWindow* master = MasterWindow()) master->SetVisibleTopExpensionMenu(visible);
    };
    links.createEventWeekWindow = [] {
        if (VxGui* gui = VxGui::IfExists()) gui->CreateEventWeekWindow();
    };
    return links;
}
