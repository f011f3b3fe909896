#pragma once
// The list of server messages the game ignores by design (host_unhandled.def) as a table.
#include <array>
#include <cstddef>

#include "app/handling/host_unhandled.def"
#include "net/client/host_handler.h"
#include "net/client/host_net.h"

#define VX_HOST_UNHANDLED_ENTRY_(name) VxHostMsgId::name,
inline constexpr VxHostMsgId kVxHostUnhandled[] = {VX_HOST_UNHANDLED_MSGS(VX_HOST_UNHANDLED_ENTRY_)};
#undef VX_HOST_UNHANDLED_ENTRY_

// The client's coverage: an id is handled when the host connection handles it as the session's own
// message or the game's handler (VxHostHandlers) overrides its operation.
template <class GameHandler>
constexpr std::array<VxHostMsgCoverage, VxHostHandler::kOperationCount> VxClientHostCoverageOf() {
    std::array<VxHostMsgCoverage, VxHostHandler::kOperationCount> table = VxHostCoverageOf<GameHandler>();
    std::size_t i = 0;
#define VX_HOST_SESSION_ROW_(name) table[i++].handled |= VX_HOST_IS_SESSION_MSG(name) == 1;
    VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_SESSION_ROW_)
#undef VX_HOST_SESSION_ROW_
    return table;
}
