#pragma once
// VxGameWindow: the bottom-most base window of the in-game scenes: the world as the texture the game
// camera renders into, and a full-screen curtain that scenes and modes fade over a change of stage.
// The fades are routines the caller starts (or awaits) on this window; both follow the game's frame
// time, so they pause with the game.
//
// Decisions:
// - A fade over a template without its curtain ends at once, with no wait.
// - The curtain keeps its alpha between fades: a fade out starts from wherever the last fade left it.
#include <memory>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

namespace engine {
class TextureAsset;
}
namespace engine::ui {
class Sprite;
class Texture;
}  // namespace engine::ui

class VxGameWindow : public VxWindow {
    ENGINE_COMPONENT(VxGameWindow, VxWindow)

public:
    static constexpr float FADE_SPEED = 6.0f;  // curtain alpha units per second
    static constexpr std::string_view TEX_SCREEN = "tex_screen";
    static constexpr std::string_view SPR_CURTAIN = "spr_curtain";

    bool Init() override;
    // Shows the screen texture's object and draws the render texture on it.
    void SetGameTexture(std::shared_ptr<engine::TextureAsset> texture);
    // Enables or disables both widgets; their objects stay as they are.
    void SetVisible(bool visible);
    // Clears the curtain, then hides its object and waits one more frame.
    engine::Routine CoScreenFadeIn();
    // Shows the curtain's object, waits a frame, then covers the screen.
    engine::Routine CoScreenFadeOut();

    engine::ui::Texture* ScreenTexture() const { return m_texScreen.get(); }
    engine::ui::Sprite* Curtain() const { return m_sprCurtain.get(); }

private:
    engine::Ref<engine::ui::Texture> m_texScreen;
    engine::Ref<engine::ui::Sprite> m_sprCurtain;
};
