/*
 * Answers questions about host message ids from one constant table built out of the id
 * description. Find searches it by number, Get turns a miss into a neutral entry, and the public
 * queries read single fields of what these return. The search relies on ascending order, which is
 * checked at compile time.
 */
#include "wire/messages/msg_ids.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace {

struct IdEntry {
    VxHostMsgId id;
    VxHostMsgDirection direction;
    VxHostMsgId pair;
    std::string_view name;
};

#define VX_HOST_MSG_ID_ENTRY_(c, name, value, dir, pair) \
    IdEntry{VxHostMsgId::name, VxHostMsgDirection::dir, VxHostMsgId::pair, #name},

// In value order, as the description lists them (checked once below).
constexpr IdEntry kEntries[] = {VX_HOST_MSG_IDS(VX_HOST_MSG_ID_ENTRY_, ~)};

#undef VX_HOST_MSG_ID_ENTRY_

// Equal neighbours fail too, so a duplicate value stops the build.
constexpr bool SortedByValue() {
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (static_cast<std::int32_t>(kEntries[i - 1].id) >= static_cast<std::int32_t>(kEntries[i].id))
            return false;
    return true;
}
static_assert(SortedByValue(), "msg_ids.def must list ids in ascending value order");

const IdEntry* Find(std::int32_t value) {
    auto it = std::lower_bound(
        std::begin(kEntries), std::end(kEntries), value,
        [](const IdEntry& e, std::int32_t v) { return static_cast<std::int32_t>(e.id) < v; });
    // The search stops at the first id not below the value, so a number in a gap lands on the next
    // larger id and must be rejected here.
    if (it == std::end(kEntries) || static_cast<std::int32_t>(it->id) != value) return nullptr;
    return it;
}

// An unlisted id reads as a MARKER with an empty name, so callers need no null check.
const IdEntry& Get(VxHostMsgId id) {
    static const IdEntry none{id, VxHostMsgDirection::MARKER, VxHostMsgId::HS_C_START, {}};
    const IdEntry* e = Find(static_cast<std::int32_t>(id));
    return e ? *e : none;
}

}  // namespace

// Both bounds are exclusive, and a number inside them may still be unlisted.
bool VxHostMsgIds::IsInRange(std::int32_t value) {
    return value > static_cast<std::int32_t>(VxHostMsgId::HS_C_START) &&
           value < static_cast<std::int32_t>(VxHostMsgId::HS_C_END);
}

std::optional<VxHostMsgId> VxHostMsgIds::FromValue(std::int32_t value) {
    const IdEntry* e = Find(value);
    if (!e) return std::nullopt;
    return e->id;
}

// Stricter than FromValue: markers are listed but refused here.
std::optional<VxHostMsgId> VxHostMsgIds::FromWire(std::uint16_t value) {
    const IdEntry* e = Find(value);
    if (!e || e->direction == VxHostMsgDirection::MARKER) return std::nullopt;
    return e->id;
}

VxHostMsgDirection VxHostMsgIds::Direction(VxHostMsgId id) {
    return Get(id).direction;
}

VxHostMsgId VxHostMsgIds::Pair(VxHostMsgId id) {
    return Get(id).pair;
}

// The link is read from the request's side; an unlisted id fails the direction tests because it
// counts as MARKER.
bool VxHostMsgIds::Answers(VxHostMsgId answer, VxHostMsgId request) {
    return Direction(answer) == VxHostMsgDirection::ANSWER &&
           Direction(request) == VxHostMsgDirection::REQUEST && Pair(request) == answer;
}

std::string_view VxHostMsgIds::Name(VxHostMsgId id) {
    return Get(id).name;
}

const std::vector<VxHostMsgId>& VxHostMsgIds::Messages() {
    // Filled on the first call and then reused, in ascending id order.
    static const std::vector<VxHostMsgId> ids = [] {
        std::vector<VxHostMsgId> out;
        for (const IdEntry& e : kEntries)
            if (e.direction != VxHostMsgDirection::MARKER) out.push_back(e.id);
        return out;
    }();
    return ids;
}

std::ostream& operator<<(std::ostream& out, VxHostMsgId id) {
    const std::string_view name = VxHostMsgIds::Name(id);
    if (name.empty()) return out << "VxHostMsgId(" << static_cast<std::int32_t>(id) << ")";
    return out << name;
}
