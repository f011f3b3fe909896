#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/hot_path.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

// ---- slots --------------------------------------------------------------------------------------

namespace {
struct Slot {
    Object* ptr = nullptr;
    std::uint32_t generation = 0;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // index 0 is never used
    std::vector<std::uint32_t> free;
};
// Never destroyed: objects with static storage may outlive any ordering of destructors.
SlotTable& Slots() {
    static SlotTable* table = new SlotTable;
    return *table;
}
}  // namespace

namespace detail {
ENGINE_HOT_PATH Object* ResolveSlot(std::uint32_t index, std::uint32_t generation) {
    auto& slots = Slots().slots;
    if (index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.ptr : nullptr;
}
void ThrowMissing(const char* what) {
    throw MissingObject(what);
}
std::uint32_t SlotIndexOf(const Object& o) {
    return o.slotLive_ ? o.slotIndex_ : 0;
}
std::uint32_t SlotGenerationOf(const Object& o) {
    return o.slotLive_ ? o.slotGeneration_ : 0;
}
GameObject* ParentObject(const GameObject& go) {
    Transform* p = go.transform().parent();
    return p ? &p->gameObject() : nullptr;
}
}  // namespace detail

Object::Object() {
    SlotTable& t = Slots();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    Slot& s = t.slots[index];
    if (++s.generation == 0) s.generation = 1;
    s.ptr = this;
    slotIndex_ = index;
    slotGeneration_ = s.generation;
    slotLive_ = true;
}

Object::~Object() {
    ReleaseSlot();
}

void Object::ReleaseSlot() {
    if (!slotLive_) return;
    SlotTable& t = Slots();
    Slot& s = t.slots[slotIndex_];
    s.ptr = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(slotIndex_);
    slotLive_ = false;
}

std::uint64_t Object::GetInstanceID() const {
    return (std::uint64_t{slotGeneration_} << 32) | slotIndex_;
}

void Object::Destroy(GameObject* obj) {
    engine::Destroy(obj);
}
void Object::Destroy(Component* component) {
    engine::Destroy(component);
}
void Object::Destroy(GameObject* obj, float delaySeconds) {
    engine::Destroy(obj, delaySeconds);
}
void Object::Destroy(Component* component, float delaySeconds) {
    engine::Destroy(component, delaySeconds);
}
void Object::DestroyImmediate(GameObject* obj) {
    engine::DestroyImmediate(obj);
}
void Object::DestroyImmediate(Component* component) {
    engine::DestroyImmediate(component);
}

// ---- GameObject -----------------------------------------------------------------------------------

namespace {
World& RequireWorld() {
    World* w = World::Current();
    if (!w) throw std::logic_error("no engine is running: objects need an Engine");
    return *w;
}
}  // namespace

GameObject::GameObject(World& world, std::string name, std::uint64_t creationIndex)
    : world_(&world), name_(std::move(name)), creationIndex_(creationIndex) {}

GameObject::~GameObject() {
    // Components go first, newest last-in-first-out is not needed: none of them runs code here.
    components_.clear();
}

Ref<GameObject> GameObject::Create(std::string name) {
    return RequireWorld().CreateObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* w = World::Current();
    return w ? w->Find(nameOrPath) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    return w ? w->FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    World* w = World::Current();
    return w ? w->FindAllWithTag(tag) : std::vector<GameObject*>{};
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("SetLayer: layer " + std::to_string(layer) + " of '" + name_ +
                     "' is outside 0..31; ignored");
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    detail::NoteSceneChange();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActive(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->creationIndex_ = world_->NextCreationIndex();
    if (pendingDestroy_) c->pendingDestroy_ = true;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(*c, true);
    return c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type == Transform::StaticType()) return transform_;
    if (!type.factory) {
        Log::Warning("AddComponent: class '" + type.name + "' cannot be created");
        return nullptr;
    }
    return Attach(type.factory());
}

Component* GameObject::GetComponent(std::string_view className) const {
    const TypeInfo* t = Registry::Lookup(className);
    if (!t) {
        if (className == "Transform") return transform_;
        return nullptr;
    }
    return GetComponent(*t);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::SetKeepAcrossLoads(bool keep) {
    GameObject& root = transform().root().gameObject();
    if (root.keep_ == keep) return;
    world_->RemoveRoot(root);
    world_->AddRoot(root, keep);
    world_->NoteOrderChange();
}

bool GameObject::keepAcrossLoads() const {
    return transform().root().gameObject().keep_;
}

void GameObject::SendMessage(std::string_view message) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        auto op = FindOp<void()>(*c, message);
        if (!op) continue;
        world_->Invoke(c, message, [&op] { op(); });
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children()) child->gameObject().CollectSubtree(out, includeInactive);
}

// ---- Component ----------------------------------------------------------------------------------

Component::Component() = default;
Component::~Component() = default;

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = *new TypeInfo([] {  // never destroyed, like every component type
        TypeInfo t;
        t.name = "Component";
        t.pointerType = typeid(Component*);
        return t;
    }());
    return info;
}

bool Component::IsPendingDestroy() const {
    return pendingDestroy_ || (gameObject_ && gameObject_->IsPendingDestroy());
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return out;
}

// ---- Behaviour ----------------------------------------------------------------------------------

namespace {
// Behaviour's "enabled" attribute; set before Awake, so it never runs hooks there.
class EnabledField final : public FieldInfo {
public:
    EnabledField() : FieldInfo("enabled", false) {}
    bool Set(Component* target, const TemplateField& value, const FieldContext&,
             std::string& why) const override {
        if (!detail::CheckFieldShape(*this, value, why)) return false;
        bool v = true;
        if (!detail::ParseBoolText(value.value, v)) {
            why = "value " + detail::Quote(value.value) + ": expected true or false";
            return false;
        }
        if (target) static_cast<Behaviour*>(target)->SetEnabled(v);
        return true;
    }
    void Copy(Component& dst, const Component& src, const CloneMap&) const override {
        static_cast<Behaviour&>(dst).SetEnabled(static_cast<const Behaviour&>(src).enabled());
    }
};
}  // namespace

const TypeInfo& Behaviour::StaticType() {
    static const TypeInfo& info = *new TypeInfo([] {  // never destroyed, like every component type
        TypeInfo t;
        t.name = "Behaviour";
        t.base = &Component::StaticType();
        t.pointerType = typeid(Behaviour*);
        t.ownFields.push_back(std::make_unique<EnabledField>());
        return t;
    }());
    return info;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    detail::NoteSceneChange();
    if (auto* mb = dynamic_cast<MonoBehaviour*>(this); mb && attached())
        gameObject().world().RefreshEnabled(*mb);
}

ENGINE_HOT_PATH bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && attached() && gameObject().activeInHierarchy();
}

// ---- MonoBehaviour ------------------------------------------------------------------------------

MonoBehaviour::MonoBehaviour() = default;
MonoBehaviour::~MonoBehaviour() = default;

const TypeInfo& MonoBehaviour::StaticType() {
    static const TypeInfo& info = *new TypeInfo([] {  // never destroyed, like every component type
        TypeInfo t;
        t.name = "MonoBehaviour";
        t.base = &Behaviour::StaticType();
        t.pointerType = typeid(MonoBehaviour*);
        return t;
    }());
    return info;
}

namespace {
Scheduler* SchedulerOf(const MonoBehaviour& mb) {
    if (!mb.attached()) return nullptr;
    return mb.gameObject().world().scheduler();
}
}  // namespace

RoutineHandle MonoBehaviour::StartRoutine(Routine routine, std::string name) {
    Scheduler* s = SchedulerOf(*this);
    if (!s) {
        Log::Warning("StartRoutine: no scheduler for this behaviour; refused");
        return {};
    }
    return s->Start(*this, std::move(routine), std::move(name));
}

RoutineHandle MonoBehaviour::StartRoutineByName(std::string_view name) {
    auto op = FindOp<Routine()>(*this, name);
    if (!op) {
        Log::Warning("StartRoutineByName: " + TypeName() + " has no routine named '" + std::string(name) +
                     "'");
        return {};
    }
    Routine r;
    if (!gameObject().world().Invoke(this, name, [&] { r = op(); })) return {};
    return StartRoutine(std::move(r), std::string(name));
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) {
    if (Scheduler* s = SchedulerOf(*this)) s->Stop(handle);
}

void MonoBehaviour::StopRoutines(std::string_view name) {
    if (Scheduler* s = SchedulerOf(*this)) s->StopNamed(*this, name);
}

void MonoBehaviour::StopAllRoutines() {
    if (Scheduler* s = SchedulerOf(*this)) s->StopAllOf(*this);
}

// ---- destruction --------------------------------------------------------------------------------

void Destroy(GameObject* obj) {
    if (obj && obj->alive()) obj->world().Destroy(*obj);
}

void Destroy(Component* component) {
    if (component && component->alive() && component->attached())
        component->gameObject().world().Destroy(*component);
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || !obj->alive()) return;
    if (delaySeconds <= 0)
        obj->world().Destroy(*obj);
    else
        obj->world().DestroyDelayed(*obj, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
    if (!component || !component->alive() || !component->attached()) return;
    if (delaySeconds <= 0)
        component->gameObject().world().Destroy(*component);
    else
        component->gameObject().world().DestroyDelayed(*component, delaySeconds);
}

void DestroyImmediate(GameObject* obj) {
    if (obj && obj->alive()) obj->world().DestroyImmediate(*obj);
}

void DestroyImmediate(Component* component) {
    if (component && component->alive() && component->attached())
        component->gameObject().world().DestroyImmediate(*component);
}

}  // namespace engine
