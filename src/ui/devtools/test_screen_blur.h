#pragma once
// VxTestScreenBlur: Space captures the screen (the main camera, then the GUI camera) into a texture
// shown on m_texScreenshot; no blur is applied. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Root;
class Texture;
}  // namespace engine::ui

class VxTestScreenBlur : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestScreenBlur, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestScreenBlur, (m_mainCamera)(m_guiCamera)(m_root)(m_texScreenshot))

public:
    void Update() override;
    void CaptureScreen();
    bool nowCapturing() const { return m_nowCapturing; }

    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::Camera> m_guiCamera;
    engine::Ref<engine::ui::Root> m_root;
    engine::Ref<engine::ui::Texture> m_texScreenshot;

private:
    engine::Routine CoCapture(int width, int height);

    bool m_nowCapturing = false;
};
#endif
