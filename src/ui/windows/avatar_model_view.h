#pragma once
// VxAvatarModelView: the turning 3D preview the avatar window and the main window's costume tab
// share: the AVATAR render view of the current character, its texture on the preview widget, the
// drag rotation of the rotation control turning the view's model, and the previewed set worn by the
// view's mannequin.
//
// Decisions:
// - The set-up starts the render views' camera and background when nothing has yet (both are made
//   once).
// - Without a current character the preview stays empty; a view without a mannequin turns nothing.
#include "engine/object.h"
#include "ui/windows/costume_preview.h"

class VxDragRotation;

class VxAvatarModelView {
public:
    static constexpr float AVATAR_CAMERA_Y = 1.5f;
    static constexpr float TAB_CAMERA_Y = 2.0f;
    static constexpr float CAMERA_SIZE = 2.5f;

    // The render views' background on.
    static void TurnOnBackground();
    // The AVATAR view of the current character made (once) and shown from cameraY; the texture widget
    // shows its texture and the rotation control turns its model. Answers the rotation control's drag.
    static VxDragRotation* SetUp(engine::GameObject* texture, engine::GameObject* rotation, float cameraY);
    // The view's mannequin wears the set, its weapon shown; its objects go to the model layer.
    static void Dress(const VxCostumePreview::Codes& preview);
    // The AVATAR view hidden, when there is one.
    static void Hide();
    // The AVATAR view's model; null without one.
    static engine::GameObject* Model();
};
