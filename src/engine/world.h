#pragma once
// The World: owner of every object and component, their creation order, the frame's behaviour
// phases, deferred destruction and the global finds. The Engine owns one; World::Current() is it.
//
// Destruction
// - At the mark (Destroy; the whole subtree): IsPendingDestroy is true; routines hosted by its
//   behaviours, or whose bodies are theirs, stop; no more Start, Update, LateUpdate or overlay
//   calls; global finds skip it. It stays usable: handles alive, fields and components readable and
//   writable, still in its parent's child list.
// - When it takes effect (cleanup phase, marking order; subtree in pre-order; components in order):
//   OnDisable where it is enabled and active, then OnDestroy for every component that woke; detach
//   from the parent; handles read none. Memory is freed at the end of the frame, so raw pointers
//   stay valid until then. Destroys requested during the cleanup phase are handled in it.
// - Decision: the hooks run in two passes over the subtree (every OnDisable, then every OnDestroy),
//   so a parent's OnDestroy still finds its children enabled-state consistent.
// - Decision: an object marked as part of a subtree and moved out of it before the effect is still
//   destroyed (the mark stands); objects moved into a marked subtree die with it.
//
// Roots: the active scene's roots and the kept set, each in the order objects became roots (new
// roots last); finds go depth first over the scene's roots, then the kept ones.
//
// Frame phases walk dense lists, one per hook (Start, Update, LateUpdate, OnOverlay), in creation
// order. A behaviour is in a list while it may receive that hook (its class overrides it; awake and
// not started for Start, started for the others; enabled, active in hierarchy, not marked); the lists
// follow enabling, activation, starting and destruction as they happen, so inactive objects cost
// nothing per frame. A behaviour that joins a list during its phase is called in it when it comes
// after the one running; one that leaves is skipped. One guarded loop runs each phase: an exception
// from a hook is logged as before and the loop goes on with the next behaviour.
//
// Live lists: Live<T>() gives the components of type T on objects active in hierarchy, not pending
// destruction, in find order (depth first over the roots, components in order). The first query of
// a type gathers them once; from then on the world keeps the list as components come, go and change
// state, so subsystems that visit them every frame never walk the whole world.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class Scheduler;

// Components of type T from a list of components known to be T (World::Live).
template <class T>
class LiveView {
public:
    LiveView() = default;
    explicit LiveView(const std::vector<Component*>* items) : items_(items) {}
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    T* operator[](std::size_t i) const { return static_cast<T*>((*items_)[i]); }
    // A copy, for walks during which game code runs (and may change the list).
    void CopyTo(std::vector<T*>& out) const {
        out.clear();
        for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
    }

    class iterator {
    public:
        explicit iterator(const Component* const* p) : p_(p) {}
        T* operator*() const { return static_cast<T*>(const_cast<Component*>(*p_)); }
        iterator& operator++() {
            ++p_;
            return *this;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.p_ == b.p_; }

    private:
        const Component* const* p_;
    };
    iterator begin() const { return iterator(items_ ? items_->data() : nullptr); }
    iterator end() const { return iterator(items_ ? items_->data() + items_->size() : nullptr); }

private:
    const std::vector<Component*>* items_ = nullptr;
};

class World {
public:
    World();
    // Destroys every object with its hooks.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world (the Engine's), or nullptr.
    static World* Current();

    void SetScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }
    Scheduler* scheduler() const { return scheduler_; }

    Ref<GameObject> CreateObject(std::string name);
    // Objects not yet destroyed (pending ones included).
    std::size_t AliveObjectCount() const { return objects_.size(); }
    std::size_t PendingDestroyCount() const;

    const std::vector<GameObject*>& SceneRoots() const { return sceneRoots_; }
    const std::vector<GameObject*>& KeptRoots() const { return keptRoots_; }

    // ---- finds ----
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Findable objects (active in hierarchy, not pending destruction) depth first; stops when fn
    // returns true.
    void VisitFindable(const std::function<bool(GameObject&)>& fn) const;

    // ---- live lists ----
    // Components of T (by registered type, subclasses included) on objects active in hierarchy and not
    // pending destruction, in find order. Valid until the next change to the world: copy it before
    // running game code over it.
    template <class T>
    LiveView<T> Live() {
        return LiveView<T>(&LiveOf(T::StaticType()));
    }
    const std::vector<Component*>& LiveOf(const TypeInfo& type);
    // The same members in no set order (the order they became live, so still the same run to run),
    // without the sort: for a pass whose members do not depend on each other's order, which then costs
    // nothing more when objects come and go.
    const std::vector<Component*>& LiveUnordered(const TypeInfo& type);
    // detail::g_sceneChanges (engine/object.h): changes when anything that decides hits may have.
    static std::uint64_t SceneChangeStamp() { return detail::g_sceneChanges; }

    // ---- destruction ----
    void Destroy(GameObject& obj);
    void Destroy(Component& component);
    void DestroyDelayed(GameObject& obj, double delaySeconds);
    void DestroyDelayed(Component& component, double delaySeconds);
    void DestroyImmediate(GameObject& obj);
    void DestroyImmediate(Component& component);
    // Every root of the active scene (not the kept set), with hooks, at once. Used by scene loads.
    void DestroyAllNotKept();
    // Every object, with hooks, at once (quit and shutdown).
    void DestroyAll();

    // ---- frame phases (the Engine calls these) ----
    void RunStartPhase();
    void RunUpdatePhase();
    void RunLateUpdatePhase();
    void RunOverlayPhase(ui::Overlay& overlay);
    // Due delayed destroys are marked, then every mark takes effect.
    void RunCleanupPhase();
    // Frees the memory of objects destroyed so far (end of frame).
    void ReleaseDestroyed();

    // ---- calls into game code ----
    // Runs fn, logging an escaping exception with the component's object, class and what ("Update").
    // Returns false when it threw. While it runs, the component's object counts as running code, so
    // DestroyImmediate on it (or an ancestor) falls back to Destroy.
    bool Invoke(Component* component, std::string_view what, const std::function<void()>& fn);
    // Marks obj as running code for its lifetime (routine steps use it too).
    class CallScope {
    public:
        CallScope(World& world, const GameObject* obj) : world_(world) { world_.running_.push_back(obj); }
        ~CallScope() { world_.running_.pop_back(); }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        World& world_;
    };
    // "Update of VxThing on 'Player'".
    static std::string Describe(const Component* component, std::string_view what);

    // Internal: used by GameObject, Component and Transform.
    void OnComponentAttached(Component& c, bool runHooks);
    // Attaches without Awake or OnEnable (Instantiate runs them once everything is set).
    Component* AttachWithoutHooks(GameObject& obj, std::unique_ptr<Component> component);
    void RunAwakeAndEnable(const std::vector<Component*>& components);
    void RefreshActive(GameObject& obj);
    void RefreshEnabled(MonoBehaviour& mb);
    void AddRoot(GameObject& obj, bool kept);
    void RemoveRoot(GameObject& obj);
    std::vector<GameObject*>& RootListOf(const GameObject& root);
    bool IsRunningCodeIn(const GameObject& obj) const;
    std::uint64_t NextCreationIndex() { return nextCreationIndex_++; }
    // The order finds visit objects in changed (roots, parents, sibling order).
    void NoteOrderChange() {
        ++orderStamp_;
        detail::NoteSceneChange();
    }

private:
    // One per hook: behaviours in creation order; entries whose bit left hookMember_ are skipped and
    // dropped at the next compaction.
    enum HookListId { kStartList, kUpdateList, kLateUpdateList, kOverlayList, kHookListCount };
    struct HookList {
        std::vector<MonoBehaviour*> items;  // creation order
        std::vector<MonoBehaviour*> added;  // joined since the last merge, any order
        std::size_t stale = 0;              // entries of items that left
        std::uint64_t version = 0;          // changes when items moves
    };
    struct LiveList {
        const TypeInfo* type = nullptr;
        std::uint32_t bit = 0;
        std::vector<Component*> items;  // members and entries that left
        bool needsCompact = false;      // an entry left
        bool needsSort = false;         // an entry came
        std::uint64_t sortedStamp = 0;  // orderStamp_ at the last sort
    };

    struct DestroyEntry {
        Ref<GameObject> object;
        Ref<Component> component;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void MarkObject(GameObject& obj);
    void MarkComponent(Component& c);
    void ProcessDestroyQueue();
    void DestroyObjectNow(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void FreeObject(GameObject& obj);
    void FreeComponent(Component& c);
    void CallHook(MonoBehaviour& mb, void (MonoBehaviour::*hook)(), std::string_view name);
    // Hook lists.
    void RefreshHookLists(MonoBehaviour& mb);
    void MergeAdded(HookList& list, std::uint8_t bit);
    void CompactHookList(HookList& list, std::uint8_t bit);
    template <class Call>
    void RunHookList(HookListId id, std::string_view what, Call&& call);
    // Live lists.
    void RefreshLive(Component& c);
    // The list kept for type, made (and filled) on first use; none past 32 kinds, when liveFallback_
    // holds the answer of a walk.
    LiveList* LiveListOf(const TypeInfo& type);
    void PrepareLive(LiveList& list);
    void CompactLive(LiveList& list);
    // Before memory of destroyed components goes: no list may still name them.
    void PurgeLists();

    Scheduler* scheduler_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> sceneRoots_;
    std::vector<GameObject*> keptRoots_;
    HookList hookLists_[kHookListCount];
    std::vector<std::unique_ptr<LiveList>> liveLists_;  // at most 32, one bit each
    std::vector<const TypeInfo*> liveTypes_;            // liveLists_[i]->type, searched by LiveOf
    std::vector<Component*> liveFallback_;
    std::uint64_t orderStamp_ = 1;
    std::vector<DestroyEntry> destroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<const GameObject*> running_;  // objects whose code is on the stack
    std::uint64_t nextCreationIndex_ = 1;
    int hookLoops_ = 0;  // RunHookList calls on the stack
    bool processingDestroys_ = false;
};

}  // namespace engine
