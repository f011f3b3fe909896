#pragma once
// Scenes: loading scenes/<name>.scene, the active scene and the scene dump.
//
// A load requested during a frame (LoadScene or LoadSceneAsync) takes effect in that frame's
// cleanup phase, after deferred destruction: the objects not kept across loads are destroyed with
// their hooks, the scene's objects are created, then the operations are done.
//
// Decisions:
// - The name is checked (and the scene parsed) when the load is requested: an unknown or invalid
//   scene logs an error at once, leaves any pending load in place and its operation completes,
//   failed, with the others at the end of the frame.
// - Several loads in one frame: the last valid one wins; every operation completes (superseded
//   ones succeed).
// - The boot scene loads at once (LoadBoot), destroying nothing.
// - With SetFailuresFatal (the client's choice) a scene that cannot load ends the run instead:
//   Application::Fail with the reason, naming the file and line of a scene that does not parse,
//   and nothing logged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation;  // engine/routine.h
class ResourceStore;
class SceneAsset;
class World;

struct Scene {
    std::string name;
    bool isLoaded = false;

    bool IsValid() const { return isLoaded; }
};

class SceneSystem {
public:
    SceneSystem(World& world, ResourceStore& resources);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // The system the facade uses, or nullptr (the most recently constructed live one).
    static SceneSystem* Current();

    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene GetActiveScene() const { return active_; }
    bool HasPendingLoad() const { return pending_ != nullptr; }

    // Phase 7, after deferred destruction: carries out the requested load.
    void ProcessPendingLoad();
    // Inside the first Step, before phase 1. An empty name loads nothing. False when it fails.
    bool LoadBoot(std::string_view name);
    bool bootFailed() const { return bootFailed_; }
    void SetFailuresFatal(bool fatal) { failuresFatal_ = fatal; }

private:
    // what names the scene in a fatal message ("the scene", "the boot scene").
    std::shared_ptr<SceneAsset> Find(std::string_view name, std::string_view what);
    void Build(const SceneAsset& scene, std::string_view name);

    World& world_;
    ResourceStore& resources_;
    Scene active_;
    std::shared_ptr<SceneAsset> pending_;
    std::string pendingName_;
    std::vector<std::shared_ptr<AsyncOperation>> waiting_;
    std::vector<std::shared_ptr<AsyncOperation>> failed_;
    bool bootFailed_ = false;
    bool failuresFatal_ = false;
};

// Static facade over SceneSystem::Current().
struct SceneManager {
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
};

// Text view of the object tree: the active scene's roots, then the kept ones, in creation order;
// one line per object, indented two spaces per level:
//   name [inactive] [layer=N] [tag=T] : Component, Component
std::string DumpScene(const World& world);

}  // namespace engine
