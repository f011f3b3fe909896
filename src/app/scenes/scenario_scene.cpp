#include "app/scenes/scenario_scene.h"

#include <memory>

#include "core/base/app_links.h"
#include "core/base/resource_manager.h"
#include "engine/resources.h"
#include "modes/environment_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/scenario_window.h"

engine::Routine VxScenarioScene::OnEnter() {
    if (VxResourceManager* resources = VxResourceManager::Instance()) resources->Clear();
    co_await engine::NextFrame{};
    if (VxEnvironmentManager* environment = VxEnvironmentManager::Instance())
        co_await environment->CoLoadScene(MAP_NAME);
    co_await engine::NextFrame{};
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();
    co_await CoOpenWindows();
    co_await VxAppLinks::Current().CoCapture();
    co_await engine::NextFrame{};
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlayBGM(BGM, 0.0f);
    co_await VxAppLinks::Current().CoScreenDissolveOut();
    // The story starts once the screen is clear; the scene change ends without waiting for it.
    if (VxGui::Exists())
        if (VxScenarioWindow* window = VxGui::Instance()->ScenarioWindow()) window->PlayScenario();
}

engine::Routine VxScenarioScene::OnExit() {
    co_await CoCaptureAndSilence(EXIT_FADE);
    co_await CoCloseWindows();
    co_await engine::NextFrame{};
}

engine::Routine VxScenarioScene::CoOpenWindows() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateScenarioWindow();
    co_await engine::NextFrame{};
}

engine::Routine VxScenarioScene::CoCloseWindows() {
    if (VxGui::Exists()) VxGui::Instance()->RemoveWindow(typeid(VxScenarioWindow));
    co_await engine::NextFrame{};
}
