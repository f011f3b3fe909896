// Texture stand-ins: Texture2D and RenderTexture hold their settings; nothing is ever drawn.
//
// Both derive from the descriptor class TextureAsset, so atlases, materials and UI textures take
// either. The descriptor keeps format, filter and wrap as text; the typed accessors read and write
// that text, so a loaded texture and one made in code look the same.
//
// Decisions:
// - A render texture depth other than 0, 16, 24 or 32 becomes the next one up (above 32: 32),
//   with a warning.
// - GetTemporary hands out a released temporary of the same size, depth and format when the pool
//   has one, else a new one; ReleaseTemporary of a texture that is not an outstanding temporary is a
//   warning and changes nothing. Temporaries are created (IsCreated) while handed out.
// - ReadPixels and Apply are only counted and recorded; EncodeToPNG/JPG give empty byte lists and
//   LoadImage refuses everything (there are no pixels).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/descriptors.h"
#include "engine/enum_names.h"
#include "engine/math.h"

namespace engine {

#define ENGINE_FILTER_MODES(X) X(Point, 0) X(Bilinear) X(Trilinear)
ENGINE_ENUM(FilterMode, int, ENGINE_FILTER_MODES)

#define ENGINE_TEXTURE_WRAP_MODES(X) X(Repeat, 0) X(Clamp) X(Mirror) X(MirrorOnce)
ENGINE_ENUM(TextureWrapMode, int, ENGINE_TEXTURE_WRAP_MODES)

#define ENGINE_TEXTURE_FORMATS(X) \
    X(Alpha8, 1)                  \
    X(ARGB4444) X(RGB24) X(RGBA32) X(ARGB32) X(RGB565, 7) X(RGBA4444, 13) X(BGRA32) X(RGBAHalf, 17)
ENGINE_ENUM(TextureFormat, int, ENGINE_TEXTURE_FORMATS)

#define ENGINE_RENDER_TEXTURE_FORMATS(X) \
    X(ARGB32, 0)                         \
    X(Depth)                             \
    X(ARGBHalf)                          \
    X(Shadowmap)                         \
    X(RGB565)                            \
    X(ARGB4444) X(ARGB1555) X(Default) X(ARGB2101010) X(DefaultHDR) X(RFloat, 14) X(RHalf, 15) X(BGRA32, 20)
ENGINE_ENUM(RenderTextureFormat, int, ENGINE_RENDER_TEXTURE_FORMATS)

class Texture : public TextureAsset {
public:
    FilterMode GetFilterMode() const;
    void SetFilterMode(FilterMode mode);
    TextureWrapMode GetWrapMode() const;
    void SetWrapMode(TextureWrapMode mode);
    Vector2 texelSize() const;
    // No mip chains here.
    int mipmapCount() const { return 1; }
    int anisoLevel = 1;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat GetFormat() const;
    void SetFormat(TextureFormat format);

    // Copies from the active render texture in a real engine; here counted and recorded.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = false);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int readPixelsCount() const { return readPixels_; }
    int applyCount() const { return applies_; }

    std::vector<std::uint8_t> EncodeToPNG() const { return {}; }
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const {
        (void)quality;
        return {};
    }
    bool LoadImage(const std::vector<std::uint8_t>& data) {
        (void)data;
        return false;
    }

private:
    int readPixels_ = 0;
    int applies_ = 0;
};

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth() const { return depth_; }
    void SetDepth(int depth);
    RenderTextureFormat format() const { return format_; }
    void SetFormat(RenderTextureFormat format);
    int antiAliasing = 1;
    bool useMipMap = false;
    bool autoGenerateMips = false;

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    void DiscardContents() {}
    bool isTemporary() const { return temporary_; }

    // The render texture reads and draws go to; none means the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries handed out and not released, and released ones waiting for reuse.
    static int TemporariesInUse();
    static int TemporariesPooled();

private:
    friend struct RenderTexturePool;
    int depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
};

}  // namespace engine
