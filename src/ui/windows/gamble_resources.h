#pragma once
// Every resource the shop tab, the draw windows, the gained items window and the draw effects name
// (templates, sound effects, background tracks), in one list that a content test loads.
#include <array>

#include <string_view>

struct VxDrawResource {
    enum class Kind { TEMPLATE, SOUND_FX, BGM };
    Kind kind;
    std::string_view name;  // a resource path; a sound by its name under "sound/fx/" or "sound/bgm/"
};

extern const std::array<VxDrawResource, 20> VX_DRAW_RESOURCES;
