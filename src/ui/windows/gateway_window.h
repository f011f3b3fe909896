#pragma once
// VxGatewayWindow: the promotion gateway lobby ("root_gateway", a base window): one cell per gateway
// step in table order, each cell named after its step; only the step right after the character's
// promotion step can be challenged.
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/cell_gateway_info.h"

class VxGatewayWindow : public VxWindow {
    ENGINE_COMPONENT(VxGatewayWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override;
    void PlayGame() { SetVisibleRoom(false); }
    void EndGame() { SetVisibleRoom(true); }

    const std::vector<engine::Ref<VxCellGatewayInfo>>& Cells() const { return m_cells; }

private:
    void SetVisibleRoom(bool visible);

    engine::Ref<engine::GameObject> m_posRoom;
    engine::Ref<engine::GameObject> m_grid;
    std::vector<engine::Ref<VxCellGatewayInfo>> m_cells;
};
