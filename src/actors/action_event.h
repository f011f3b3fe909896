#pragma once
// VxActionEvent: base of every event kind of an action script, and VxActionAttrs, the typed attribute
// reader each kind reads its element with. An event is read once, stays with its pooled action and
// fires at most once per play of its section.
//
// Decisions:
// - A malformed element throws VxActionFileError from VxActionAttrs; the action's loader catches it,
//   logs one error naming the file, the element and its line, and keeps nothing of the file.
// - Numbers must be finite: NaN or an infinity as a time would leave its action running for ever.
// - Enumerations take a member name (case-sensitive) or a number that names a member; any other
//   number is malformed, as an unknown name is.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/xml/xml.h"

class VxAction;
class VxUnitActor;

struct VxActionResource {
    int m_idx = 0;
    std::string m_path;
};

class VxActionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The attributes of one element, each read by type with its default or as required.
class VxActionAttrs {
public:
    // FRAME_TIME: one frame of an action file in seconds (single precision, 0.033333335).
    static constexpr float FRAME_TIME = 1.0f / 30.0f;

    explicit VxActionAttrs(const engine::xml::Node& node) : m_node(node) {}

    float Float(std::string_view name) const { return Need(name, TryFloat(name)); }
    float Float(std::string_view name, float def) const { return TryFloat(name).value_or(def); }
    // A value in frames, as seconds.
    float Frames(std::string_view name) const { return Float(name) * FRAME_TIME; }
    float Frames(std::string_view name, float def) const { return Float(name, def) * FRAME_TIME; }
    int Int(std::string_view name) const { return Need(name, TryInt(name)); }
    int Int(std::string_view name, int def) const { return TryInt(name).value_or(def); }
    bool Bool(std::string_view name) const { return Need(name, TryBool(name)); }
    bool Bool(std::string_view name, bool def) const { return TryBool(name).value_or(def); }
    std::string Text(std::string_view name) const { return Need(name, TryText(name)); }
    std::string Text(std::string_view name, std::string_view def) const {
        return TryText(name).value_or(std::string(def));
    }
    engine::Vector3 Vec(std::string_view x, std::string_view y, std::string_view z) const {
        return {Float(x), Float(y), Float(z)};
    }
    engine::Vector3 Vec(std::string_view x, std::string_view y, std::string_view z, float def) const {
        return {Float(x, def), Float(y, def), Float(z, def)};
    }
    template <engine::NamedEnum E>
    E Enum(std::string_view name) const {
        return Need(name, TryEnum<E>(name));
    }
    template <engine::NamedEnum E>
    E Enum(std::string_view name, E def) const {
        return TryEnum<E>(name).value_or(def);
    }
    bool Has(std::string_view name) const { return m_node.attribute(name).has_value(); }

    std::optional<float> TryFloat(std::string_view name) const;
    std::optional<int> TryInt(std::string_view name) const;
    std::optional<bool> TryBool(std::string_view name) const;
    std::optional<std::string> TryText(std::string_view name) const;
    template <engine::NamedEnum E>
    std::optional<E> TryEnum(std::string_view name) const {
        const auto text = m_node.attribute(name);
        if (!text) return std::nullopt;
        E v{};
        if (TryParse(*text, v)) return v;
        if (const auto number = ParseInt(*text)) {
            for (E member : engine::EnumValues<E>())
                if (static_cast<long long>(member) == *number) return member;
        }
        Bad(name, *text, "is not a member name or number");
    }

    // Throws: the attribute's value does not parse.
    [[noreturn]] static void Bad(std::string_view name, std::string_view value, std::string_view why);

private:
    template <class T>
    static T Need(std::string_view name, std::optional<T> v) {
        if (!v) Missing(name);
        return *v;
    }
    [[noreturn]] static void Missing(std::string_view name);
    static std::optional<long long> ParseInt(std::string_view text);

    engine::xml::Node m_node;
};

class VxActionEvent {
public:
    virtual ~VxActionEvent() = default;

    // Reads the element's attributes after "fps", in their listed order.
    virtual void Read(const VxActionAttrs& attrs) = 0;
    // The kind's effect on the unit that plays the action.
    virtual void Execute(VxUnitActor& unit) = 0;
    // Nothing reads it; every kind is valid.
    virtual bool IsValid() const { return true; }

    // The link time copy again, and every child's, recursively.
    void Reset();

    bool m_isFired = false;
    int m_id = 0;
    std::vector<std::unique_ptr<VxActionEvent>> m_children;
    float m_linkTime = 0;
    float m_linkTimeLeft = 0;
    VxAction* m_action = nullptr;
    float m_speed = 1;
    std::map<int, VxActionResource> m_resources;  // not filled by the reader
    std::string m_path;
    bool m_isDone = false;
    float m_time = 0;
};
