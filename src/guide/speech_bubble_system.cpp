/*
 * Puts the guidance on screen: a guide panel with a typed message, a tutorial picture, timed touch
 * hints and one free bubble. Awake fetches the overlay and caches its controls by name, and the
 * later calls work on those cached references. A guide message goes from AddGuiderMessage through
 * the typewriter's finish event to BindSpeechButton, and the click then clears the screen before
 * it runs the caller's action. A free bubble comes from NewBubble and from then on moves and
 * closes itself through LateUpdate and CoClose.
 */
#include "guide/speech_bubble_system.h"

#include <cmath>
#include <utility>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/application.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/ui/events.h"
#include "engine/ui/widget.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"

namespace {

void PlayMessageSound() {
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(VxSpeechBubbleSystem::MESSAGE_SOUND, 0.0f, false);
}

// A control the overlay lacks is an empty reference and is skipped, so callers need no check of
// their own.
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace

// ---- VxSpeechBubble ---------------------------------------------------------------------------------------

void VxSpeechBubble::SetMessage(const std::string& text) {
    // The text goes in before the typewriter restarts, so that the typing runs over the new
    // message.
    if (engine::ui::Label* label = m_msg.get()) label->text = text;
    if (engine::ui::Typewriter* te = m_te.get()) te->ResetToBeginning();
    // m_twHide is played forward here as well, because CoClose later fades the bubble out by
    // playing it in reverse. The cast gives both pointers one type, which the braced list needs.
    for (engine::ui::Tween* tween : {m_tw.get(), static_cast<engine::ui::Tween*>(m_twHide.get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void VxSpeechBubble::SetDuration(float seconds) {
    StartRoutine(CoClose(seconds), "CoClose");
}

// A bubble that never gets this call has no target, so LateUpdate leaves it where it was placed;
// AddMessageGui relies on that.
void VxSpeechBubble::Init(engine::Camera* camera, engine::Transform* target, float height) {
    m_camera = engine::Ref<engine::Camera>(camera);
    m_target = engine::Ref<engine::Transform>(target);
    m_height = height;
}

// Moves the origin from the screen's corner to its centre and scales pixels to UI units. On a 1920
// x 1080 screen with active height 720, s is 1280, so the point (1440, 270) gives (480 * 1280 /
// 1920, -270 * 720 / 1080) = (320, -180). The height h must not be 0.
engine::Vector3 VxSpeechBubble::ScreenToLocal(float sx, float sy, float w, float h, float activeHeight) {
    const float s = std::floor(w / h * activeHeight);
    return engine::Vector3((sx - w / 2) * s / w, (sy - h / 2) * activeHeight / h, 0);
}

void VxSpeechBubble::LateUpdate() {
    engine::Transform* target = m_target.get();
    engine::Camera* camera = m_camera.get();
    // Without a target or a camera the bubble keeps its last place; losing the target does not
    // close it.
    if (!target || !camera) return;
    const engine::Vector3 world = target->position();
    // The height is added in world units before the projection, so under a perspective camera the
    // gap above the target shrinks with distance.
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(engine::Vector3(world.x, world.y + m_height, world.z));
    // With no UI root above the bubble the screen height stands in, which makes one unit about one
    // pixel.
    const engine::ui::Root* root = GetComponentInParent<engine::ui::Root>();
    const float active =
        root ? static_cast<float>(root->activeHeight()) : static_cast<float>(engine::Screen::height());
    // The result counts from the centre of the screen, so the bubble's parent has to sit there,
    // unscaled within the UI root.
    transform().SetLocalPosition(ScreenToLocal(screen.x, screen.y,
                                               static_cast<float>(engine::Screen::width()),
                                               static_cast<float>(engine::Screen::height()), active));
}

// The second wait lasts as long as the reversed tween, so the object is destroyed only after the
// fade: 2 seconds with a 0.5 second tween end at about 2.5. Without the tween the second wait is
// 0.
engine::Routine VxSpeechBubble::CoClose(float seconds) {
    co_await engine::WaitSeconds{seconds};
    float fade = 0;
    if (engine::ui::TweenAlpha* hide = m_twHide.get()) {
        hide->PlayReverse();
        fade = hide->duration;
    }
    co_await engine::WaitSeconds{fade};
    VxUtil::SafeDestroy(&gameObject());
}

// ---- VxGuideRttSystem -------------------------------------------------------------------------------------

void VxGuideRttSystem::CreateRttModel(int width, int height) {
    // Texture and camera are each made only when absent, so a later call with another size changes
    // nothing until Clear has run.
    if (!m_rtt)
        m_rtt =
            std::make_shared<engine::RenderTexture>(width, height, 16, engine::RenderTextureFormat::ARGB32);
    if (!m_camera) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(CAMERA_NAME);
        obj->transform().SetPosition(engine::Vector3(-0.1f, 1.3f, -2.0f));
        obj->transform().SetRotation(engine::Quaternion::identity);
        engine::Camera* camera = obj->AddComponent<engine::Camera>();
        camera->cullingMask = engine::LayerMask::GetMask(LAYER);
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // Alpha 0 together with the ARGB32 texture leaves everything around the drawn layer
        // transparent.
        camera->backgroundColor = engine::Color(0, 0, 0, 0);
        camera->orthographic = true;
        camera->orthographicSize = 0.7f;
        camera->targetTexture = m_rtt;
        // Draws once immediately, so the texture has defined contents before the panel shows it.
        camera->Render();
        m_cameraObject = obj;
        m_camera = engine::Ref<engine::Camera>(camera);
    }
}

// Emptying m_rtt and m_camera is what lets the next CreateRttModel build again, as it tests these
// two. The texture is shared: the reset gives up this system's hold, and another holder keeps it
// alive.
void VxGuideRttSystem::Clear() {
    if (engine::GameObject* guider = m_guider.get()) VxUtil::SafeDestroy(guider);
    m_guider = {};
    if (engine::GameObject* obj = m_cameraObject.get()) VxUtil::SafeDestroy(obj);
    m_rtt.reset();
    m_cameraObject = {};
    m_camera = {};
}

// ---- VxSpeechBubbleSystem ---------------------------------------------------------------------------------

void VxSpeechBubbleSystem::Awake() {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* root = resources ? resources->GetResource(ROOT_TEMPLATE) : nullptr;
    if (!root) return;  // logged by the resource manager
    m_root = engine::Ref<engine::GameObject>(root);
    if (engine::GameObject* gui = Links().guiRoot ? Links().guiRoot() : nullptr)
        VxUtil::AttachChild(gui, root);
    if (Links().addWindow) Links().addWindow(root);

    const auto find = [root](std::string_view name) {
        return engine::Ref<engine::GameObject>(VxUtil::FindChild(root, name, true));
    };
    m_touchHint = find("pos_touch");
    m_doubleTouchHint = find("pos_double_touch");
    m_twoTouchHint = find("pos_two_touch");
    m_oneTouchHint = find("pos_one_touch");
    m_slideHint = find("pos_slide");
    m_guidePanel = find("pos_rtt");
    m_guideTexture =
        engine::Ref<engine::ui::Texture>(VxUtil::FindChildComponent<engine::ui::Texture>(root, "tex_rtt"));
    m_guideMessage =
        engine::Ref<engine::ui::Label>(VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_rtt_msg"));
    if (engine::ui::Label* label = m_guideMessage.get()) {
        if (auto* te = label->GetComponent<engine::ui::Typewriter>()) {
            // The callback keeps a checked reference instead of a raw this, so typing that ends
            // after the system is gone does nothing. It is added once here and serves every later
            // message.
            engine::Ref<VxSpeechBubbleSystem> self(this);
            te->onFinished.Add([self] {
                if (VxSpeechBubbleSystem* s = self.get()) s->BindSpeechButton();
            });
        }
    }
    for (auto* hint :
         {&m_touchHint, &m_doubleTouchHint, &m_twoTouchHint, &m_oneTouchHint, &m_slideHint, &m_guidePanel})
        Show(*hint, false);
    // Searched below the guide panel, not the whole overlay, so a child of the same name elsewhere
    // cannot be taken for it.
    m_speechButton =
        engine::Ref<engine::GameObject>(VxUtil::FindChild(m_guidePanel.get(), "spr_speech_button", true));
    m_tutoImage = find("pos_tuto_img");
    m_tutoTexture = engine::Ref<engine::ui::Texture>(
        VxUtil::FindChildComponent<engine::ui::Texture>(m_tutoImage.get(), "tex_tuto"));
}

// Searches the whole overlay on each call, so it finds any named child and not just the touch
// hints.
engine::GameObject* VxSpeechBubbleSystem::Hint(std::string_view name) const {
    return m_root ? VxUtil::FindChild(m_root.get(), name, true) : nullptr;
}

void VxSpeechBubbleSystem::AddGuiderMessage(const std::string& text, std::function<void()> onDone) {
    Show(m_guidePanel, true);
    // The old click handler goes first and returns only when the typewriter finishes, so the
    // player cannot click past a message that is still being written. The label therefore needs a
    // typewriter.
    if (engine::GameObject* button = m_speechButton.get())
        engine::ui::EventListener::Get(*button)->onClick.Clear();
    // A new message replaces a waiting action, which then never runs.
    m_onSpeechDone = std::move(onDone);
    if (Links().focusUI) Links().focusUI(m_root.get(), "spr_speech_button", true, false, FOCUS_TEMPLATE, {});
    VxGuideRttSystem* rtt = VxGuideRttSystem::Instance();
    // CreateRttModel keeps what already exists, so messages that follow each other without a Clear
    // share one texture and camera.
    if (rtt && !rtt->Guider()) {
        rtt->CreateRttModel(512, 512);
        if (engine::ui::Texture* texture = m_guideTexture.get()) texture->mainTexture = rtt->RTT();
    }
    PlayMessageSound();
    if (engine::ui::Label* label = m_guideMessage.get()) {
        label->text = text;
        if (auto* te = label->GetComponent<engine::ui::Typewriter>()) te->ResetToBeginning();
    }
}

void VxSpeechBubbleSystem::BindSpeechButton() {
    engine::GameObject* button = m_speechButton.get();
    if (!button) return;
    engine::Ref<VxSpeechBubbleSystem> self(this);
    engine::ui::EventListener::Get(*button)->onClick.Set([self](engine::Ref<engine::GameObject>) {
        if (VxSpeechBubbleSystem* s = self.get()) s->OnClickSpeechButton();
    });
}

void VxSpeechBubbleSystem::OnClickSpeechButton() {
    // Clear hides the panel, so the action has to run after it, or a next message shown by the
    // action would vanish at once. Running a copy also keeps the action alive when it replaces
    // m_onSpeechDone through AddGuiderMessage.
    std::function<void()> done = m_onSpeechDone;
    Clear();
    if (done) done();
}

void VxSpeechBubbleSystem::AddTutoImage(const std::string& name) {
    Show(m_tutoImage, true);
    VxResourceManager* resources = VxResourceManager::Instance();
    // The name fills {0}: "boss" loads "texture/tuto/boss". Without a resource manager the picture
    // is emptied, so an earlier one does not stay.
    if (engine::ui::Texture* texture = m_tutoTexture.get())
        texture->mainTexture =
            resources ? resources->LoadTexture(VxStringFormat::Format(TUTO_TEXTURE, name)) : nullptr;
}

VxSpeechBubble* VxSpeechBubbleSystem::NewBubble(const std::string& text) {
    // The old bubble goes even if the new one then cannot be made. It may already have closed
    // itself, hence the check.
    if (engine::GameObject* old = m_bubble.get()) VxUtil::SafeDestroy(old);
    m_bubble = {};
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* clone = resources ? resources->GetClone(BUBBLE_TEMPLATE) : nullptr;
    VxSpeechBubble* bubble = clone ? clone->GetComponent<VxSpeechBubble>() : nullptr;
    if (!bubble) {
        engine::Log::Error(std::string("VxSpeechBubbleSystem: \"") + BUBBLE_TEMPLATE +
                           "\" gives no speech bubble");
        // A clone without the component could never close itself, so it is destroyed here. Callers
        // get null and stop before the sound.
        if (clone) VxUtil::SafeDestroy(clone);
        return nullptr;
    }
    m_bubble = engine::Ref<engine::GameObject>(clone);
    if (m_root) VxUtil::AttachChild(m_root.get(), clone);
    VxUtil::SetLayer(clone, engine::LayerMask::NameToLayer("UI"), true);
    bubble->SetMessage(text);
    return bubble;
}

void VxSpeechBubbleSystem::AddMessageGui(engine::Transform* target, const std::string& text, float duration,
                                         float height) {
    (void)height;
    VxSpeechBubble* bubble = NewBubble(text);
    if (!bubble) return;
    // With 0 or less no close is started, and the bubble stays until the next one or Clear.
    if (duration > 0) bubble->SetDuration(duration);
    // The position is copied without a camera projection, so the target should be a UI object, not
    // one in the game world.
    if (target) bubble->transform().SetPosition(target->position());
    PlayMessageSound();
}

void VxSpeechBubbleSystem::AddMessage(engine::Transform* target, const std::string& text, float duration,
                                      float height) {
    VxSpeechBubble* bubble = NewBubble(text);
    if (!bubble) return;
    VxCameraManager* cameras = VxCameraManager::Instance();
    bubble->Init(cameras ? cameras->GCam() : nullptr, target, height);
    // Started for any duration, so 0 closes the bubble at once, unlike in AddMessageGui.
    bubble->SetDuration(duration);
    PlayMessageSound();
}

// The fade begins two frame times early: a 2 second hint waits about 1.933 seconds and then fades.
// The hint is passed by value because the routine outlives the call that started it.
engine::Routine VxSpeechBubbleSystem::CoHideTouch(engine::Ref<engine::GameObject> hint, float duration) {
    co_await engine::WaitSeconds{duration - 2 * FRAME_TIME};
    engine::GameObject* obj = hint.get();
    if (!obj) co_return;
    if (auto* fade = obj->GetComponentInChildren<engine::ui::TweenAlpha>(true)) {
        fade->PlayReverse();
        co_await engine::WaitSeconds{fade->duration};
    }
    // Fetched again because the hint may have been destroyed during the fade.
    if (engine::GameObject* again = hint.get()) again->SetActive(false);
}

void VxSpeechBubbleSystem::ShowTouch(engine::Transform* transform, float duration) {
    (void)transform;
    Show(m_slideHint, true);
    StartRoutine(CoHideTouch(m_slideHint, duration), "CoHideTouch");
}

void VxSpeechBubbleSystem::ShowTwoTouch(engine::Transform* transform, float duration) {
    if (engine::GameObject* hint = m_twoTouchHint.get(); hint && transform)
        hint->transform().SetPosition(transform->position());
    Show(m_twoTouchHint, true);
    // An older hide still waiting would switch this hint off before its new time is up. The stop
    // must come before the start, or it would cancel the new routine too.
    StopAllRoutines();
    StartRoutine(CoHideTouch(m_twoTouchHint, duration), "CoHideTouch");
}

void VxSpeechBubbleSystem::ShowOneTouch(engine::Transform* transform, std::string_view childName,
                                        float duration) {
    // Without the transform or the named child the hint still shows, at the place it last had.
    engine::GameObject* child =
        transform ? VxUtil::FindChild(&transform->gameObject(), childName, true) : nullptr;
    if (engine::GameObject* hint = m_oneTouchHint.get(); hint && child)
        hint->transform().SetPosition(child->transform().position());
    Show(m_oneTouchHint, true);
    StartRoutine(CoHideTouch(m_oneTouchHint, duration), "CoHideTouch");
}

void VxSpeechBubbleSystem::ShowDoubleTouch(engine::Transform* transform, float duration) {
    if (engine::GameObject* hint = m_doubleTouchHint.get(); hint && transform)
        hint->transform().SetPosition(transform->position());
    Show(m_doubleTouchHint, true);
    StopAllRoutines();
    StartRoutine(CoHideTouch(m_doubleTouchHint, duration), "CoHideTouch");
}

void VxSpeechBubbleSystem::ClearTouchs() {
    StopAllRoutines();
    Show(m_twoTouchHint, false);
    Show(m_oneTouchHint, false);
    Show(m_doubleTouchHint, false);
}

// Closing this way does not run the speech action; only OnClickSpeechButton does.
void VxSpeechBubbleSystem::Clear() {
    if (engine::GameObject* bubble = m_bubble.get()) VxUtil::SafeDestroy(bubble);
    m_bubble = {};
    Show(m_guidePanel, false);
    Show(m_tutoImage, false);
    // IfExists is used so that clearing does not create the system merely to empty it.
    if (VxGuideRttSystem* rtt = VxGuideRttSystem::IfExists()) rtt->Clear();
    ClearTouchs();
    if (Links().focusUI) Links().focusUI(m_root.get(), "", false, false, FOCUS_TEMPLATE, {});
}
