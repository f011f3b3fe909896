#pragma once
// VxElementDungeonInfoWindow: the floor card of one element ("root_element_dungeon_info", pushed): the
// element's name, the ticket count, the floor, its rewards, the monsters' element and the element that
// counters it, and the enter and quick-clear buttons.
#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"
#include "ui/windows/cell_element_mark.h"

struct VxDungeonElementData;

class VxElementDungeonInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxElementDungeonInfoWindow, VxWindow)

public:
    static constexpr int TEXT_NO_TICKET = 98;
    static constexpr int TEXT_FLOOR = 115;
    static constexpr int TEXT_TOP_CLEARED = 116;
    static constexpr int TEXT_NOTHING_CLEARED = 117;

    bool Init() override;
    void SetData(const VxDungeonElementData* row);
    virtual void UpdateTicket();

    void OnClickEnter();
    void OnClickQuickClear();

    const VxDungeonElementData* Row() const { return m_row; }

private:
    std::array<std::string, 6> m_elementNames;
    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::ui::Label> m_labTicket;
    engine::Ref<engine::ui::Label> m_labStage;
    engine::Ref<engine::GameObject> m_gridReward;
    engine::Ref<VxCellElementMark> m_monsterMark;
    engine::Ref<VxCellElementMark> m_skillMark;
    const VxDungeonElementData* m_row = nullptr;
};
