#pragma once
// VxScreenCurtainSystem: one full-screen sprite, the curtain, that covers the picture while scenes
// change. Its alpha (0 clear ... 1 opaque) is the curtain's state. All of its work is done by routines
// that a caller starts and waits for; none runs by itself.
//
// Created by Init (or the first routine): a clone of "gui/root_screen" under "ui_root", opaque, on the
// layer "UI". A fade out raises the alpha by frame time x 4 per frame (the game's frame time, so a
// time scale of 0 holds it); a fade in lowers it by frame time x speed and then hides the curtain.
//
// Decisions:
// - Without "ui_root" the clone stays unattached and has no sprite; the fades then end after their
//   fixed waits instead of waiting for an alpha that cannot change.
// - A missing template is logged; the fades then end at once.
#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine::ui {
class Sprite;
}

class VxScreenCurtainSystem : public VxMonoSingletonGeneratable<VxScreenCurtainSystem> {
    ENGINE_COMPONENT(VxScreenCurtainSystem, engine::MonoBehaviour)

public:
    static constexpr float FADE_SPEED = 4.0f;

    // Creates the curtain when it is missing; always true.
    bool Init();
    // Creates the curtain and waits three frames when it is missing; ends at once otherwise.
    engine::Routine CoEnsureCurtain();
    // Covers: shows the curtain, waits one frame, then raises the alpha each frame until it is 1.
    engine::Routine CoScreenFadeOut();
    // Clears: lowers the alpha each frame while it is above 0, then hides the curtain and ends one
    // frame later.
    engine::Routine CoScreenFadeIn(float speed = FADE_SPEED);
    engine::Routine CoCapture();
    engine::Routine CoScreenDissolveOut();
    // Waits one frame (no visible effect).
    engine::Routine CoScreenDissolveIn();
    engine::Routine End();
    // Alpha 0 and hidden at once.
    void ScreenOut();

    engine::GameObject* CurtainRoot() const { return m_curtainRoot.get(); }
    engine::ui::Sprite* Curtain() const;
    // The curtain's alpha; 0 without a sprite.
    float Alpha() const;
    // Shown: the curtain object is active.
    bool IsShown() const;

private:
    void Create();
    void SetAlpha(float alpha);
    void Show(bool shown);

    engine::Ref<engine::GameObject> m_curtainRoot;
    engine::Ref<engine::ui::Sprite> m_curtain;
};
