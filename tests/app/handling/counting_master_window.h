#pragma once
// A main window without its template that counts its refreshes, opened as the window manager's main
// window: the handler tests see which answers and pushes refresh it (its content, goods and skill slots).
#include "engine/object.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace vx_test {

class CountingMasterWindow : public VxMasterWindow {
    ENGINE_COMPONENT(CountingMasterWindow, VxMasterWindow)

public:
    bool Init() override { return true; }
    void UpdateWindow() override { ++updates; }
    // Counted, then done as the main window does them.
    void UpdateGoods() override {
        ++goods;
        VxMasterWindow::UpdateGoods();
    }
    void UpdateMainSkillSlot() override {
        ++mainSkillSlots;
        VxMasterWindow::UpdateMainSkillSlot();
    }
    void UpdateSkillSlot() override {
        ++skillSlots;
        VxMasterWindow::UpdateSkillSlot();
    }
    int updates = 0;
    int goods = 0;
    int mainSkillSlots = 0;
    int skillSlots = 0;

    // A new one, made the window manager's main window.
    static CountingMasterWindow* Open() {
        VxGui* gui = VxGui::Instance();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
        auto* master = gui->AddWindow<CountingMasterWindow>(go.get());
        gui->SetMasterWindow(master);
        return master;
    }
};

}  // namespace vx_test
