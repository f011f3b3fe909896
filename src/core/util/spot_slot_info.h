#pragma once
// One spawn spot of a map: the agent spot reads a map's spot file and keeps one record per spot in its
// lists (start and goal spots also in its gate list, enemy spots in its monster list).
#include "engine/enum_names.h"
#include "engine/math.h"

#define VX_SPOT_KINDS(X) X(NONE, 0) X(START, 1) X(GOAL, 2) X(ENEMY, 3) X(MAX, 4)
ENGINE_ENUM(VxSpotKind, int, VX_SPOT_KINDS)

class VxSpotSlotInfo {
public:
    void Set(int id, VxSpotKind kind, engine::Vector3 position) {
        m_id = id;
        m_kind = kind;
        m_position = position;
    }

    int m_id = -1;
    VxSpotKind m_kind = VxSpotKind::NONE;
    engine::Vector3 m_position{};
};
