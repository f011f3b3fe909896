/*
 * Gets a health slider from the installed link and hands it to the model, which receives its full
 * rate only afterwards; without the link an error is logged and the model is left as it was.
 */
#include "presentation/hud_mgr.h"

#include "engine/log.h"
#include "engine/transform.h"
#include "presentation/camera_manager.h"
#include "presentation/model.h"
#include "presentation/presentation_links.h"

engine::GameObject* VxHUDMgr::GetHUD(std::int64_t serial) const {
    auto found = m_huds.find(serial);
    return found == m_huds.end() ? nullptr : found->second.get();
}

void VxHUDMgr::CreateHUD(VxModel& model) {
    const auto& createHud = VxPresentationLinks::Installed().createHud;
    if (!createHud) {
        engine::Log::Error("VxHUDMgr: CreateHUD: the heads-up link is not installed");
        return;
    }
    VxCameraManager* cameras = VxCameraManager::Instance();
    engine::GameObject* anchor = model.GetHUDObj();
    // Without a camera manager, the link receives a null camera.
    engine::ui::Slider* slider = createHud(&anchor->transform(), cameras ? cameras->GCam() : nullptr);
    model.SetHpSlider(slider);
    model.SetHpRate(FULL_RATE);
}
