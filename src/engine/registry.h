#pragma once
// The component registry: class names to types, and each type's serialised fields.
//
//   class VxThing : public engine::MonoBehaviour {
//       ENGINE_COMPONENT(VxThing, engine::MonoBehaviour)
//       ENGINE_FIELDS(VxThing, (m_target)(m_speed), (m_goStars))
//   public: ...
//   private:
//       engine::Ref<engine::ui::Label> m_target;
//       float m_speed = 1;
//       std::vector<engine::Ref<engine::GameObject>> m_goStars;
//   };
//
// ENGINE_COMPONENT gives StaticType() and the virtual Type() (a TypeInfo: name, base, factory,
// fields); Type().IsA walks the bases, `Type() == StaticType()` tests the exact class and Type().name
// is the unqualified class name. ENGINE_FIELDS lists the fields templates set and Instantiate
// copies; a type's field list is its base's followed by its own. Both macros go inside the class body
// and leave it in private access.
//
// Field kinds and their template text:
//   bool "true"/"false"; integers (decimal, range-checked); float, double; std::string (as is);
//   Vector2/3/4 "x y [z [w]]"; Quaternion "x y z w" or Euler degrees "x y z"; Color "#RRGGBB[AA]" or
//   "r g b [a]"; Rect "x y w h"; ENGINE_ENUM enumerations (member name, or a decimal number);
//   Ref<GameObject> or Ref<Component type> "@id" (an object or component element of the same template;
//   an object id for a component type picks that object's first component of the type; empty or
//   "none" for none); std::shared_ptr<Asset type> "res:path" (empty or "none" for none); and
//   std::vector of any of these, written as a <list> of items.
// Numbers may be separated by spaces or commas. Ref fields work with forward-declared targets; asset
// types must be complete where ENGINE_FIELDS is compiled.
//
// Decision: registration is explicit. Each library has a list feeding Register<Lib>Components(Registry&),
// called by the executable and the harness; static libraries would drop self-registering objects.
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/asset.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/pp.h"
#include "engine/ref.h"

namespace engine {

class Object;
class Component;
class GameObject;
struct TemplateField;
class FieldInfo;

// ---- type information -------------------------------------------------------------------------

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    // Creates an unattached instance; null for abstract classes and those without a public default
    // constructor.
    std::unique_ptr<Component> (*factory)() = nullptr;
    // typeid(Class*): lets Ref fields check targets without the complete class.
    std::type_index pointerType = typeid(void*);
    std::vector<std::unique_ptr<FieldInfo>> ownFields;

    TypeInfo() = default;
    TypeInfo(TypeInfo&&) noexcept = default;
    TypeInfo& operator=(TypeInfo&&) noexcept = default;
    ~TypeInfo();

    bool IsA(const TypeInfo& other) const;
    // This type or a base has typeid(T*) == pointerType.
    bool IsA(std::type_index pointerType) const;
    bool creatable() const { return factory != nullptr; }
    // Own fields first, then the bases'; nullptr when absent.
    const FieldInfo* FindField(std::string_view fieldName) const;
    // Base fields first.
    std::vector<const FieldInfo*> Fields() const;

    friend bool operator==(const TypeInfo& a, const TypeInfo& b) { return &a == &b; }
};

// ---- field values -----------------------------------------------------------------------------

// What a field parser needs from the template being checked or instantiated.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Check only: parse, resolve nothing, load nothing.
    virtual bool checkOnly() const = 0;
    // Check mode: whether id names an element that can fill a Ref to the type whose typeid(T*) is
    // given; sets why when not.
    virtual bool CheckRef(std::string_view id, std::type_index pointerType, std::string& why) const = 0;
    // Instantiate mode: the created object or component for id, or nullptr.
    virtual Object* Resolve(std::string_view id) const = 0;
};

// Source-to-clone map used when a live tree is cloned: references into the source tree are remapped.
class CloneMap {
public:
    void Add(const Object& source, Object& clone) { map_[&source] = &clone; }
    // The clone of source, or nullptr when source is outside the cloned tree.
    Object* Find(const Object* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

namespace detail {
// Non-template helpers (registry.cpp).
bool ParseFloats(std::string_view text, float* out, int minCount, int maxCount, int& count);
bool ParseBoolText(std::string_view text, bool& out);
bool ParseDoubleText(std::string_view text, double& out);
bool ParseColorText(std::string_view text, Color& out);
bool IsNoneText(std::string_view text);
// The target of "@id" for a Ref to pointerType; nullptr (with why set) when none fits.
Object* ResolveRefTarget(Object* element, std::type_index pointerType, std::string& why);
std::shared_ptr<Asset> LoadFieldAsset(std::string_view path);
std::string Quote(std::string_view text);

template <class T>
Ref<T> MakeRefUnchecked(const Object* o);
}  // namespace detail

template <class T>
struct RefAccess {
    // Builds a Ref to o without a cast: o must be a T (checked by the caller through TypeInfo).
    static Ref<T> FromObject(const Object* o) {
        Ref<T> r;
        if (o) {
            r.index_ = detail::SlotIndexOf(*o);
            r.generation_ = detail::SlotGenerationOf(*o);
        }
        return r;
    }
    // The live target as an Object, without needing the complete T.
    static Object* Target(const Ref<T>& r) {
        return r.generation_ ? detail::ResolveSlot(r.index_, r.generation_) : nullptr;
    }
};

namespace detail {
template <class T>
Ref<T> MakeRefUnchecked(const Object* o) {
    return RefAccess<T>::FromObject(o);
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<Ref<T>, A>> : std::true_type {};

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size()) return false;
    out = v;
    return true;
}
}  // namespace detail

// The text parser of one field kind. Returns false with why set on a bad value.
template <class T>
bool ParseFieldValue(std::string_view text, T& out, const FieldContext& ctx, std::string& why) {
    if constexpr (std::is_same_v<T, bool>) {
        if (detail::ParseBoolText(text, out)) return true;
        why = "expected true or false";
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (detail::ParseInteger(text, out)) return true;
        why = "expected an integer in range";
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (detail::ParseDoubleText(text, d) &&
            (std::is_same_v<T, double> ||
             (d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))) {
            out = static_cast<T>(d);
            return true;
        }
        why = "expected a number";
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Vector4>) {
        constexpr int n = std::is_same_v<T, Vector2> ? 2 : std::is_same_v<T, Vector3> ? 3 : 4;
        float f[4] = {0, 0, 0, 0};
        int count = 0;
        if (!detail::ParseFloats(text, f, n, n, count)) {
            why = "expected " + std::to_string(n) + " numbers";
            return false;
        }
        if constexpr (n == 2)
            out = Vector2(f[0], f[1]);
        else if constexpr (n == 3)
            out = Vector3(f[0], f[1], f[2]);
        else
            out = Vector4(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        float f[4] = {0, 0, 0, 0};
        int count = 0;
        if (!detail::ParseFloats(text, f, 3, 4, count)) {
            why = "expected Euler angles \"x y z\" or \"x y z w\"";
            return false;
        }
        out = count == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        if (detail::ParseColorText(text, out)) return true;
        why = "expected #RRGGBB[AA] or \"r g b [a]\"";
        return false;
    } else if constexpr (std::is_same_v<T, Rect>) {
        float f[4] = {0, 0, 0, 0};
        int count = 0;
        if (!detail::ParseFloats(text, f, 4, 4, count)) {
            why = "expected \"x y width height\"";
            return false;
        }
        out = Rect(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (NamedEnum<T>) {
        if (TryParse(text, out)) return true;
        std::underlying_type_t<T> n{};
        if (detail::ParseInteger(text, n)) {
            out = static_cast<T>(n);
            return true;
        }
        why = "unknown member name";
        return false;
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename T::element_type;
        if (detail::IsNoneText(text)) {
            out = T{};
            return true;
        }
        if (text.size() < 2 || text.front() != '@') {
            why = "expected @id";
            return false;
        }
        std::string_view id = text.substr(1);
        if (ctx.checkOnly()) return ctx.CheckRef(id, typeid(Target*), why);
        Object* element = ctx.Resolve(id);
        if (!element) {
            why = "no element with id " + detail::Quote(id);
            return false;
        }
        Object* target = detail::ResolveRefTarget(element, typeid(Target*), why);
        if (!target) return false;
        out = detail::MakeRefUnchecked<Target>(target);
        return true;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using A = typename T::element_type;
        static_assert(std::is_base_of_v<Asset, A>, "asset fields hold std::shared_ptr to an Asset type");
        if (detail::IsNoneText(text)) {
            out = nullptr;
            return true;
        }
        if (text.size() < 5 || text.substr(0, 4) != "res:") {
            why = "expected res:path";
            return false;
        }
        if (ctx.checkOnly()) return true;
        auto asset = detail::LoadFieldAsset(text.substr(4));
        if (!asset) {
            why = "no asset at " + detail::Quote(text.substr(4));
            return false;
        }
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) {
            why = "the asset at " + detail::Quote(text.substr(4)) + " has another type";
            return false;
        }
        out = std::move(typed);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be a serialised field");
        return false;
    }
}

// Copies a field for cloning; Refs into the cloned tree are remapped.
template <class T>
void CopyFieldValue(T& dst, const T& src, const CloneMap& map) {
    if constexpr (detail::IsRef<T>::value) {
        const Object* o = RefAccess<typename T::element_type>::Target(src);
        Object* mapped = o ? map.Find(o) : nullptr;
        dst = mapped ? detail::MakeRefUnchecked<typename T::element_type>(mapped) : src;
    } else if constexpr (detail::IsRefVector<T>::value) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) CopyFieldValue(dst[i], src[i], map);
    } else {
        dst = src;
    }
}

// ---- fields -----------------------------------------------------------------------------------

class FieldInfo {
public:
    FieldInfo(std::string name, bool isList) : name_(std::move(name)), isList_(isList) {}
    virtual ~FieldInfo() = default;

    const std::string& name() const { return name_; }
    bool isList() const { return isList_; }

    // Parses the template value into target's member; with target null (check mode) into a scratch
    // value. On failure returns false and sets why (without the line).
    virtual bool Set(Component* target, const TemplateField& value, const FieldContext& ctx,
                     std::string& why) const = 0;
    virtual void Copy(Component& dst, const Component& src, const CloneMap& map) const = 0;

private:
    std::string name_;
    bool isList_;
};

namespace detail {
// Shared by every MemberField: list/scalar shape checks, then the per-value parse.
bool CheckFieldShape(const FieldInfo& field, const TemplateField& value, std::string& why);
const std::string& FieldScalarText(const TemplateField& value);
const std::vector<std::string>& FieldItems(const TemplateField& value);

template <class C, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M C::*member)
        : FieldInfo(std::move(name), IsVector<M>::value), member_(member) {}

    bool Set(Component* target, const TemplateField& value, const FieldContext& ctx,
             std::string& why) const override {
        if (!CheckFieldShape(*this, value, why)) return false;
        M parsed{};
        if constexpr (IsVector<M>::value && !std::is_same_v<M, std::string>) {
            using E = typename M::value_type;
            for (const std::string& item : FieldItems(value)) {
                E v{};
                if (!ParseFieldValue(item, v, ctx, why)) {
                    why = "item " + Quote(item) + ": " + why;
                    return false;
                }
                parsed.push_back(std::move(v));
            }
        } else {
            if (!ParseFieldValue(FieldScalarText(value), parsed, ctx, why)) {
                why = "value " + Quote(FieldScalarText(value)) + ": " + why;
                return false;
            }
        }
        if (target) static_cast<C&>(*target).*member_ = std::move(parsed);
        return true;
    }
    void Copy(Component& dst, const Component& src, const CloneMap& map) const override {
        CopyFieldValue(static_cast<C&>(dst).*member_, static_cast<const C&>(src).*member_, map);
    }

private:
    M C::*member_;
};
}  // namespace detail

// Collects a class's own fields (ENGINE_FIELDS), or custom FieldInfo objects.
class FieldListBuilder {
public:
    explicit FieldListBuilder(std::vector<std::unique_ptr<FieldInfo>>& out) : out_(out) {}
    template <class C, class M>
    void Add(const char* name, M C::*member) {
        out_.push_back(std::make_unique<detail::MemberField<C, M>>(name, member));
    }
    void Add(std::unique_ptr<FieldInfo> field) { out_.push_back(std::move(field)); }

private:
    std::vector<std::unique_ptr<FieldInfo>>& out_;
};

namespace detail {
// Creates an unattached component of class C (engine/object.h).
template <class T>
std::unique_ptr<T> NewComponent();

template <class C>
TypeInfo MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeInfo t;
    t.name = name;
    t.base = base;
    t.pointerType = typeid(C*);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        t.factory = []() -> std::unique_ptr<Component> { return NewComponent<C>(); };
    if constexpr (requires { typename C::EngineFieldsOwner_; }) {
        if constexpr (std::is_same_v<typename C::EngineFieldsOwner_, C>) {
            FieldListBuilder builder(t.ownFields);
            C::EngineDescribeFields(builder);
        }
    }
    return t;
}
}  // namespace detail

// ---- the registry -----------------------------------------------------------------------------

class Registry {
public:
    // The process's registry (the lists are fixed at build time; registering twice is harmless).
    static Registry& Default();

    template <class T>
    void Register() {
        Add(T::StaticType());
    }
    // A second type under a taken name is refused and logged as an error.
    void Add(const TypeInfo& type);
    const TypeInfo* Find(std::string_view className) const;
    std::vector<std::string> Names() const;

    // Adds a component of the named class to obj, as AddComponent does (Awake, OnEnable).
    // nullptr when the class is unknown or cannot be created.
    static Component* Create(std::string_view className, GameObject& obj);
    // The type for a name in the default registry, or nullptr.
    static const TypeInfo* Lookup(std::string_view className) { return Default().Find(className); }

private:
    std::unordered_map<std::string, const TypeInfo*> types_;
};

// The core's own components (Transform is built in and never created by name).
void RegisterCoreComponents(Registry& registry);

}  // namespace engine

#define ENGINE_COMPONENT(Class, Base)                                                                    \
public:                                                                                                  \
    static const ::engine::TypeInfo& StaticType() {                                                      \
        static_assert(std::is_base_of_v<Base, Class>, #Class " must derive from " #Base);                \
        /* never destroyed: objects may be torn down during static destruction */                        \
        static const ::engine::TypeInfo& info_ =                                                         \
            *new ::engine::TypeInfo(::engine::detail::MakeTypeInfo<Class>(#Class, &Base::StaticType())); \
        return info_;                                                                                    \
    }                                                                                                    \
    const ::engine::TypeInfo& Type() const override {                                                    \
        return StaticType();                                                                             \
    }                                                                                                    \
                                                                                                         \
private:

#define ENGINE_FIELDS_ITEM_(Class, item) ENGINE_FIELDS_ITEM_I_(Class, ENGINE_PP_UNPAREN item)
#define ENGINE_FIELDS_ITEM_I_(Class, m) ENGINE_FIELDS_ITEM_II_(Class, m)
#define ENGINE_FIELDS_ITEM_II_(Class, m) builder_.Add(ENGINE_PP_STR(m), &Class::m);

#define ENGINE_FIELDS(Class, ...)                                            \
public:                                                                      \
    using EngineFieldsOwner_ = Class;                                        \
    static void EngineDescribeFields(::engine::FieldListBuilder& builder_) { \
        ENGINE_PP_ITEMS_EACH(ENGINE_FIELDS_ITEM_, Class, __VA_ARGS__)        \
    }                                                                        \
                                                                             \
private:
