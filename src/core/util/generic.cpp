/*
 * Searches a transform tree depth first by name, and turns the decoder's empty result for bad
 * Base64 into an exception.
 */
#include "core/util/generic.h"

#include <stdexcept>

#include "engine/crypto/base64.h"

engine::Transform* FindDescendant(engine::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    if (engine::Transform* direct = transform->Find(name)) return direct;
    for (engine::Transform* child : transform->children())
        if (engine::Transform* found = FindDescendant(child, name)) return found;
    return nullptr;
}

std::vector<std::uint8_t> VxStringExtensions::FromBase64(std::string_view text) {
    auto bytes = engine::crypto::Base64Decode(text, engine::crypto::Base64Space::Refuse);
    if (!bytes) throw std::invalid_argument("FromBase64: the text is not valid Base64");
    // The move matters: returning *bytes plainly would copy the vector out of the optional.
    return std::move(*bytes);
}
