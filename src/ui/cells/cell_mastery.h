#pragma once
// VxCellMastery: a small mastery cell: its picture ("texture/mastery/{index}") and level. No window of
// the client creates it yet.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxCellMastery : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellMastery, engine::MonoBehaviour)

public:
    static constexpr std::string_view ICON_FORMAT = "texture/mastery/{0}";

    bool Init() { return true; }
    void SetMasteryIndex(int index);
    void SetLevel(int level);
};
