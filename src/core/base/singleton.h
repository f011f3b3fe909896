#pragma once
// The four singleton bases. Each instantiation owns one static slot of its own; there is no shared
// registry and no instance field in any base.
//
//   class VxSceneManager : public VxMonoSingletonGeneratable<VxSceneManager> { ... };
//   VxSceneManager::Instance()->Tick();
//
// Component bases hold a non-owning engine::Ref: once the engine destroys the component the slot
// compares as empty, so the next Instance finds or creates again. The bases never clear the slot.
// The plain base owns its object for the rest of the run.
//
// Decisions:
// - Component bases return T* (nullptr for "no object"); VxLazySingleton returns T&, as it always
//   has an instance.
// - A created object is named after the class: the registered name when T declares ENGINE_COMPONENT,
//   else its C++ class name, without namespace qualifiers.
// - Without a running engine there is nothing to find or create in: Instance gives nullptr.
// Main thread only: two threads creating at once would make two objects.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/world.h"

namespace vx_singleton_detail {
// "ns::VxThing" -> "VxThing" (qualifiers outside template arguments removed).
std::string ShortTypeName(const std::string& qualified);
}  // namespace vx_singleton_detail

// Finds its instance among the loaded scenes, else creates an object named after the type and keeps
// it across scene loads. A found instance is not marked to survive loads by the base.
template <class T>
class VxMonoSingletonGeneratable : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (T* live = s_instance.get()) return live;
        s_instance = engine::FindObjectOfType<T>();
        if (T* found = s_instance.get()) return found;
        if (!engine::World::Current()) return nullptr;
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(OwnTypeName());
        T* created = go->AddComponent<T>();
        if (go->name().empty()) go->SetName(vx_singleton_detail::ShortTypeName(created->TypeName()));
        s_instance = created;
        if (engine::Application::isPlaying()) go->SetKeepAcrossLoads(true);
        return s_instance.get();
    }
    // True while the slot holds a live instance; never finds or creates.
    static bool Exists() { return static_cast<bool>(s_instance); }
    // The live instance, or null; never finds or creates.
    static T* IfExists() { return s_instance.get(); }

private:
    // The registered name when T declares its own ENGINE_COMPONENT; empty otherwise (the object is
    // renamed from the component's class name once it exists).
    static std::string OwnTypeName() {
        const engine::TypeInfo& type = T::StaticType();
        if (type.pointerType == typeid(T*)) return vx_singleton_detail::ShortTypeName(type.name);
        return {};
    }

    inline static engine::Ref<T> s_instance;
};

// Finds its instance among the loaded scenes; never creates one.
template <class T>
class VxMonoSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (T* live = s_instance.get()) return live;
        s_instance = engine::FindObjectOfType<T>();
        return s_instance.get();
    }
    static bool Exists() { return static_cast<bool>(s_instance); }

private:
    inline static engine::Ref<T> s_instance;
};

// Holds a static instance only; nothing in the client fills it.
template <class T>
class VxSingletonMono : public engine::MonoBehaviour {
public:
    static T* Instance() { return s_instance.get(); }

private:
    inline static engine::Ref<T> s_instance;
};

// A plain object created with its default constructor on first use and kept for the run.
template <class T>
class VxLazySingleton {
public:
    static T& Instance() {
        if (!s_instance) s_instance = std::make_unique<T>();
        return *s_instance;
    }
    // Never creates.
    static bool Exists() { return s_instance != nullptr; }

private:
    inline static std::unique_ptr<T> s_instance;
};
