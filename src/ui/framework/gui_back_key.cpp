// The back key of the window manager, once per frame.
#include "core/base/app_control.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "engine/input.h"
#include "engine/time.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace {
constexpr int kQuitCaptionText = 6;
constexpr int kQuitMessageText = 157;
}  // namespace

void VxGui::BackKey() {
    if (m_blockUIInput) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    VxSceneManager* scenes = VxSceneManager::Instance();
    if (scenes && scenes->IsTransitionScene()) return;
    if (IsTutorialFocus()) return;

    if (VxWindow* top = GetCurrentWindow()) {
        m_backKeyUsedFrame = engine::Time::frameCount();
        engine::Ref<VxWindow> keep(top);
        if (ClickCallback onClose = top->DoClose) onClose(engine::Ref<engine::GameObject>());
        if (VxWindow* window = keep.get()) window->Close();
        return;
    }
    if (!scenes || scenes->GetCurrentSceneType() != VxSceneType::MASTER) return;

    if (VxMasterWindow* master = MasterWindow(); IsLive(master)) {
        switch (master->GetMenuCategory()) {
            case VxMenuCategory::MENU_COSTUME:
                master->SetMenuCategory(VxMenuCategory::MENU_CHARACTER);
                return;
            case VxMenuCategory::MENU_EQUIPMENT:
                if (master->IsVisibleItemPopup()) {
                    master->CloseWeaponItemPopup();
                    return;
                }
                break;
            case VxMenuCategory::MENU_SKILL:
                if (master->IsVisibleSkillPopup()) {
                    master->CloseSkillPopup();
                    return;
                }
                break;
            default:
                break;
        }
    }

    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string caption = lang ? lang->GetText(kQuitCaptionText) : std::string();
    const std::string message = lang ? lang->GetText(kQuitMessageText) : std::string();
    ShowMessageBox(
        VxMessageBoxType::OK_CANCEL, caption, message,
        [](engine::Ref<engine::GameObject>) {
            if (VxAppControl* app = VxAppControl::Current()) app->Quit();
        },
        {}, false);
}
