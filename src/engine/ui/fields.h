// Serialised fields the plain ENGINE_FIELDS form cannot describe: a member of a member struct
// (anchor points) and a property with a getter and a setter (values that clamp or notify).
//
//   class Slider : public Widget {
//       ENGINE_COMPONENT(Slider, Widget)
//       ENGINE_UI_FIELDS(Slider)   // declares EngineDescribeFields, defined in the .cpp:
//   };
//   void Slider::EngineDescribeFields(FieldListBuilder& b) {
//       b.Add("thumb", &Slider::thumb);
//       AddProperty(b, "value", &Slider::value, &Slider::SetValue);
//   }
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/registry.h"
#include "engine/template.h"

namespace engine::ui {

namespace detail {

// Parses a template field into a fresh value of type M (scalars only).
template <class M>
bool ParseScalarField(const FieldInfo& field, const TemplateField& value, const FieldContext& ctx, M& out,
                      std::string& why) {
    if (!engine::detail::CheckFieldShape(field, value, why)) return false;
    const std::string& text = engine::detail::FieldScalarText(value);
    if (!ParseFieldValue(text, out, ctx, why)) {
        why = "value " + engine::detail::Quote(text) + ": " + why;
        return false;
    }
    return true;
}

template <class C, class S, class M>
class NestedField final : public FieldInfo {
public:
    NestedField(std::string name, S C::*outer, M S::*inner)
        : FieldInfo(std::move(name), false), outer_(outer), inner_(inner) {}

    bool Set(Component* target, const TemplateField& value, const FieldContext& ctx,
             std::string& why) const override {
        M parsed{};
        if (!ParseScalarField(*this, value, ctx, parsed, why)) return false;
        if (target) (static_cast<C&>(*target).*outer_).*inner_ = std::move(parsed);
        return true;
    }
    void Copy(Component& dst, const Component& src, const CloneMap& map) const override {
        CopyFieldValue((static_cast<C&>(dst).*outer_).*inner_, (static_cast<const C&>(src).*outer_).*inner_,
                       map);
    }

private:
    S C::*outer_;
    M S::*inner_;
};

template <class C, class M>
class PropertyField final : public FieldInfo {
public:
    using Getter = M (C::*)() const;
    using Setter = void (C::*)(M);
    PropertyField(std::string name, Getter get, Setter set)
        : FieldInfo(std::move(name), false), get_(get), set_(set) {}

    bool Set(Component* target, const TemplateField& value, const FieldContext& ctx,
             std::string& why) const override {
        M parsed{};
        if (!ParseScalarField(*this, value, ctx, parsed, why)) return false;
        if (target) (static_cast<C&>(*target).*set_)(std::move(parsed));
        return true;
    }
    void Copy(Component& dst, const Component& src, const CloneMap& map) const override {
        M v{};
        CopyFieldValue(v, (static_cast<const C&>(src).*get_)(), map);
        (static_cast<C&>(dst).*set_)(std::move(v));
    }

private:
    Getter get_;
    Setter set_;
};

}  // namespace detail

template <class C, class S, class M>
void AddNested(FieldListBuilder& b, const char* name, S C::*outer, M S::*inner) {
    b.Add(std::make_unique<detail::NestedField<C, S, M>>(name, outer, inner));
}

template <class C, class M>
void AddProperty(FieldListBuilder& b, const char* name, M (C::*get)() const, void (C::*set)(M)) {
    b.Add(std::make_unique<detail::PropertyField<C, M>>(name, get, set));
}

}  // namespace engine::ui

// Declares the field list of a UI class; the definition lists its own fields (base fields come
// from the base class automatically).
#define ENGINE_UI_FIELDS(Class)                                      \
public:                                                              \
    using EngineFieldsOwner_ = Class;                                \
    static void EngineDescribeFields(::engine::FieldListBuilder& b); \
                                                                     \
private:
