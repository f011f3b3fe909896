#pragma once
// Generic utilities: copies of objects, Base64 decoding, a recursive search for a descendant by name.
//
// - Clone: the object's own Clone() when it has one, else a member-wise copy (the copy constructor):
//   shared_ptr members are shared with the source, not copied. Decision: the copy is of the static type
//   T; a class hierarchy that must keep the exact type gives itself a Clone().
// - DeepCopy: the object written with the engine's JSON serialisation (ENGINE_JSON_FIELDS records, or
//   any type with to_json/from_json) and read back into a new object, so nothing is shared with the
//   source. A failure while reading back throws engine::json::ReadError.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/transform.h"

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& obj) {
    if (!obj) return nullptr;
    if constexpr (requires {
                      { obj->Clone() } -> std::convertible_to<std::shared_ptr<T>>;
                  }) {
        return obj->Clone();
    } else {
        return std::make_shared<T>(*obj);
    }
}

template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& obj) {
    if (!obj) return nullptr;
    std::optional<T> copy = engine::json::FromValue<T>(engine::json::ToValue(*obj));
    if (!copy) throw engine::json::ReadError("DeepCopy: the copy could not be read back");
    return std::make_shared<T>(std::move(*copy));
}

// A direct child named name (Transform::Find), else each child's tree in order; the first hit wins.
engine::Transform* FindDescendant(engine::Transform* transform, std::string_view name);

class VxStringExtensions {
public:
    // Strict standard Base64 with padding: white space, like any other character outside the alphabet
    // and '=', is an error. Throws std::invalid_argument on malformed text.
    static std::vector<std::uint8_t> FromBase64(std::string_view text);
};
