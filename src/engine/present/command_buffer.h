// Command buffers and blits: commands are kept as a list and, when executed, recorded in the trace
// ("cmd.<buffer name> blit <src> <dst> <material> <pass>"); global shader values they set are applied.
//
// Decisions:
// - A buffer runs when Graphics::ExecuteCommandBuffer is called or when a camera it is attached to
//   renders (in the order the buffers were added). Release empties it; it can be refilled.
// - Temporary render targets named by property id exist only while a buffer runs: GetTemporaryRT
//   records the request, ReleaseTemporaryRT its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/present/texture.h"

namespace engine {

class Material;

// clang-format off
#define ENGINE_BUILTIN_RENDER_TEXTURE_TYPES(X) \
    X(None, 0) X(CurrentActive, 1) X(CameraTarget, 2) X(Depth, 3) X(GBuffer0, 10) X(PropertyName, -4)
// clang-format on
ENGINE_ENUM(BuiltinRenderTextureType, int, ENGINE_BUILTIN_RENDER_TEXTURE_TYPES)

// clang-format off
#define ENGINE_CAMERA_EVENTS(X)                                                                    \
    X(BeforeDepthTexture, 0)                                                                       \
    X(AfterDepthTexture) X(BeforeDepthNormalsTexture) X(AfterDepthNormalsTexture) X(BeforeGBuffer) \
        X(AfterGBuffer) X(BeforeLighting) X(AfterLighting) X(BeforeFinalPass) X(AfterFinalPass)    \
            X(BeforeForwardOpaque) X(AfterForwardOpaque) X(BeforeImageEffectsOpaque)               \
                X(AfterImageEffectsOpaque) X(BeforeSkybox) X(AfterSkybox) X(BeforeForwardAlpha)    \
                    X(AfterForwardAlpha) X(BeforeImageEffects) X(AfterImageEffects) X(AfterEverything)
// clang-format on
ENGINE_ENUM(CameraEvent, int, ENGINE_CAMERA_EVENTS)

// Where a blit reads or writes: a built-in target, a temporary named by property id, or a texture.
struct RenderTargetIdentifier {
    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;
    int nameID = 0;
    std::shared_ptr<TextureAsset> texture;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}  // NOLINT: implicit by design
    RenderTargetIdentifier(int propertyId)                                    // NOLINT
        : builtin(BuiltinRenderTextureType::PropertyName), nameID(propertyId) {}
    RenderTargetIdentifier(std::shared_ptr<TextureAsset> t) : texture(std::move(t)) {}  // NOLINT
    RenderTargetIdentifier(std::shared_ptr<RenderTexture> t)                            // NOLINT
        : texture(std::move(t)) {}
    RenderTargetIdentifier(std::shared_ptr<Texture2D> t)  // NOLINT
        : texture(std::move(t)) {}

    // "CameraTarget", "#_TempRT" (a property name), "tex:<name>".
    std::string ToString() const;
};

class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string bufferName) : name(std::move(bufferName)) {}

    std::string name;

    void Clear() { commands_.clear(); }
    void Release() { commands_.clear(); }

    void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(int nameID);
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest,
              const Material* material = nullptr, int pass = -1);
    void SetGlobalFloat(int nameID, float value);
    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(int nameID, Vector4 value);
    void SetGlobalVector(std::string_view name, Vector4 value);
    void SetGlobalTexture(int nameID, const RenderTargetIdentifier& value);
    void SetRenderTarget(const RenderTargetIdentifier& target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color background);

    int commandCount() const { return static_cast<int>(commands_.size()); }
    // The commands as text, in order ("blit CameraTarget #_Temp Blur 0").
    std::vector<std::string> Describe() const;

    // Applies the global values it sets and records every command; counts runs.
    void Execute();
    int executionCount() const { return executions_; }

private:
    enum class Op {
        GetTemporaryRT,
        ReleaseTemporaryRT,
        Blit,
        SetGlobalFloat,
        SetGlobalVector,
        SetGlobalTexture,
        SetRenderTarget,
        ClearRenderTarget
    };
    struct Command {
        explicit Command(Op o) : op(o) {}
        Op op;
        int id = 0;
        int width = 0, height = 0, depth = 0, pass = -1;
        FilterMode filter = FilterMode::Point;
        RenderTextureFormat format = RenderTextureFormat::Default;
        RenderTargetIdentifier a, b;
        std::string materialName;
        Vector4 value;
        bool flagA = false, flagB = false;
    };
    static std::string Text(const Command& c);
    std::vector<Command> commands_;
    int executions_ = 0;
};

struct Graphics {
    static void ExecuteCommandBuffer(CommandBuffer& buffer) { buffer.Execute(); }
    // Recorded ("graphics.blit <src> <dst> <material>"); counted.
    static void Blit(const std::shared_ptr<TextureAsset>& source, const std::shared_ptr<RenderTexture>& dest,
                     const Material* material = nullptr, int pass = -1);
    static int blitCount();
};

}  // namespace engine
