#pragma once
// VxEventPresentCell: what the two present cells of the event window share ("gui/cell_event_reward"
// carries both; only the one in use is initialised): the complete and new marks, the day label and the
// item grid, filled with one "gui/cell_item_reward" per present item, shown without its name.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "wire/messages/records.h"

class VxCharacterInfo;
namespace engine::ui {
class Label;
}

class VxEventPresentCell : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxEventPresentCell, engine::MonoBehaviour)

public:
    // Finds the widgets and binds the cell's own click to OnClick.
    bool Init();

    engine::GameObject* CompleteMark() const { return m_complete.get(); }
    engine::GameObject* NewMark() const { return m_newMark.get(); }

protected:
    virtual void OnClick() {}
    void SetDayText(std::string text);
    void ShowItems(const std::vector<VxItemCountInfo>& items);
    void SetMarks(bool complete, bool isNew);
    static VxCharacterInfo* Character();

private:
    engine::Ref<engine::GameObject> m_complete;
    engine::Ref<engine::ui::Label> m_dayLabel;
    engine::Ref<engine::GameObject> m_itemGrid;
    engine::Ref<engine::GameObject> m_newMark;
};
