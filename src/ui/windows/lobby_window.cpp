#include "ui/windows/lobby_window.h"

#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "engine/ui/events.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/event_starter_window.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/dungeon_type.h"

namespace {

constexpr int kTextStarterPresents = 122;  // general text
constexpr int kUiTextCoupon = 27;

// The starter window offers the starter presents, then the coupon entry; the first is shown.
void OpenStarterWindow(VxGui& gui) {
    gui.CreateEventStarterWindow();
    VxEventStarterWindow* window = gui.EventStarterWindow();
    if (!window || !window->Categories().empty()) return;
    VxLangMgr* lang = VxLangMgr::Instance();
    window->AddCategory(VxStarterCategoryKind::NEWVI, VxWindowText(kTextStarterPresents),
                        &VxEventStarterWindow::OnClickCategoryEntry, true, 0);
    window->AddCategory(VxStarterCategoryKind::COUPON, lang ? lang->GetUiText(kUiTextCoupon) : std::string(),
                        &VxEventStarterWindow::OnClickCategoryEntry, false, 0);
    window->SelectCategory(window->Categories().front().m_index, true);
}

}  // namespace

bool VxLobbyWindow::Init() {
    VxWindow::Init();
    engine::Ref<VxLobbyWindow> self(this);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const auto button = static_cast<Button>(i);
        engine::GameObject* obj = TryFindChild(BUTTON_NAMES[i]);
        m_buttons[i] = engine::Ref<engine::GameObject>(obj);
        if (!obj) continue;
        engine::ui::EventListener::Get(*obj)->onClick.Add([self, button](engine::Ref<engine::GameObject>) {
            if (VxLobbyWindow* w = self.get()) w->OnClick(button);
        });
    }
    m_packageNew = VxUtil::FindChild(m_buttons[PACKAGE].get(), "spr_new", true);
    VxUtil::SetActive(m_packageNew, false);
    VxUtil::SetActive(m_buttons[PACKAGE], false);
    VxUtil::SetActive(m_buttons[ITEMBOOK], false);
    return true;
}

void VxLobbyWindow::OnClick(Button button) {
    VxNet* net = VxNet::Instance();
    VxGui* gui = VxGui::IfExists();
    switch (button) {
        case AUTO_HUNTING:
            if (net) net->REQ_AUTO_HUNTING();
            break;
        case ADVENTURE:
            if (net) net->REQ_KNOCK_DUNGEON();
            break;
        case MISSION:
            if (net) net->REQ_KNOCK_DUNGEON(VxDungeonType::MISSION);
            break;
        case PACKAGE:
            if (gui) gui->CreatePackageWindow();
            break;
        case EVENT_STARTER:
            if (gui) OpenStarterWindow(*gui);
            break;
        case NOTI:
            if (gui) gui->CreateNotiWindow();
            break;
        case ITEMBOOK:
            if (gui) gui->CreateItembookWindow();
            break;
        default:
            break;  // reacts to the touch and starts nothing
    }
}

void VxLobbyWindow::OnClickDiary() {
    if (VxNet* net = VxNet::Instance()) net->REQ_DIARY();
}
