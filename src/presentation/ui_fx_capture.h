#pragma once
// Screen-capture effects: the frame just drawn frozen into a screen-size texture and shown full-screen
// on the object's UI texture widget. VxUiFxCaptureImage captures through its effect material with an
// optional blur and shows the capture at once; VxUiFxCaptureDissolve captures at the end of the frame
// and dissolves it away or in. Both record the capture in one command buffer shared by their class.
//
// Decisions:
// - The development keys of the image capture (dissolve out and in) exist in development builds only.
// - The shared part of the two (fields, the capture texture, the recorded commands) is one base class.
#include <memory>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class CommandBuffer;
class Material;
namespace ui {
class Texture;
}
}  // namespace engine

class VxUiFxCapture : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxUiFxCapture, engine::MonoBehaviour)

public:
    static constexpr int BLUR_ITERATIONS = 5;

    // Captures when enabled with m_captureOnEnable; disabled so, clears the buffer and the widget.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Capture();
    void ReleaseCapture(bool all);
    // The capture and the buffer freed, the widget's material (or its texture) taken off.
    void Release();
    const std::shared_ptr<engine::RenderTexture>& CaptureTexture() const { return m_captureTexture; }
    // The buffer the captures of this kind share (none before the first capture and after a release).
    virtual std::shared_ptr<engine::CommandBuffer>& SharedBuffer() = 0;

    bool m_fitToScreen = true;
    engine::FilterMode m_filterMode = engine::FilterMode::Bilinear;
    std::shared_ptr<engine::Material> m_fxMaterial;
    bool m_captureOnEnable = false;

protected:
    // Blur set-up (the image only): the factor, and whether blur passes run.
    virtual bool SetsBlurValues() const { return false; }
    virtual bool UsesBlur() const { return false; }
    virtual float BlurFactor() const { return 0.0f; }
    virtual void BeforeBuild() {}
    virtual void AfterBuild() = 0;
    virtual void TakeOffWidget() = 0;
    void BuildCommands();
    void ExecuteAndClear();

    engine::Ref<engine::ui::Texture> m_texture;
    std::shared_ptr<engine::RenderTexture> m_captureTexture;
};

class VxUiFxCaptureImage : public VxUiFxCapture {
    ENGINE_COMPONENT(VxUiFxCaptureImage, VxUiFxCapture)
    ENGINE_FIELDS(VxUiFxCaptureImage,
                  (m_fxMaterial)(m_dissolveMatrial)(m_enableBlur)(m_blurFactor)(m_captureOnEnable))

public:
    void Update() override;
    std::shared_ptr<engine::CommandBuffer>& SharedBuffer() override;
    engine::Routine CoDissolveOut();
    engine::Routine CoDissolveIn();

    std::shared_ptr<engine::Material> m_dissolveMatrial;
    bool m_enableBlur = false;
    float m_blurFactor = 1.0f;
    engine::Color m_fxColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_applyAtOnce = true;

protected:
    bool SetsBlurValues() const override { return true; }
    bool UsesBlur() const override { return m_enableBlur; }
    float BlurFactor() const override { return m_blurFactor; }
    void BeforeBuild() override;
    void AfterBuild() override;
    void TakeOffWidget() override;

private:
    engine::Routine CoDissolve(float from, float to, float speed);
};

class VxUiFxCaptureDissolve : public VxUiFxCapture {
    ENGINE_COMPONENT(VxUiFxCaptureDissolve, VxUiFxCapture)
    ENGINE_FIELDS(VxUiFxCaptureDissolve, (m_fxMaterial)(m_captureOnEnable))

public:
    void Reset() { StopAllRoutines(); }
    void InitDissolve();
    engine::Routine CoFadeOut();
    engine::Routine CoFadeIn();
    std::shared_ptr<engine::CommandBuffer>& SharedBuffer() override;

protected:
    void AfterBuild() override;
    void TakeOffWidget() override;

private:
    // The widget kept stretched over the GUI camera's whole view.
    void StretchToScreen();
    engine::Routine CoApply();
    engine::Routine CoShow();
    void SetCutoff(float cutoff);
};
