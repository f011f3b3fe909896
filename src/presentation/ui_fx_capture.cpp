/*
 * Records the steps that copy the screen into a kept texture, runs them, and puts the result on
 * the object's UI texture widget. Capture prepares the widget, the shared command buffer and the
 * texture, then BuildCommands records the blits and ends in AfterBuild, where the two kinds part:
 * the image runs the buffer at once if m_applyAtOnce is set, the dissolve at the end of the frame.
 * The recorded commands do nothing until ExecuteAndClear. The texture outlives a disable and goes
 * back only through ReleaseCapture(true).
 */
#include "presentation/ui_fx_capture.h"

#include <algorithm>

#include "core/base/build_config.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/present/command_buffer.h"
#include "engine/present/material.h"
#include "engine/ui/sprite.h"
#include "presentation/presentation_links.h"

namespace {

// Shared by every capture: the temporaries' and the shader values' ids.
struct CaptureIds {
    int screenCopy = engine::Shader::PropertyToID("_ScreenCopyTexture");
    int effect1 = engine::Shader::PropertyToID("_CaptureEffect1");
    int effect2 = engine::Shader::PropertyToID("_CaptureEffect2");
    int blurFactor = engine::Shader::PropertyToID("_BlurFactor");
    int useBlur = engine::Shader::PropertyToID("_UseBlur");
};

const CaptureIds& Ids() {
    // Built on the first call, so the ids are not looked up during static initialisation at
    // program start.
    static const CaptureIds ids;
    return ids;
}

constexpr std::string_view kCutoff = "_DissolveCutoff";
constexpr std::string_view kDissolveKeyword = "_DISSOLVE_ON";

}  // namespace

void VxUiFxCapture::Capture() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    m_texture = gameObject().GetComponent<engine::ui::Texture>();
    // Called once m_texture is set, because the image's override reaches the widget through it.
    BeforeBuild();
    if (engine::ui::Texture* widget = m_texture.get()) {
        widget->width = width;
        widget->height = height;
    }
    std::shared_ptr<engine::CommandBuffer>& buffer = SharedBuffer();
    if (!buffer) buffer = std::make_shared<engine::CommandBuffer>("capture");
    // Taken once and reused by later captures until ReleaseCapture(true) hands it back.
    if (!m_captureTexture) {
        m_captureTexture =
            engine::RenderTexture::GetTemporary(width, height, 0, engine::RenderTextureFormat::ARGB32);
        m_captureTexture->SetFilterMode(m_filterMode);
    }
    BuildCommands();
}

void VxUiFxCapture::BuildCommands() {
    std::shared_ptr<engine::CommandBuffer>& shared = SharedBuffer();
    if (!shared) shared = std::make_shared<engine::CommandBuffer>("capture");
    engine::CommandBuffer& b = *shared;
    const CaptureIds& id = Ids();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const engine::Material* fx = m_fxMaterial.get();
    // The picture goes from the screen to screenCopy, through pass 0 into effect1, optionally
    // through the blur, and then into the capture texture. Each temporary is released as soon as
    // the next stage no longer reads it.
    b.GetTemporaryRT(id.screenCopy, width, height, 0, m_filterMode);
    b.Blit(engine::BuiltinRenderTextureType::CurrentActive, id.screenCopy);
    const bool blur = UsesBlur();
    // Written even when blur is off, because global shader values persist and an earlier capture
    // may have left the switch at 1.
    if (SetsBlurValues()) {
        b.SetGlobalVector(id.blurFactor, engine::Vector4(BlurFactor(), 0, 0, 0));
        b.SetGlobalVector(id.useBlur, engine::Vector4(blur ? 1.0f : 0.0f, 0, 0, 0));
    }
    b.GetTemporaryRT(id.effect1, width, height, 0, m_filterMode);
    b.Blit(id.screenCopy, id.effect1, fx, 0);
    b.ReleaseTemporaryRT(id.screenCopy);
    if (blur) {
        b.GetTemporaryRT(id.effect2, width, height, 0, m_filterMode);
        // Each round blurs with the factor in x, then in y, going from effect1 to effect2 and
        // back. Five rounds make ten blits, and the result always ends in effect1, so the final
        // blit has the same source with or without blur.
        for (int i = 0; i < BLUR_ITERATIONS; ++i) {
            // The factor is set by a recorded command so that it changes between the blits when
            // the buffer runs. Setting it directly while recording would leave one value for all
            // of them.
            b.SetGlobalVector(id.blurFactor, engine::Vector4(BlurFactor(), 0, 0, 0));
            b.Blit(id.effect1, id.effect2, fx, 1);
            b.SetGlobalVector(id.blurFactor, engine::Vector4(0, BlurFactor(), 0, 0));
            b.Blit(id.effect2, id.effect1, fx, 1);
        }
        b.ReleaseTemporaryRT(id.effect2);
    }
    b.Blit(id.effect1, m_captureTexture);
    b.ReleaseTemporaryRT(id.effect1);
    AfterBuild();
}

void VxUiFxCapture::ExecuteAndClear() {
    if (std::shared_ptr<engine::CommandBuffer>& buffer = SharedBuffer()) {
        buffer->Execute();
        // Emptied after running, or the next capture would replay these commands before its own.
        buffer->Clear();
    }
}

void VxUiFxCapture::ReleaseCapture(bool all) {
    if (all) {
        // The widget lets go of the texture before it returns to the pool, where another user may
        // be given it.
        TakeOffWidget();
        if (m_captureTexture) {
            engine::RenderTexture::ReleaseTemporary(m_captureTexture);
            m_captureTexture.reset();
        }
    }
    std::shared_ptr<engine::CommandBuffer>& buffer = SharedBuffer();
    if (!buffer) return;
    buffer->Clear();
    if (all) {
        buffer->Release();
        // SharedBuffer returns a reference to the class's static pointer, so this empties the
        // shared slot itself and the next Capture makes a new buffer.
        buffer.reset();
    }
}

void VxUiFxCapture::OnEnable() {
    if (m_captureOnEnable) Capture();
}

void VxUiFxCapture::OnDisable() {
    // Undoes only what OnEnable started. A capture made by calling Capture directly stays on the
    // widget through a disable.
    if (!m_captureOnEnable) return;
    if (std::shared_ptr<engine::CommandBuffer>& buffer = SharedBuffer()) buffer->Clear();
    TakeOffWidget();
}

void VxUiFxCapture::OnDestroy() {
    // Release depends on SharedBuffer and TakeOffWidget, which are pure virtual in the base class.
    // It therefore runs here and not in the base destructor, where the derived overrides can no
    // longer be reached.
    Release();
}

void VxUiFxCapture::Release() {
    ReleaseCapture(true);
}

// ---- the image ----

std::shared_ptr<engine::CommandBuffer>& VxUiFxCaptureImage::SharedBuffer() {
    // One static for this class, separate from the dissolve's, so clearing one kind's buffer
    // leaves the other's commands alone.
    static std::shared_ptr<engine::CommandBuffer> buffer;
    return buffer;
}

void VxUiFxCaptureImage::BeforeBuild() {
    if (engine::ui::Texture* widget = m_texture.get()) widget->material = m_fxMaterial;
}

void VxUiFxCaptureImage::AfterBuild() {
    if (!m_applyAtOnce) return;
    // The buffer must run first, so that the capture texture holds the picture by the time the
    // widget's material receives it.
    ExecuteAndClear();
    if (engine::ui::Texture* widget = m_texture.get(); widget && widget->material)
        widget->material->SetTexture("_MainTex", m_captureTexture);
}

void VxUiFxCaptureImage::TakeOffWidget() {
    if (engine::ui::Texture* widget = m_texture.get(); widget && widget->material)
        widget->material->SetTexture("_MainTex", nullptr);
}

void VxUiFxCaptureImage::Update() {
#if VX_DEVELOPMENT_TOOLS
    if (engine::Input::GetKeyDown(engine::KeyCode::F5)) {
        // Keeps a dissolve out and a dissolve in from writing opposite cutoffs to the same
        // material.
        StopAllRoutines();
        StartRoutine(CoDissolveOut());
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::F6)) {
        StopAllRoutines();
        StartRoutine(CoDissolveIn());
    }
#endif
}

engine::Routine VxUiFxCaptureImage::CoDissolveOut() {
    // Covers 1.1 at 2 per second, about 0.55 seconds. The way in covers 1 at the same pace, about
    // half a second.
    return CoDissolve(0.0f, 1.1f, 2.0f);
}

engine::Routine VxUiFxCaptureImage::CoDissolveIn() {
    return CoDissolve(1.0f, 0.0f, -2.0f);
}

engine::Routine VxUiFxCaptureImage::CoDissolve(float from, float to, float speed) {
    engine::ui::Texture* widget = m_texture.get();
    if (widget && m_dissolveMatrial) {
        widget->material = m_dissolveMatrial;
        if (m_fxMaterial) m_dissolveMatrial->SetTexture("_MainTex", m_captureTexture);
    }
    float cutoff = from;
    // The sign of speed gives the direction and must match the way from the start to the target,
    // otherwise the loop ends at once. The min and max stop exactly on the target: from 1.0, a
    // 0.1-second frame at speed 2 would give 1.2 but is held at 1.1.
    while (speed > 0 ? cutoff < to : cutoff > to) {
        cutoff = speed > 0 ? std::min(cutoff + speed * VxTime::deltaTime(), to)
                           : std::max(cutoff + speed * VxTime::deltaTime(), to);
        if (m_dissolveMatrial) m_dissolveMatrial->SetFloat(kCutoff, cutoff);
        co_await engine::NextFrame{};
    }
}

// ---- the dissolve ----

std::shared_ptr<engine::CommandBuffer>& VxUiFxCaptureDissolve::SharedBuffer() {
    static std::shared_ptr<engine::CommandBuffer> buffer;
    return buffer;
}

void VxUiFxCaptureDissolve::AfterBuild() {
    // The buffer is run later by CoApply, so until then the widget keeps the material it had.
    StartRoutine(CoApply());
    StretchToScreen();
}

void VxUiFxCaptureDissolve::StretchToScreen() {
    engine::ui::Stretch* stretch = VxUtil::GetOrAddComponent<engine::ui::Stretch>(&gameObject());
    const auto& guiCamera = VxPresentationLinks::Installed().guiCamera;
    // A missing link is logged and the stretch goes on with a null camera.
    if (!guiCamera) engine::Log::Error("VxUiFxCaptureDissolve: the GUI camera link is not installed");
    stretch->uiCamera = guiCamera ? guiCamera() : nullptr;
    stretch->style = engine::ui::StretchStyle::Both;
    stretch->SetEnabled(true);
}

engine::Routine VxUiFxCaptureDissolve::CoApply() {
    // The recorded copy reads whatever target is active when it runs, so it waits until the frame
    // has been drawn.
    co_await engine::WaitEndOfFrame{};
    ExecuteAndClear();
    if (engine::ui::Texture* widget = m_texture.get()) {
        widget->flip = engine::ui::Flip::Nothing;
        if (m_fxMaterial) m_fxMaterial->SetTexture("_MainTex", m_captureTexture);
        widget->material = m_fxMaterial;
    }
}

void VxUiFxCaptureDissolve::TakeOffWidget() {
    if (engine::ui::Texture* widget = m_texture.get()) widget->material = nullptr;
}

void VxUiFxCaptureDissolve::SetCutoff(float cutoff) {
    // Goes through the widget's material, so it has no effect before CoApply has put one on.
    if (engine::ui::Texture* widget = m_texture.get(); widget && widget->material)
        widget->material->SetFloat(kCutoff, cutoff);
}

void VxUiFxCaptureDissolve::InitDissolve() {
    StartRoutine(CoShow());
}

engine::Routine VxUiFxCaptureDissolve::CoShow() {
    // CoApply sets the widget's material at an end of frame, so the cutoff waits for one as well.
    co_await engine::WaitEndOfFrame{};
    SetCutoff(0.0f);
}

engine::Routine VxUiFxCaptureDissolve::CoFadeOut() {
    float cutoff = 0.0f;
    while (cutoff < 1.1f) {
        // Waits before the first step, so the cutoff of 0 is never written here. At 8 per second
        // the fade takes about 0.14 seconds: with 0.02-second frames it grows by 0.16 a step and
        // reaches 1.1 on the seventh.
        co_await engine::WaitEndOfFrame{};
        cutoff = std::min(cutoff + 8.0f * VxTime::deltaTime(), 1.1f);
        SetCutoff(cutoff);
    }
}

engine::Routine VxUiFxCaptureDissolve::CoFadeIn() {
    if (engine::ui::Texture* widget = m_texture.get(); widget && widget->material)
        widget->material->EnableKeyword(kDissolveKeyword);
    float cutoff = 1.0f;
    while (cutoff > 0.0f) {
        // Falls by 1 per second, so the picture takes about a second to come in, and the max makes
        // the last step write exactly 0.
        cutoff = std::max(cutoff - VxTime::deltaTime(), 0.0f);
        SetCutoff(cutoff);
        co_await engine::NextFrame{};
    }
}
