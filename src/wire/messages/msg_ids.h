#pragma once
// VxHostMsgId: every host message id (1 to 10516) with its direction and pair, from msg_ids.def.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "wire/messages/msg_ids.def"

#define VX_HOST_MSG_ID_NV_(X, name, value, dir, pair) X(name, value)
#define VX_HOST_MSG_ID_LIST_(X) VX_HOST_MSG_IDS(VX_HOST_MSG_ID_NV_, X)

// 32-bit values; an id travels as u16 on the wire.
ENGINE_ENUM(VxHostMsgId, std::int32_t, VX_HOST_MSG_ID_LIST_)

#define VX_HOST_MSG_DIRECTIONS(X) X(MARKER, 0) X(REQUEST) X(ANSWER) X(PUSH)
ENGINE_ENUM(VxHostMsgDirection, std::uint8_t, VX_HOST_MSG_DIRECTIONS)

// The highest value of a message (markers excluded), from the table.
constexpr std::int32_t VxHostLastMessageValue() {
    std::int32_t last = 0;
#define VX_HOST_MSG_ID_LAST_(c, name, value, dir, pair) \
    if (VxHostMsgDirection::dir != VxHostMsgDirection::MARKER && (value) > last) last = (value);
    VX_HOST_MSG_IDS(VX_HOST_MSG_ID_LAST_, ~)
#undef VX_HOST_MSG_ID_LAST_
    return last;
}

// Look-ups over the id table.
struct VxHostMsgIds {
    // The highest message id a frame may carry.
    static constexpr std::int32_t kLastMessage = VxHostLastMessageValue();

    // HS_C_START < value < HS_C_END: the range a received id must lie in.
    static bool IsInRange(std::int32_t value);
    // The id of that value when the table has one (markers included).
    static std::optional<VxHostMsgId> FromValue(std::int32_t value);
    // The id of a received u16 when it names a message (not a marker, not a gap of the table).
    static std::optional<VxHostMsgId> FromWire(std::uint16_t value);
    static VxHostMsgDirection Direction(VxHostMsgId id);
    // A request's answer, an answer's first request; HS_C_START when there is none.
    static VxHostMsgId Pair(VxHostMsgId id);
    // True when `answer` replies to `request` (an answer may reply to several requests).
    static bool Answers(VxHostMsgId answer, VxHostMsgId request);
    static std::string_view Name(VxHostMsgId id);
    // Every message id in value order, markers excluded.
    static const std::vector<VxHostMsgId>& Messages();
};

// The id's name (the number for a value the table does not have); gtest prints ids with it.
std::ostream& operator<<(std::ostream& out, VxHostMsgId id);
