#include "ui/windows/language_select_window.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/log.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/title_window.h"
#include "ui/windows/window_clicks.h"

bool VxLanguageSelectWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_language");
    FillLanguageList();
    return true;
}

void VxLanguageSelectWindow::FillLanguageList() {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (VxDataManager* data = VxDataManager::Instance()) {
        for (const auto& [index, name] : data->m_langTypeTable) {
            engine::GameObject* cell = VxResourceManager::Instance()->GetClone(CELL_LANG);
            if (!cell) break;
            VxUtil::AttachChild(grid, cell);
            cell->SetName(std::to_string(index));
            if (auto* label = VxUtil::FindChildComponent<engine::ui::Label>(cell, "lab_name"))
                label->text = name;
            VxBindClick(this, cell, &VxLanguageSelectWindow::OnClickLanguageCell);
        }
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxLanguageSelectWindow::OnClickLanguageCell(engine::Ref<engine::GameObject> clicked) {
    engine::GameObject* cell = clicked.get();
    if (!cell) return;
    int index = -1;
    VxDataManager* data = VxDataManager::Instance();
    if (!VxParseName(cell, index) || !data || !data->GetLanguageType(index)) {
        engine::Log::Error("VxLanguageSelectWindow: the cell \"" + cell->name() + "\" names no language");
        return;
    }
    VxSettingManager* settings = VxSettingManager::Instance();
    if (settings) settings->SetSelectedLanguageIdx(index);
    if (VxLangMgr* lang = VxLangMgr::Instance()) lang->SetLanguage(index);
    if (VxGameInfo* info = VxGameInfo::Instance()) info->UpdateLanguage();
    VxGui* gui = VxGui::Instance();
    if (gui)
        if (VxTitleWindow* title = gui->TitleWindow()) title->SetVisibleStartButton(true);
    const bool inMaster =
        VxSceneManager::Exists() && VxSceneManager::Instance()->GetCurrentSceneType() == VxSceneType::MASTER;
    if (inMaster) {
        if (gui) gui->UpdateAllWindow();
        if (VxMasterWindow* master = gui ? gui->MasterWindow() : nullptr) {
            master->UpdateLanguage();
            master->RefreshMenu();
        }
        if (VxChattingWindow* chat = gui ? gui->ChattingWindow() : nullptr) chat->UpdateChatting();
        // The marks' texts and the notice language follow the new language.
        if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->ConfirmRequired();
        if (VxNet* net = VxNet::Instance(); net && settings)
            net->REQ_SELECT_LANGUAGE(static_cast<std::int32_t>(settings->GetLanguageType()));
    }
    Close();
}
