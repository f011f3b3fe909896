#pragma once
// VxHostHandler: one operation On<MSG_ID> per message the host server sends (every HS2C_ id of
// msg_ids.def, in id order), each taking that message's body. The three messages
// without a body (HS2C_KEEP_ALIVE, HS2C_TASK_ERROR, HS2C_TASK_PROCESSING) take nothing.
//
// The list is expanded from the id table, so a new server message gets its operation (and its
// dispatcher case, host_dispatcher.cpp) without a second list to keep in step. Every operation does
// nothing here; the host connection (VxHostNet) handles the session's own messages and the game's
// handler (VxHostHandlers) the others, and every id neither handles is on the game's list of
// unhandled ids (app/handling/host_unhandled.def). The coverage check below (run by
// host_coverage.cpp) fails the build on an id that is neither.
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "engine/pp.h"
#include "wire/messages/bodies.h"

// 1 for the ids whose operation takes no body.
#define VX_HOST_NO_BODY_HS2C_KEEP_ALIVE ~, 1
#define VX_HOST_NO_BODY_HS2C_TASK_ERROR ~, 1
#define VX_HOST_NO_BODY_HS2C_TASK_PROCESSING ~, 1
#define VX_HOST_SECOND_(a, b, ...) b
#define VX_HOST_PROBE_(...) VX_HOST_SECOND_(__VA_ARGS__, 0, ~)
#define VX_HOST_HAS_NO_BODY(name) VX_HOST_PROBE_(VX_HOST_NO_BODY_##name)

// VX_HOST_FOR_EACH_SERVER_MSG(X) runs X(name) for every server-to-client id, in id order.
#define VX_HOST_SERVER_MSG_MARKER_(X, name)
#define VX_HOST_SERVER_MSG_REQUEST_(X, name)
#define VX_HOST_SERVER_MSG_ANSWER_(X, name) X(name)
#define VX_HOST_SERVER_MSG_PUSH_(X, name) X(name)
#define VX_HOST_SERVER_MSG_(X, name, value, dir, pair) VX_HOST_SERVER_MSG_##dir##_(X, name)
#define VX_HOST_FOR_EACH_SERVER_MSG(X) VX_HOST_MSG_IDS(VX_HOST_SERVER_MSG_, X)

// The declaration of one operation: with its body, or without one.
#define VX_HOST_HANDLER_DECL_0_(name)                 \
    virtual void On##name(const VxPkt_##name& body) { \
        (void)body;                                   \
    }
#define VX_HOST_HANDLER_DECL_1_(name) \
    virtual void On##name() {}
#define VX_HOST_HANDLER_DECL_(name) \
    ENGINE_PP_CAT(VX_HOST_HANDLER_DECL_, ENGINE_PP_CAT(VX_HOST_HAS_NO_BODY(name), _))(name)

class VxHostHandler {
public:
#define VX_HOST_COUNT_ONE_(name) +1
    static constexpr int kOperationCount = 0 VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_COUNT_ONE_);
#undef VX_HOST_COUNT_ONE_

    virtual ~VxHostHandler() = default;

    VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_HANDLER_DECL_)
};

// VxCallHostHandler(handler, body) calls the operation of the body's id (bodied ids only).
#define VX_HOST_CALL_0_(name)                                                         \
    inline void VxCallHostHandler(VxHostHandler& handler, const VxPkt_##name& body) { \
        handler.On##name(body);                                                       \
    }
#define VX_HOST_CALL_1_(name)
#define VX_HOST_CALL_(name) ENGINE_PP_CAT(VX_HOST_CALL_, ENGINE_PP_CAT(VX_HOST_HAS_NO_BODY(name), _))(name)
VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_CALL_)
#undef VX_HOST_CALL_
#undef VX_HOST_CALL_0_
#undef VX_HOST_CALL_1_

// ---- coverage: every server id is handled or listed as ignored by design ------------------------

// One server id as a handler class has it.
struct VxHostMsgCoverage {
    VxHostMsgId id;
    bool handled;  // the class (or a base below VxHostHandler) overrides On<id>
};

enum class VxHostCoverageFault : std::uint8_t {
    NONE,
    NO_OPERATION,        // neither handled nor listed: the message would be dropped unnoticed
    HANDLED_AND_LISTED,  // handled, yet still listed as unhandled
    LISTED_TWICE,
    NOT_A_SERVER_ID,  // listed, but not an id the host sends
};

// The fault of one id against a handler's coverage table and an unhandled list.
constexpr VxHostCoverageFault VxHostCoverageFaultOf(std::span<const VxHostMsgCoverage> coverage,
                                                    std::span<const VxHostMsgId> unhandled, VxHostMsgId id) {
    int listed = 0;
    for (VxHostMsgId e : unhandled) listed += e == id ? 1 : 0;
    for (const VxHostMsgCoverage& c : coverage) {
        if (c.id != id) continue;
        if (listed > 1) return VxHostCoverageFault::LISTED_TWICE;
        if (c.handled && listed == 1) return VxHostCoverageFault::HANDLED_AND_LISTED;
        if (!c.handled && listed == 0) return VxHostCoverageFault::NO_OPERATION;
        return VxHostCoverageFault::NONE;
    }
    return listed > 0 ? VxHostCoverageFault::NOT_A_SERVER_ID : VxHostCoverageFault::NONE;
}

struct VxHostCoverageReport {
    VxHostCoverageFault fault = VxHostCoverageFault::NONE;
    VxHostMsgId id = VxHostMsgId::HS_C_START;
};

// The first fault: the ids of the coverage table in order, then the listed ids.
constexpr VxHostCoverageReport VxCheckHostCoverage(std::span<const VxHostMsgCoverage> coverage,
                                                   std::span<const VxHostMsgId> unhandled) {
    for (const VxHostMsgCoverage& c : coverage)
        if (auto fault = VxHostCoverageFaultOf(coverage, unhandled, c.id); fault != VxHostCoverageFault::NONE)
            return {fault, c.id};
    for (VxHostMsgId e : unhandled)
        if (auto fault = VxHostCoverageFaultOf(coverage, unhandled, e); fault != VxHostCoverageFault::NONE)
            return {fault, e};
    return {};
}

// The coverage table of a handler class: &Handler::On<id> names the class that declares the
// operation, which is VxHostHandler itself unless Handler or a base of it overrides it.
template <class Handler>
constexpr std::array<VxHostMsgCoverage, VxHostHandler::kOperationCount> VxHostCoverageOf() {
    static_assert(std::is_base_of_v<VxHostHandler, Handler>);
#define VX_HOST_COVERAGE_ROW_(name)      \
    VxHostMsgCoverage{VxHostMsgId::name, \
                      !std::is_same_v<decltype(&Handler::On##name), decltype(&VxHostHandler::On##name)>},
    return {{VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_COVERAGE_ROW_)}};
#undef VX_HOST_COVERAGE_ROW_
}
