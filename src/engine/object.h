#pragma once
// Objects and components: GameObject, Component, Behaviour, MonoBehaviour and Destroy.
//
// The World owns every object and component; game code holds Ref<T> handles (engine/ref.h) or raw
// pointers, which stay valid until the end of the frame in which the target's destruction takes
// effect. Main thread only.
//
// Hooks (MonoBehaviour):
//   Awake      once, inside the creating call (AddComponent, Registry::Create; Instantiate and scene
//              loads once every field is set); on inactive objects too, never deferred
//   OnEnable   after Awake when enabled and active in hierarchy, then on each change of that state
//   OnDisable  on each change away from it (SetEnabled, SetActive of the object or an ancestor,
//              re-parenting), and before OnDestroy
//   Start      once, in the first Start phase in which it is enabled and active, before its first Update
//   Update, LateUpdate, OnOverlay   enabled behaviours on active objects, in creation order
//   OnDestroy  when destruction takes effect, for every component that woke
// SetActive walks the affected subtree in pre-order (components in order) and calls the hooks at
// once. A behaviour's routines stop when it is disabled or becomes inactive in hierarchy; enabling it
// again does not restart them.
//
// Destroy marks at once and takes effect at the end of the frame (see engine/world.h).
//
// Decision: Start, Update, LateUpdate and OnOverlay are called only on behaviours whose class (or a
// base between it and MonoBehaviour) overrides them; the creating templates (AddComponent<T>, the
// registry's factories) record which ones. A behaviour made any other way gets all of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/named_ops.h"
#include "engine/ref.h"
#include "engine/registry.h"
#include "engine/routine.h"

namespace engine {

namespace ui {
class Overlay;
}

namespace detail {
// Bumped by every change that can move what a point on the screen hits: objects created or destroyed,
// components attached or removed, (de)activation, enabling, layers, the hierarchy, and local
// positions, rotations and scales of transforms that decide hits (engine/transform.h). Main thread
// only.
inline std::uint64_t g_sceneChanges = 1;
// The last change stamp given to a transform (engine/transform.h); main thread only.
inline std::uint64_t g_transformChanges = 1;
inline void NoteSceneChange() {
    ++g_sceneChanges;
}

// The frame hooks a behaviour's class overrides.
enum FrameHook : std::uint8_t {
    kHookStart = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookOverlay = 8,
    kAllFrameHooks = 15,
};
}  // namespace detail

class Component;
class GameObject;
class MonoBehaviour;
class Template;
class Transform;
class World;

// Base of GameObject and Component: the slot a Ref names.
class Object : public NamedOpsHost {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process (the Ref Id of this object).
    std::uint64_t GetInstanceID() const;
    // False once its destruction has taken effect (handles read none from then on).
    bool alive() const { return slotLive_; }

    // Convenience forms of the free functions below, so component code can call them unqualified.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    static void Destroy(GameObject* obj, float delaySeconds);
    static void Destroy(Component* component, float delaySeconds);
    static void DestroyImmediate(GameObject* obj);
    static void DestroyImmediate(Component* component);
    static void Destroy(GameObject& obj) { Destroy(&obj); }
    static void Destroy(Component& component) { Destroy(&component); }
    template <class T>
    static void Destroy(const Ref<T>& r) {
        Destroy(r.get());
    }
    template <class T>
    static void Destroy(const Ref<T>& r, float delaySeconds) {
        Destroy(r.get(), delaySeconds);
    }
    template <class T>
    static void DestroyImmediate(const Ref<T>& r) {
        DestroyImmediate(r.get());
    }
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

private:
    friend class World;
    friend std::uint32_t detail::SlotIndexOf(const Object&);
    friend std::uint32_t detail::SlotGenerationOf(const Object&);
    void ReleaseSlot();

    std::uint32_t slotIndex_ = 0;
    std::uint32_t slotGeneration_ = 0;
    bool slotLive_ = false;
};

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Empty, active, layer 0, tag "Untagged", a root of the active scene.
    static Ref<GameObject> Create(std::string name = "GameObject");
    // Active in hierarchy and not pending destruction; "a/b" starts at a root named "a".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // This object only (the recursive form is a game helper).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // Creates, attaches, runs Awake and (when it applies) OnEnable. A second Transform is refused
    // (the existing one is returned).
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_;
        } else {
            return static_cast<T*>(Attach(detail::NewComponent<T>()));
        }
    }
    // By type information (nullptr when the type cannot be created).
    Component* AddComponent(const TypeInfo& type);

    // In component order; T matches subclasses; disabled ones included.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Pre-order over the subtree, self first; without includeInactive, objects inactive in hierarchy
    // are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then ancestors.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInParent() const;
    // By registered type (class name): the first component that IsA it.
    Component* GetComponent(std::string_view className) const;
    Component* GetComponent(const TypeInfo& type) const;

    std::size_t componentCount() const { return components_.size(); }
    // In order; the Transform is first.
    Component* GetComponentAt(std::size_t i) const {
        return i < components_.size() ? components_[i].get() : nullptr;
    }

    // Its root survives scene loads (the root's flag; set on a child, it applies to the root).
    void SetKeepAcrossLoads(bool keep);
    bool keepAcrossLoads() const;
    // Marked for destruction, not yet destroyed.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // Calls the named message (signature void()) on every component whose class table has it, in
    // component order. Unknown names do nothing.
    void SendMessage(std::string_view message);

    // Creation order across the world (larger is newer).
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Pre-order subtree (self first); skips objects inactive in hierarchy unless includeInactive.
    void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name, std::uint64_t creationIndex);
    Component* Attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool keep_ = false;     // meaningful on roots
    bool inRoots_ = false;  // in the world's scene or kept root list
    bool destroyHooksDone_ = false;
    std::uint64_t creationIndex_;
    std::size_t worldIndex_ = 0;  // position in the world's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }
    bool IsA(const TypeInfo& type) const { return Type().IsA(type); }
    template <class T>
    bool IsA() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    // Throw MissingObject on a component not attached to an object. Inline: behaviours reach their
    // transform every frame, and this is a test and a load or two.
    GameObject& gameObject() const {
        if (!gameObject_) [[unlikely]]
            detail::ThrowMissing("component is not attached to an object");
        return *gameObject_;
    }
    Transform& transform() const {
        if (!transform_) [[unlikely]]
            detail::ThrowMissing("component is not attached to an object");
        return *transform_;
    }
    bool attached() const { return gameObject_ != nullptr; }

    const std::string& name() const { return gameObject().name(); }
    const std::string& tag() const { return gameObject().tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

    template <class T>
    T* GetComponent() const {
        return gameObject().GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return gameObject().GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject().GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject().GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return gameObject().GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return gameObject().GetComponentsInParent<T>();
    }
    void SendMessage(std::string_view message) const { gameObject().SendMessage(message); }

    Ref<Component> Self() const { return Ref<Component>(const_cast<Component*>(this)); }
    // This component, or its object, is marked for destruction.
    bool IsPendingDestroy() const;
    // Creation order across the world (larger is newer).
    std::uint64_t creationIndex() const { return creationIndex_; }
    // "VxThing" (the registered name when the class declares one, else the C++ class name).
    std::string TypeName() const;

protected:
    // True for a component whose object's place decides what a point on the screen hits (colliders,
    // event cameras): its transform and their ancestors then note their moves as scene changes.
    virtual bool DecidesHits() const { return false; }

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept here so a behaviour reaches it in one load
    bool pendingDestroy_ = false;
    bool destroyHooksDone_ = false;
    std::uint64_t creationIndex_ = 0;
    std::uint32_t liveListed_ = 0;   // the World's live lists holding an entry for it (one bit each)
    std::uint32_t liveMember_ = 0;   // the lists it belongs to now
    std::uint32_t ownedFrames_ = 0;  // routine frames whose body is this component's (the Scheduler's)
};

class Behaviour : public Component {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& Type() const override { return StaticType(); }

    bool enabled() const { return enabled_; }
    // Calls OnEnable / OnDisable at once when the effective state changes.
    void SetEnabled(bool enabled);
    // Enabled and its object active in hierarchy.
    bool isActiveAndEnabled() const;

private:
    friend class World;
    bool enabled_ = true;
};

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour();
    ~MonoBehaviour() override;

    static const TypeInfo& StaticType();
    const TypeInfo& Type() const override { return StaticType(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnOverlay(ui::Overlay& overlay) { (void)overlay; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Routines (engine/routine.h): the first step runs inside the call; this behaviour is the host.
    // Refused (nothing runs, a warning, an empty handle) when not active and enabled, pending
    // destruction, or after Application::Quit.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // The named operation of signature Routine() (ENGINE_NAMED_OPS), started under that name; an
    // unknown name warns and gives an empty handle.
    RoutineHandle StartRoutineByName(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    bool awake() const { return woke_; }
    bool started() const { return started_; }

private:
    friend class World;
    friend class Scheduler;
    template <class T>
    friend std::unique_ptr<T> detail::NewComponent();
    bool woke_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    std::uint8_t frameHooks_ = detail::kAllFrameHooks;
    std::uint8_t hookListed_ = 0;  // the World's hook lists holding an entry for it (one bit each)
    std::uint8_t hookMember_ = 0;  // the hook lists it belongs to now
    // The Scheduler's list of the running routines it hosts, in start order.
    detail::RoutineTask* hostedFirst_ = nullptr;
    detail::RoutineTask* hostedLast_ = nullptr;
    bool routinesMayRun_ = false;  // alive, active and enabled, not marked (kept by the World)
};

namespace detail {
// Whether T (or a class between it and MonoBehaviour) overrides the hook: the hook's member pointer
// names another class, or a redeclaration there hides it from view.
#define ENGINE_OVERRIDES_(T, hook, ...)                              \
    [] {                                                             \
        if constexpr (requires { &T::hook; })                        \
            return !std::is_same_v<decltype(&T::hook), __VA_ARGS__>; \
        else                                                         \
            return true;                                             \
    }()

template <class T>
constexpr std::uint8_t FrameHooksOf() {
    std::uint8_t hooks = 0;
    if (ENGINE_OVERRIDES_(T, Start, void(MonoBehaviour::*)())) hooks |= kHookStart;
    if (ENGINE_OVERRIDES_(T, Update, void(MonoBehaviour::*)())) hooks |= kHookUpdate;
    if (ENGINE_OVERRIDES_(T, LateUpdate, void(MonoBehaviour::*)())) hooks |= kHookLateUpdate;
    if (ENGINE_OVERRIDES_(T, OnOverlay, void(MonoBehaviour::*)(ui::Overlay&))) hooks |= kHookOverlay;
    return hooks;
}
#undef ENGINE_OVERRIDES_

template <class T>
std::unique_ptr<T> NewComponent() {
    auto made = std::make_unique<T>();
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) made->frameHooks_ = FrameHooksOf<T>();
    return made;
}
}  // namespace detail

// ---- destruction --------------------------------------------------------------------------------
// None, dead or already marked: no-op. Destroying a Transform is refused (destroy its object).

void Destroy(GameObject* obj);
void Destroy(Component* component);
inline void Destroy(GameObject& obj) {
    Destroy(&obj);
}
inline void Destroy(Component& component) {
    Destroy(&component);
}
// Marks after delay scaled seconds (delay <= 0: now).
void Destroy(GameObject* obj, float delaySeconds);
void Destroy(Component* component, float delaySeconds);
// At once, hooks included; from inside the object's own hook or routine it falls back to Destroy with
// a warning.
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* component);
template <class T>
void Destroy(const Ref<T>& r) {
    Destroy(r.get());
}
template <class T>
void Destroy(const Ref<T>& r, float delaySeconds) {
    Destroy(r.get(), delaySeconds);
}
template <class T>
void DestroyImmediate(const Ref<T>& r) {
    DestroyImmediate(r.get());
}

// ---- finds --------------------------------------------------------------------------------------

namespace detail {
// Visits findable objects (active in hierarchy, not pending destruction), depth first over the roots
// of the active scene and then the kept set; stops when fn returns true.
void VisitFindable(bool (*fn)(GameObject&, void*), void* ctx);
}  // namespace detail

// The first component of type T on a findable object, components in order; nullptr when none.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    detail::VisitFindable(
        [](GameObject& go, void* ctx) -> bool {
            for (std::size_t i = 0; i < go.componentCount(); ++i) {
                Component* c = go.GetComponentAt(i);
                if (c->IsPendingDestroy()) continue;
                if (T* t = dynamic_cast<T*>(c)) {
                    *static_cast<T**>(ctx) = t;
                    return true;
                }
            }
            return false;
        },
        &found);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    detail::VisitFindable(
        [](GameObject& go, void* ctx) -> bool {
            for (std::size_t i = 0; i < go.componentCount(); ++i) {
                Component* c = go.GetComponentAt(i);
                if (c->IsPendingDestroy()) continue;
                if (T* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
            }
            return false;
        },
        &out);
    return out;
}

template <class T>
T* Object::FindObjectOfType() {
    return engine::FindObjectOfType<T>();
}
template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    return engine::FindObjectsOfType<T>();
}

// ---- GameObject templates -----------------------------------------------------------------------

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> objs;
    CollectSubtree(objs, includeInactive);
    for (GameObject* o : objs)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> objs;
    CollectSubtree(objs, includeInactive);
    std::vector<T*> out;
    for (GameObject* o : objs)
        for (auto& c : o->components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

namespace detail {
GameObject* ParentObject(const GameObject& go);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = detail::ParentObject(*o))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent() const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = detail::ParentObject(*o))
        for (auto& c : o->components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

}  // namespace engine
