#pragma once
// The host server's side of a guarded-bridge run for the tests, on VxTestPeer, in front of the dungeon
// script (which answers the knock, enter, ready and leave of every kind): it follows the bridge's run
// from its enter to its leave and checks each step against it. A ready that names another run than the
// one entered is logged (and still answered). A leave that names another run, a leave without an
// entered run, or a leave whose result is neither victory nor defeat is logged and refused (the leave
// answer's result 1); a good leave closes the run and goes on to the dungeon script, which answers it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

class VxBridgePeerLog {
public:
    // The leaves the peer accepted, in order.
    std::vector<VxDungeonResultInfo> Leaves() const;
    // Why each refused request was refused.
    std::vector<std::string> Refusals() const;
    // The run entered and not yet left; 0 for none.
    std::uint64_t OpenRun() const;

private:
    friend VxTestPeer::Script VxBridgeScript(std::shared_ptr<VxBridgePeerLog>, VxTestPeer::Script);
    mutable std::mutex m_mutex;
    std::uint64_t m_openRun = 0;
    std::vector<VxDungeonResultInfo> m_leaves;
    std::vector<std::string> m_refusals;
};

VxTestPeer::Script VxBridgeScript(std::shared_ptr<VxBridgePeerLog> log, VxTestPeer::Script next);
