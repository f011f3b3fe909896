#include "ui/windows/server_select_window.h"

#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/title_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

void SelectServer(std::int32_t serverId) {
    if (VxSettingManager* settings = VxSettingManager::Instance()) settings->SetSelectedServerID(serverId);
}

void CloseSelection() {
    if (VxGui* gui = VxGui::Instance()) gui->PopWindow(typeid(VxServerSelectWindow));
}

}  // namespace

bool VxServerSelectWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_servers");
    FillServerList();
    return true;
}

void VxServerSelectWindow::FillServerList() {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxGameInfo* info = VxGameInfo::Instance();
    const auto* list = info && info->ServerInfos() ? info->ServerInfos().get() : nullptr;
    if (list) {
        auto add = [grid](const VxHostInfo& entry) {
            engine::GameObject* cell = VxResourceManager::Instance()->GetClone(CELL_SERVER);
            if (!cell) return;
            VxUtil::AttachChild(grid, cell);
            VxCellServerInfo* server = VxUtil::GetOrAddComponent<VxCellServerInfo>(cell);
            server->Init();
            server->SetInfo(entry);
        };
        for (const VxHostInfo& entry : *list)
            if (entry.m_serverId != 1) add(entry);
        for (const VxHostInfo& entry : *list)
            if (entry.m_serverId == 1) add(entry);
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

// ---- VxCellServerInfo ----

void VxCellServerInfo::Init() {
    engine::GameObject* self = &gameObject();
    m_goNew = VxUtil::FindChild(self, "spr_new", true);
    m_labName = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_name");
    m_sprState = VxUtil::FindChildComponent<engine::ui::Sprite>(self, "spr_state");
    VxBindClick(this, self, &VxCellServerInfo::OnClickServer);
}

void VxCellServerInfo::SetInfo(const VxHostInfo& info) {
    m_hostInfo = info;
    if (engine::GameObject* mark = m_goNew.get()) mark->SetActive(info.m_value7 == 1);
    if (engine::ui::Label* name = m_labName.get())
        name->text = VxSettingManager::GetServerName(info.m_serverId);
    if (engine::ui::Sprite* state = m_sprState.get())
        state->color = info.m_value8 == STATE_RED ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

void VxCellServerInfo::OnClickServer() {
    SelectServer(m_hostInfo.m_serverId);
    if (VxGui* gui = VxGui::Instance()) {
        if (VxTitleWindow* title = gui->TitleWindow()) {
            title->SetVisibleStartButton(true);
            title->SetVisibleChangeGoogleAccountButton(true);
        }
    }
    CloseSelection();
}

// ---- VxServerInfoCell ----

void VxServerInfoCellData::SetData(const VxHostInfo& info) {
    m_serverId = info.m_serverId;
    m_isNew = true;
    m_serverName = VxWindowText(VxServerInfoCell::TEXT_SERVER_NAME, info.m_serverId);
    m_createText = VxWindowText(VxServerInfoCell::TEXT_CREATE);
}

void VxServerInfoCell::Awake() {
    engine::GameObject* self = &gameObject();
    m_goNew = VxUtil::FindChild(self, "spr_new", true);
    m_labServerName = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_name");
    m_labIsCreate = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_create");
    VxBindClick(this, self, &VxServerInfoCell::OnClickServer);
}

void VxServerInfoCell::UpdateData(engine::ui::RowData& row) {
    auto* data = dynamic_cast<VxServerInfoCellData*>(&row);
    if (!data) return;
    if (engine::GameObject* mark = m_goNew.get()) mark->SetActive(data->m_isNew);
    if (engine::ui::Label* name = m_labServerName.get()) name->text = data->m_serverName;
    if (engine::ui::Label* create = m_labIsCreate.get()) create->text = data->m_createText;
    m_serverId = data->m_serverId;
}

void VxServerInfoCell::OnClickServer() {
    SelectServer(m_serverId);
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_HOSTSERVER();
    CloseSelection();
}
