#include "engine/scene.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/application.h"
#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

namespace {
// Live systems, the current one last.
std::vector<SceneSystem*>& LiveSystems() {
    static auto* systems = new std::vector<SceneSystem*>();  // never destroyed: an engine may end during exit
    return *systems;
}
}  // namespace

SceneSystem::SceneSystem(World& world, ResourceStore& resources) : world_(world), resources_(resources) {
    LiveSystems().push_back(this);
}

SceneSystem::~SceneSystem() {
    auto& live = LiveSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

SceneSystem* SceneSystem::Current() {
    return LiveSystems().empty() ? nullptr : LiveSystems().back();
}

std::shared_ptr<SceneAsset> SceneSystem::Find(std::string_view name, std::string_view what) {
    const std::string shown(name);
    if (name.empty() || name.find('/') != std::string_view::npos) {
        if (failuresFatal_) {
            Application::Fail(std::string(what) + " '" + shown +
                              "' did not load: the name is not a scene name");
        } else {
            Log::Error("LoadScene: bad scene name '" + shown + "'");
        }
        return nullptr;
    }
    const std::string path = "scenes/" + shown;
    if (failuresFatal_) {
        std::string why;
        auto scene = resources_.TryLoad(path, why);
        auto typed = std::dynamic_pointer_cast<SceneAsset>(scene);
        if (scene && !typed) why = path + " is not a scene";
        if (!typed) Application::Fail(std::string(what) + " '" + shown + "' did not load: " + why);
        return typed;
    }
    auto scene = resources_.Load<SceneAsset>(path);
    if (!scene) Log::Error("LoadScene: cannot load scene '" + shown + "' (" + path + ".scene)");
    return scene;
}

void SceneSystem::LoadScene(std::string_view name) {
    (void)LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    auto scene = Find(name, "the scene");
    if (!scene) {
        failed_.push_back(op);
        return op;
    }
    pending_ = std::move(scene);
    pendingName_ = std::string(name);
    waiting_.push_back(op);
    return op;
}

void SceneSystem::Build(const SceneAsset& scene, std::string_view name) {
    active_.name = std::string(name);
    active_.isLoaded = true;
    InstantiateRoots(std::span<const TemplateNode>(scene.roots()));
}

void SceneSystem::ProcessPendingLoad() {
    // The operations requested so far belong to this load; a hook or callback that asks for another
    // one while it runs gets it next frame.
    auto waiting = std::move(waiting_);
    auto failed = std::move(failed_);
    waiting_.clear();
    failed_.clear();
    if (pending_) {
        auto scene = std::move(pending_);
        auto name = std::move(pendingName_);
        pending_.reset();
        pendingName_.clear();
        world_.DestroyAllNotKept();
        Build(*scene, name);
    }
    for (auto& op : waiting) op->Complete();
    for (auto& op : failed) op->Fail();
}

bool SceneSystem::LoadBoot(std::string_view name) {
    bootFailed_ = false;
    if (name.empty()) return true;
    auto scene = Find(name, "the boot scene");
    if (!scene) {
        bootFailed_ = true;
        return false;
    }
    Build(*scene, name);
    return true;
}

void SceneManager::LoadScene(std::string_view name) {
    if (auto* s = SceneSystem::Current()) {
        s->LoadScene(name);
    } else {
        Log::Error("LoadScene: no engine");
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (auto* s = SceneSystem::Current()) return s->LoadSceneAsync(name);
    Log::Error("LoadSceneAsync: no engine");
    auto op = std::make_shared<AsyncOperation>();
    op->Fail();
    return op;
}

Scene SceneManager::GetActiveScene() {
    auto* s = SceneSystem::Current();
    return s ? s->GetActiveScene() : Scene{};
}

namespace {

void DumpObject(const GameObject& obj, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += obj.name();
    if (!obj.activeSelf()) out += " [inactive]";
    if (obj.IsPendingDestroy()) out += " [destroying]";
    if (obj.layer() != 0) out += " layer=" + std::to_string(obj.layer());
    if (obj.tag() != "Untagged") out += " tag=" + obj.tag();
    bool first = true;
    for (std::size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.GetComponentAt(i);
        if (!c || dynamic_cast<Transform*>(c)) continue;
        out += first ? " : " : ", ";
        first = false;
        out += c->TypeName();
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) out += " (disabled)";
    }
    out += '\n';
    auto& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)) DumpObject(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string DumpScene(const World& world) {
    std::string out;
    auto* scenes = SceneSystem::Current();
    out += "[scene " + (scenes ? scenes->GetActiveScene().name : std::string()) + "]\n";
    for (auto* root : world.SceneRoots())
        if (root) DumpObject(*root, 0, out);
    if (!world.KeptRoots().empty()) {
        out += "[kept]\n";
        for (auto* root : world.KeptRoots())
            if (root) DumpObject(*root, 0, out);
    }
    return out;
}

}  // namespace engine
