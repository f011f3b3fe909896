#pragma once
// The guidance's on-screen voice.
// - VxSpeechBubbleSystem owns the overlay "gui/root_speech_bubble" under the UI root: the guide panel
//   ("pos_rtt": the guide character's picture, a message written by a typewriter and the speech button
//   that goes on), a tutorial picture, five touch hints and at most one free speech bubble.
// - VxSpeechBubble is one free bubble (template "gui/speech_bubble_new"): a typewritten label that
//   fades in, can follow a point of the world, and fades out and destroys itself after a time.
// - VxGuideRttSystem owns the render texture and the camera that draw the guide character.
//
// Decisions:
// - The UI lives above this layer: the UI root, the registration of the overlay as a base window and
//   the window manager's input focus go through Links(). Unset links do nothing.
// - No guide model is ever made, so a guide message skips the talk animation; the rest of the
//   message runs.
// - Clear (also run by the speech button) takes the input focus off again, so every window answers
//   after the guide panel closes.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

// What the guidance asks of the window manager.
struct VxSpeechBubbleLinks {
    // The window manager's UI root object; none without one.
    std::function<engine::GameObject*()> guiRoot;
    // Makes the object a plain base window.
    std::function<void(engine::GameObject* window)> addWindow;
    // The window manager's focus on the window's child: every other window's input off (on == true),
    // or the focus removed and every window's input back on (on == false).
    std::function<void(engine::GameObject* window, std::string_view child, bool on, bool withEffect,
                       std::string_view effect, std::function<void()> onClick)>
        focusUI;
    // A window the guide scripts point into, by its script name ("lobby", "achievement", "dungeon").
    std::function<engine::GameObject*(std::string_view name)> window;
};

class VxSpeechBubble : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxSpeechBubble, engine::MonoBehaviour)
    ENGINE_FIELDS(VxSpeechBubble, (m_msg)(m_tw)(m_te)(m_twHide))

public:
    // The label text, written again from the start, and the show tweens played from the start.
    void SetMessage(const std::string& text);
    // Starts the close: wait, fade out, destroy.
    void SetDuration(float seconds);
    void Init(engine::Camera* camera, engine::Transform* target, float height);
    void LateUpdate() override;
    engine::Routine CoClose(float seconds);

    // The bubble's local position for a screen point (sx, sy) on a screen of W x H pixels under a UI
    // root of active height A.
    static engine::Vector3 ScreenToLocal(float sx, float sy, float w, float h, float activeHeight);

    engine::Ref<engine::ui::Label> m_msg;
    engine::Ref<engine::ui::Tween> m_tw;
    engine::Ref<engine::ui::Typewriter> m_te;
    engine::Ref<engine::ui::TweenAlpha> m_twHide;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> m_target;
    float m_height = 0;
};

class VxGuideRttSystem : public VxMonoSingletonGeneratable<VxGuideRttSystem> {
    ENGINE_COMPONENT(VxGuideRttSystem, engine::MonoBehaviour)

public:
    static constexpr const char* CAMERA_NAME = "rtt camera";
    static constexpr const char* LAYER = "RTT_GUIDE";

    void CreateRttModel(int width, int height);
    void Clear();
    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_rtt; }
    engine::GameObject* Guider() const { return m_guider.get(); }
    engine::Camera* RttCamera() const { return m_camera.get(); }

private:
    std::shared_ptr<engine::RenderTexture> m_rtt;
    engine::Ref<engine::GameObject> m_cameraObject;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_guider;  // never made: no guide model exists
};

class VxSpeechBubbleSystem : public VxMonoSingletonGeneratable<VxSpeechBubbleSystem> {
    ENGINE_COMPONENT(VxSpeechBubbleSystem, engine::MonoBehaviour)

public:
    static constexpr const char* ROOT_TEMPLATE = "gui/root_speech_bubble";
    static constexpr const char* BUBBLE_TEMPLATE = "gui/speech_bubble_new";
    static constexpr const char* FOCUS_TEMPLATE = "gui_focus";
    static constexpr const char* MESSAGE_SOUND = "ui_popup_message_1";
    static constexpr const char* TUTO_TEXTURE = "texture/tuto/{0}";
    static constexpr std::array<const char*, 4> RESOURCES = {ROOT_TEMPLATE, BUBBLE_TEMPLATE, "gui/gui_focus",
                                                             "sound/fx/ui_popup_message_1"};
    static constexpr float FRAME_TIME = 0.0333333f;

    static VxSpeechBubbleLinks& Links() {
        static VxSpeechBubbleLinks links;
        return links;
    }

    void Awake() override;

    // The guide panel with the text; once it is written, the speech button clears the panel and runs
    // the action.
    void AddGuiderMessage(const std::string& text, std::function<void()> onDone);
    void AddTutoImage(const std::string& name);
    // A free bubble placed once at the target; it closes after the duration when that is above 0.
    void AddMessageGui(engine::Transform* target, const std::string& text, float duration, float height);
    // A free bubble that follows the target and closes after the duration.
    void AddMessage(engine::Transform* target, const std::string& text, float duration, float height);
    void ShowTouch(engine::Transform* transform, float duration);
    void ShowTwoTouch(engine::Transform* transform, float duration);
    void ShowOneTouch(engine::Transform* transform, std::string_view childName, float duration);
    void ShowDoubleTouch(engine::Transform* transform, float duration);
    void ClearTouchs();
    void Clear();

    void OnClickSpeechButton();
    engine::Routine CoHideTouch(engine::Ref<engine::GameObject> hint, float duration);

    engine::GameObject* Root() const { return m_root.get(); }
    engine::GameObject* Bubble() const { return m_bubble.get(); }
    engine::GameObject* SpeechButton() const { return m_speechButton.get(); }
    engine::GameObject* Hint(std::string_view name) const;

private:
    void BindSpeechButton();
    VxSpeechBubble* NewBubble(const std::string& text);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_bubble;
    engine::Ref<engine::GameObject> m_touchHint, m_doubleTouchHint, m_twoTouchHint, m_oneTouchHint,
        m_slideHint;
    engine::Ref<engine::GameObject> m_guidePanel;
    engine::Ref<engine::ui::Texture> m_guideTexture;
    engine::Ref<engine::ui::Label> m_guideMessage;
    engine::Ref<engine::GameObject> m_speechButton;
    engine::Ref<engine::GameObject> m_tutoImage;
    engine::Ref<engine::ui::Texture> m_tutoTexture;
    std::function<void()> m_onSpeechDone;
};
