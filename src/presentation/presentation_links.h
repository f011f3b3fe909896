#pragma once
// VxPresentationLinks: what the presentation asks of the layers above it (the window manager, the
// player's state and the actor manager). The game's component list installs them; a call through a
// link that is not installed is logged as an error naming it and gives none.
#include <functional>

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class Slider;
}
}  // namespace engine

struct VxPresentationLinks {
    // A new follow-target heads-up element of the window manager that follows target as the game
    // camera sees it; gives its health bar (none without a window manager).
    std::function<engine::ui::Slider*(engine::Transform* target, engine::Camera* gameCamera)> createHud;
    // A display-only figure of the current character in its current equipment; none without one.
    std::function<engine::GameObject*()> createMyMannequin;
    // The window manager's GUI camera, the one that draws the windows; none without a window manager.
    std::function<engine::Camera*()> guiCamera;

    static VxPresentationLinks& Installed() {
        static VxPresentationLinks links;
        return links;
    }
};
