#include "engine/present/present.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/hot_path.h"
#include "engine/log.h"
#include "engine/present/animation.h"
#include "engine/present/animator.h"
#include "engine/present/camera.h"
#include "engine/present/effects.h"
#include "engine/present/particles.h"
#include "engine/present/physics.h"
#include "engine/present/renderer.h"
#include "engine/present/state.h"
#include "engine/present/timeline.h"
#include "engine/registry.h"
#include "engine/resources.h"

namespace engine {

namespace {

// Components of the module, in no particular order (templates find them by name).
// clang-format off
#define ENGINE_PRESENT_COMPONENTS(X)                                                                       \
    X(Camera)                                                                                              \
    X(CameraData) X(PostVolume) X(Renderer) X(MeshRenderer) X(MeshFilter) X(SkinnedMeshRenderer)           \
        X(LineRenderer) X(ParticleSystemRenderer) X(Light) X(ParticleSystem) X(Animator) X(Animation)      \
            X(TimelinePlayer) X(Rigidbody) X(Collider) X(BoxCollider) X(SphereCollider) X(CapsuleCollider) \
                X(LightningBolt) X(audio::AudioListener) X(audio::AudioSource)
// clang-format on

template <class Base, class Out>
std::shared_ptr<Asset> Rebuild(const std::shared_ptr<Asset>& parsed, std::string& error, const char* kind,
                               Out&& make) {
    auto typed = std::dynamic_pointer_cast<Base>(parsed);
    if (!typed) {
        if (error.empty()) error = std::string("not a ") + kind;
        return nullptr;
    }
    return make(*typed);
}

PresentSystem* SystemOf(Engine& engine) {
    return engine.GetSubsystem<PresentSystem>();
}

}  // namespace

void RegisterPresentComponents(Registry& registry) {
#define ENGINE_PRESENT_REGISTER_(T) registry.Register<T>();
    ENGINE_PRESENT_COMPONENTS(ENGINE_PRESENT_REGISTER_)
#undef ENGINE_PRESENT_REGISTER_
    if (Engine* e = Engine::Instance()) InstallPresent(*e);
}

void RegisterPresentAssetKinds(ResourceStore& store) {
    store.RegisterAssetKind(
        "Texture2D", [](const DescriptorNode& root, ResourceStore& s, std::string& error) {
            return Rebuild<TextureAsset>(descriptors::ParseTexture(root, s, error), error, "texture",
                                         [&](const TextureAsset& t) -> std::shared_ptr<Asset> {
                                             auto out = std::make_shared<Texture2D>();
                                             out->SetSource(root);
                                             out->width = t.width;
                                             out->height = t.height;
                                             out->format = t.format;
                                             out->filterMode = t.filterMode;
                                             out->wrapMode = t.wrapMode;
                                             return out;
                                         });
        });
    store.RegisterAssetKind("Shader", [](const DescriptorNode& root, ResourceStore& s, std::string& error) {
        return Rebuild<ShaderAsset>(descriptors::ParseShader(root, s, error), error, "shader",
                                    [&](const ShaderAsset& a) -> std::shared_ptr<Asset> {
                                        auto out = std::make_shared<Shader>(a.shaderName, a.renderQueue);
                                        out->SetSource(root);
                                        out->properties = a.properties;
                                        out->keywords = a.keywords;
                                        // Known by name from now on (Shader::Find).
                                        if (!a.shaderName.empty())
                                            detail::Present().shadersByName.emplace(a.shaderName, out);
                                        return out;
                                    });
    });
    store.RegisterAssetKind("Material", [](const DescriptorNode& root, ResourceStore& s, std::string& error) {
        return Rebuild<MaterialAsset>(
            descriptors::ParseMaterial(root, s, error), error, "material",
            [&](const MaterialAsset& a) -> std::shared_ptr<Asset> { return Material::FromAsset(a); });
    });
}

PresentSystem::PresentSystem() : state_(std::make_unique<detail::PresentState>()) {}
PresentSystem::~PresentSystem() = default;

namespace {
// Each live component of type T as the pass reaches it: the list is copied first, since the callbacks
// an advance runs may change it. Each advances on its own, so the pass takes them unsorted: a frame
// that makes or destroys objects does not sort the list again.
template <class T, class Fn>
void ForEachLive(World& world, std::vector<Component*>& scratch, Fn&& fn) {
    const std::vector<Component*>& live = world.LiveUnordered(T::StaticType());
    if (live.empty()) return;
    // Element by element: the lists are short, and a library copy is one more cold call per pass.
    scratch.clear();
    for (Component* c : live) scratch.push_back(c);
    for (Component* c : scratch) fn(*static_cast<T*>(c));
}
}  // namespace

ENGINE_HOT_PATH void PresentSystem::OnAdvance(float dt, float unscaledDt) {
    ++advances_;
    World* world = World::Current();
    if (!world) return;
    auto live = [](const Behaviour& b) { return b.isActiveAndEnabled() && !b.IsPendingDestroy(); };
    ForEachLive<Animator>(*world, scratch_, [&](Animator& a) {
        if (live(a)) a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
    });
    ForEachLive<Animation>(*world, scratch_, [&](Animation& a) {
        if (live(a)) a.Advance(dt);
    });
    ForEachLive<TimelinePlayer>(*world, scratch_, [&](TimelinePlayer& t) {
        if (!live(t)) return;
        switch (t.timeUpdateMode) {
            case DirectorUpdateMode::Manual:
                break;
            case DirectorUpdateMode::UnscaledGameTime:
            case DirectorUpdateMode::DSPClock:
                t.Advance(unscaledDt);
                break;
            case DirectorUpdateMode::GameTime:
                t.Advance(dt);
                break;
        }
    });
    ForEachLive<ParticleSystem>(*world, scratch_, [&](ParticleSystem& p) {
        if (live(p)) p.Advance(p.useUnscaledTime ? unscaledDt : dt);
    });
    ForEachLive<audio::AudioSource>(*world, scratch_, [&](audio::AudioSource& s) {
        if (live(s)) s.Advance(unscaledDt);
    });
    scratch_.clear();
}

void PresentSystem::OnShutdown() {
    // Textures and shaders held here would otherwise outlive the engine's resources.
    state_ = std::make_unique<detail::PresentState>();
}

PresentSystem& InstallPresent(Engine& engine) {
    if (PresentSystem* s = SystemOf(engine)) return *s;
    PresentSystem& s = engine.AddSubsystem(std::make_unique<PresentSystem>());
    if (ResourceStore* store = engine.resources()) RegisterPresentAssetKinds(*store);
    return s;
}

namespace detail {

PresentState& Present() {
    if (Engine* e = Engine::Instance()) return InstallPresent(*e).state();
    static PresentState* fallback = new PresentState();  // never destroyed: used during exit too
    return *fallback;
}

void EnsurePresentInstalled() {
    if (Engine* e = Engine::Instance()) InstallPresent(*e);
}

}  // namespace detail

}  // namespace engine
