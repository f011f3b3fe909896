#pragma once
// VxLobbyWindow ("root_lobby"): a stand-alone board of menu buttons. Three knock the server for a
// content (automatic hunting, the stage, the mission), four open a window (packages, the starter
// event, notices, the item book); the rest react to a touch and start nothing. The package button,
// its new-mark and the item book button are hidden at start and the window never shows them again.
//
// Decisions:
// - The starter event button opens the starter window with two categories, the starter presents
//   (shown first) and the coupon entry: the window adds none itself and would open empty.
// - A missing button binds nothing and is not logged: the window also stands in for bare trees (the
//   content test checks that the lobby template holds every button the guide scripts point at).
#include <array>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxLobbyWindow : public VxWindow {
    ENGINE_COMPONENT(VxLobbyWindow, VxWindow)

public:
    // The buttons, in the order they are found and bound.
    enum Button {
        AUTO_HUNTING,
        ADVENTURE,
        MISSION,
        MINE,
        DEFENSE,
        INVEN,
        PASSIVE,
        MATERIAL,
        GUARDIAN_INFO,
        FORGE,
        SHOP,
        PACKAGE,
        JOURNAL,
        EVENT_STARTER,
        NOTI,
        ITEMBOOK,
        BUTTON_COUNT
    };
    static constexpr std::array<std::string_view, BUTTON_COUNT> BUTTON_NAMES = {
        "btn_auto_hunting",  "btn_adventure",     "btn_mission", "btn_mine",
        "btn_defense",       "btn_inven",         "btn_passive", "btn_material",
        "btn_guardian_info", "btn_forge",         "btn_shop",    "btn_package",
        "btn_journal",       "btn_event_starter", "btn_noti",    "btn_itembook"};

    bool Init() override;
    void UpdateWindow() override {}
    // Sends nothing: the diary request is empty.
    void OnClickDiary();

    engine::GameObject* EventButton() const { return ButtonAt(EVENT_STARTER); }
    engine::GameObject* AchievementButton() const { return ButtonAt(JOURNAL); }
    engine::GameObject* NotiButton() const { return ButtonAt(NOTI); }
    engine::GameObject* MaterialButton() const { return ButtonAt(MATERIAL); }
    engine::GameObject* InvenButton() const { return ButtonAt(INVEN); }
    engine::GameObject* AbilityButton() const { return ButtonAt(PASSIVE); }
    engine::GameObject* GuardinButton() const { return ButtonAt(GUARDIAN_INFO); }
    engine::GameObject* MissionButton() const { return ButtonAt(MISSION); }

private:
    engine::GameObject* ButtonAt(Button button) const { return m_buttons[button].get(); }
    void OnClick(Button button);

    std::array<engine::Ref<engine::GameObject>, BUTTON_COUNT> m_buttons;
    engine::Ref<engine::GameObject> m_packageNew;
};
