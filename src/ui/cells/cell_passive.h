#pragma once
// VxCellPassive: a small passive cell: the passive's picture ("texture/skill/p_{index}"), its name and
// level. No window of the client creates it yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"

class VxCellPassive : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPassive, engine::MonoBehaviour)

public:
    static constexpr std::string_view ICON_FORMAT = "texture/skill/p_{0}";

    // True: every control is looked up by name when written.
    bool Init() { return true; }
    void SetPassiveName(int index, const std::string& name);
    void SetLevel(std::int64_t level);
};

// Sets the texture of the object's child (none: nothing) to the picture at that path.
void VxSetChildTexture(engine::GameObject* root, std::string_view child, const std::string& path);
