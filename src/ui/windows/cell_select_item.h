#pragma once
// VxCellSelectItem: one choice of a choose-one box in the item select window: the chosen item with up
// to four icons of the package items it bundles; its button sends the choice and closes the window, a
// tap elsewhere on the cell opens the chosen item's information.
#include <array>
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"

class VxItemData;

class VxCellSelectItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellSelectItem, engine::MonoBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_select_item";
    static constexpr std::size_t PACKAGE_ICONS = 4;

    void Init();
    void SetData(std::uint64_t boxUid, const VxItemData* choice);
    void OnClickSelect();
    void OnClickInfo();

    std::uint64_t BoxUid() const { return m_boxUid; }
    const VxItemData* Choice() const { return m_choice; }

private:
    std::uint64_t m_boxUid = 0;
    const VxItemData* m_choice = nullptr;
    std::array<engine::Ref<engine::GameObject>, PACKAGE_ICONS> m_packageIcons;
};
