#pragma once
// VxServerSelectWindow: the list of game servers the front server delivered, one VxCellServerInfo
// per server, server 1 after all others. Choosing a cell stores the choice, brings back the title
// window's start controls and closes the list.
//
// VxServerInfoCell (with its row data VxServerInfoCellData): the same server entry as a cell of a
// recycling list grid; choosing it enters the server at once.
//
// Decisions:
// - A list without "grid_servers" shows nothing (the template error names the child).
// - The server names come from the server number alone (VxSettingManager::GetServerName), so a
//   name sent by the server never reaches a label.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/recycle.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class VxServerSelectWindow : public VxWindow {
    ENGINE_COMPONENT(VxServerSelectWindow, VxWindow)

public:
    static constexpr std::string_view CELL_SERVER = "gui/cell_server";

    bool Init() override;
    // Rebuilds the list from the game state's server list: every server but 1 in list order, then 1.
    void FillServerList();

private:
    engine::Ref<engine::GameObject> m_grid;
};

// One server of the selection window's list (a plain component on the cloned cell).
class VxCellServerInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellServerInfo, engine::MonoBehaviour)

public:
    // The state value drawn red; any other is green.
    static constexpr std::int32_t STATE_RED = 1;

    void Init();
    void SetInfo(const VxHostInfo& info);
    void OnClickServer();

    const VxHostInfo& HostInfo() const { return m_hostInfo; }

private:
    engine::Ref<engine::GameObject> m_goNew;
    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::ui::Sprite> m_sprState;
    VxHostInfo m_hostInfo;
};

// The row data of VxServerInfoCell.
struct VxServerInfoCellData : engine::ui::RowData {
    // Text 287 with the server number, text 300 as the create label; always marked new.
    void SetData(const VxHostInfo& info);

    std::int32_t m_serverId = 0;
    bool m_isNew = false;
    std::string m_serverName;
    std::string m_createText;
};

class VxServerInfoCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxServerInfoCell, engine::ui::RecycleCell)

public:
    static constexpr int TEXT_SERVER_NAME = 287;
    static constexpr int TEXT_CREATE = 300;

    void Awake() override;
    // Nothing unless the row is a VxServerInfoCellData.
    void UpdateData(engine::ui::RowData& row) override;
    // Stores the server, asks to enter it and closes the selection window.
    void OnClickServer();

    std::int32_t ServerId() const { return m_serverId; }

private:
    engine::Ref<engine::GameObject> m_goNew;
    engine::Ref<engine::ui::Label> m_labServerName;
    engine::Ref<engine::ui::Label> m_labIsCreate;
    std::int32_t m_serverId = 0;
};
