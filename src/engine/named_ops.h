#pragma once
// Named operations: member functions found by name at run time (state handlers "READY_ENTER",
// window-manager operations, messages, routines started by name). Nothing else in the engine turns
// text into calls.
//
//   class VxStageMode : public VxGameMode {
//       ENGINE_NAMED_OPS(VxStageMode, VxGameMode, void(), (READY_ENTER)(READY_UPDATE), (PLAY_ENTER))
//       void READY_ENTER(); ...
//   };
//   if (auto op = engine::FindOp(mode, "READY_ENTER")) op();
//   auto co = engine::FindOp<engine::Routine()>(obj, "Co_Open");
//
// A class's table holds its base's entries (the nearest ancestor with a table), its own entries
// winning over a base entry of the same name and signature. FindOp searches the table of the
// object's dynamic class and gives an empty NamedOp when the name is absent.
//
// The class must derive from engine::NamedOpsHost (every engine Object does). One ENGINE_NAMED_OPS
// per class; a class with operations of several signatures writes
//   ENGINE_NAMED_OPS_BEGIN(Class, Base)
//       ENGINE_NAMED_OPS_GROUP(void(), (A)(B))
//       ENGINE_NAMED_OPS_GROUP(engine::Routine(), (Co_X))
//   ENGINE_NAMED_OPS_END()
// Listed members are non-const member functions of exactly the signature (overloads are picked
// by it). The macros leave the class body in private access.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/pp.h"

namespace engine {

class NamedOpTable;

class NamedOpsHost {
public:
    virtual ~NamedOpsHost() = default;
    // The table of the dynamic class; nullptr when no class in the chain declared one.
    virtual const NamedOpTable* EngineNamedOpTable() const { return nullptr; }
};

class NamedOpTable {
public:
    template <class Class, class R, class... A>
    void Add(std::string name, R (Class::*fn)(A...)) {
        std::function<R(NamedOpsHost&, A...)> call = [fn](NamedOpsHost& host, A... args) -> R {
            return (static_cast<Class&>(host).*fn)(std::forward<A>(args)...);
        };
        Put(std::move(name), typeid(R(A...)), std::any(std::move(call)));
    }

    // The entry's caller (taking the host first), or nullptr.
    template <class Sig>
    const auto* Find(std::string_view name) const;

    bool Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Every name, sorted.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::type_index signature;
        std::any call;
    };
    void Put(std::string name, std::type_index sig, std::any call) {
        auto& list = entries_[std::move(name)];
        for (auto& e : list)
            if (e.signature == sig) {
                e.call = std::move(call);
                return;
            }
        list.push_back(Entry{sig, std::move(call)});
    }

    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

namespace detail {
template <class Sig>
struct HostCall;
template <class R, class... A>
struct HostCall<R(A...)> {
    using type = std::function<R(NamedOpsHost&, A...)>;
};
}  // namespace detail

template <class Sig>
const auto* NamedOpTable::Find(std::string_view name) const {
    using Call = typename detail::HostCall<Sig>::type;
    auto it = entries_.find(name);
    if (it == entries_.end()) return static_cast<const Call*>(nullptr);
    for (auto& e : it->second)
        if (e.signature == std::type_index(typeid(Sig))) return std::any_cast<Call>(&e.call);
    return static_cast<const Call*>(nullptr);
}

inline std::vector<std::string> NamedOpTable::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : entries_) out.push_back(k);
    return out;
}

// A found operation bound to its object; empty when not found. The object must outlive it.
template <class Sig>
class NamedOp;
template <class R, class... A>
class NamedOp<R(A...)> {
public:
    NamedOp() = default;
    NamedOp(NamedOpsHost* host, const std::function<R(NamedOpsHost&, A...)>* call)
        : host_(host), call_(call) {}

    explicit operator bool() const { return call_ != nullptr; }
    // Calling an empty NamedOp does nothing (and gives R{}).
    R operator()(A... args) const {
        if (!call_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return (*call_)(*host_, std::forward<A>(args)...);
    }

private:
    NamedOpsHost* host_ = nullptr;
    const std::function<R(NamedOpsHost&, A...)>* call_ = nullptr;
};

template <class Sig = void(), class T>
NamedOp<Sig> FindOp(T& obj, std::string_view name) {
    static_assert(std::is_base_of_v<NamedOpsHost, std::remove_const_t<T>>,
                  "FindOp needs a class derived from engine::NamedOpsHost");
    auto& host = const_cast<NamedOpsHost&>(static_cast<const NamedOpsHost&>(obj));
    const NamedOpTable* table = host.EngineNamedOpTable();
    if (!table) return {};
    auto* call = table->template Find<Sig>(name);
    if (!call) return {};
    return NamedOp<Sig>(&host, call);
}
template <class Sig = void(), class T>
NamedOp<Sig> FindOp(T* obj, std::string_view name) {
    if (!obj) return {};
    return FindOp<Sig>(*obj, name);
}

namespace detail {
template <class Base>
NamedOpTable BaseNamedOps() {
    if constexpr (requires { Base::EngineStaticNamedOps(); })
        return Base::EngineStaticNamedOps();
    else
        return NamedOpTable{};
}
template <class Sig>
struct MemberOf;
template <class R, class... A>
struct MemberOf<R(A...)> {
    template <class C>
    using type = R (C::*)(A...);
};
}  // namespace detail

}  // namespace engine

#define ENGINE_NAMED_OPS_BEGIN(Class, Base)                                   \
public:                                                                       \
    const ::engine::NamedOpTable* EngineNamedOpTable() const override {       \
        return &EngineStaticNamedOps();                                       \
    }                                                                         \
    static const ::engine::NamedOpTable& EngineStaticNamedOps() {             \
        using EngineOpsSelf_ = Class;                                         \
        /* never destroyed: messages may be sent during static destruction */ \
        static const ::engine::NamedOpTable& table_ = *new ::engine::NamedOpTable([] {                 \
            ::engine::NamedOpTable t_ = ::engine::detail::BaseNamedOps<Base>();
#define ENGINE_NAMED_OPS_ITEM_(Sig, item) ENGINE_NAMED_OPS_ITEM_I_(Sig, ENGINE_PP_UNPAREN item)
#define ENGINE_NAMED_OPS_ITEM_I_(Sig, name) ENGINE_NAMED_OPS_ITEM_II_(Sig, name)
#define ENGINE_NAMED_OPS_ITEM_II_(Sig, name)                                                     \
    t_.Add(ENGINE_PP_STR(name),                                                                  \
           static_cast<typename ::engine::detail::MemberOf<Sig>::template type<EngineOpsSelf_>>( \
               &EngineOpsSelf_::name));

#define ENGINE_NAMED_OPS_GROUP(Sig, ...) ENGINE_PP_ITEMS_EACH(ENGINE_NAMED_OPS_ITEM_, Sig, __VA_ARGS__)

#define ENGINE_NAMED_OPS_END() \
    return t_;                 \
    }                          \
    ());                       \
    return table_;             \
    }                          \
                               \
private:

#define ENGINE_NAMED_OPS(Class, Base, Sig, ...) \
    ENGINE_NAMED_OPS_BEGIN(Class, Base)         \
    ENGINE_NAMED_OPS_GROUP(Sig, __VA_ARGS__)    \
    ENGINE_NAMED_OPS_END()
