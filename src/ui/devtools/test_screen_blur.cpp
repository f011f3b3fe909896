#include "ui/devtools/test_screen_blur.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>

#include "engine/input.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

void VxTestScreenBlur::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) CaptureScreen();
}

void VxTestScreenBlur::CaptureScreen() {
    engine::ui::Root* root = m_root.get();
    if (!root) return;
    m_nowCapturing = true;
    StartRoutine(CoCapture(root->manualWidth, root->manualHeight), "CoCapture");
}

engine::Routine VxTestScreenBlur::CoCapture(int width, int height) {
    co_await engine::WaitEndOfFrame{};
    auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
    auto shot = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    engine::ui::Texture* shown = m_texScreenshot.get();
    if (shown) {
        shown->width = width;
        shown->height = height;
    }
    engine::Camera* main = m_mainCamera.get();
    engine::Camera* gui = m_guiCamera.get();
    if (main) main->targetTexture = target;
    if (gui) gui->targetTexture = target;
    if (main) main->Render();
    if (gui) gui->Render();
    engine::RenderTexture::SetActive(target);
    shot->ReadPixels(engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    shot->Apply();
    if (shown) shown->mainTexture = shot;
    engine::RenderTexture::SetActive(nullptr);
    if (main) main->targetTexture = nullptr;
    if (gui) gui->targetTexture = nullptr;
    target->Release();
    m_nowCapturing = false;
    co_await engine::NextFrame{};
}
#endif
