#include "app/scenes/scene_loading.h"

#include <typeinfo>

#include "app/core/app_links.h"
#include "engine/ref.h"
#include "ui/framework/gui.h"
#include "ui/windows/loading_window.h"

engine::Routine VxCoEndLoading(float targetPercent) {
    VxGui* gui = VxGui::IfExists();
    engine::Ref<VxLoadingWindow> loading(gui ? gui->LoadingWindow() : nullptr);
    if (VxLoadingWindow* window = loading.get()) window->SetLoadingPercent(targetPercent);
    while (loading && loading->State() != VxLoadingState::COMPLETE) co_await engine::NextFrame{};

    co_await VxAppLinks::Current().CoCapture();
    if (VxGui::Exists()) VxGui::Instance()->PopWindow(typeid(VxLoadingWindow));
    co_await engine::NextFrame{};
}
