// The compile-time coverage check of the host messages: every server-to-client id is the host
// connection's own (VxHostNet's session list), has its operation in VxHostHandlers, or is on the list
// of ids host_unhandled.def ignores by design, never both, each listed once. A broken rule stops the build
// with the id in the message.
#include "app/handling/host_handlers.h"
#include "app/handling/host_unhandled.h"
#include "net/client/host_net.h"

namespace {

constexpr auto kCoverage = VxClientHostCoverageOf<VxHostHandlers>();

constexpr VxHostCoverageFault FaultOf(VxHostMsgId id) {
    return VxHostCoverageFaultOf(kCoverage, kVxHostUnhandled, id);
}

}  // namespace

#define VX_HOST_ASSERT_COVERED_(name)                                                                  \
    static_assert(FaultOf(VxHostMsgId::name) != VxHostCoverageFault::NO_OPERATION,                     \
                  #name ": neither VxHostNet nor VxHostHandlers has an operation On" #name             \
                        " and the id is not on the list of ids host_unhandled.def ignores by design"); \
    static_assert(FaultOf(VxHostMsgId::name) != VxHostCoverageFault::HANDLED_AND_LISTED,               \
                  #name ": it is handled; take it off the list of host_unhandled.def");                \
    static_assert(FaultOf(VxHostMsgId::name) != VxHostCoverageFault::LISTED_TWICE,                     \
                  #name ": listed more than once in host_unhandled.def");
VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_ASSERT_COVERED_)
#undef VX_HOST_ASSERT_COVERED_

#define VX_HOST_ASSERT_LISTED_(name)                                                  \
    static_assert(FaultOf(VxHostMsgId::name) != VxHostCoverageFault::NOT_A_SERVER_ID, \
                  #name ": on the list of host_unhandled.def but the host never sends it");
VX_HOST_UNHANDLED_MSGS(VX_HOST_ASSERT_LISTED_)
#undef VX_HOST_ASSERT_LISTED_

// The per-id checks above are the whole check; this one keeps them in step with the function tests use.
static_assert(VxCheckHostCoverage(kCoverage, kVxHostUnhandled).fault == VxHostCoverageFault::NONE);
