#pragma once
// VxAwakeningChanceWindow: the grade chances of an awakening group per level ("root_awakening_chance"),
// stepped with the left and right arrows.
#include <cstdint>

#include "ui/framework/window.h"

class VxAwakeningDetailData;

class VxAwakeningChanceWindow : public VxWindow {
    ENGINE_COMPONENT(VxAwakeningChanceWindow, VxWindow)

public:
    bool Init() override;
    void SetAwakeningData(int group, const VxAwakeningDetailData* row);
    void Refresh();
    void OnClickLeft();
    void OnClickRight();
    const VxAwakeningDetailData* Row() const { return m_row; }

private:
    int m_group = 0;
    const VxAwakeningDetailData* m_row = nullptr;
};
