#pragma once
// VxLocalPeers: the three servers of one account on 127.0.0.1, as the client meets them: the agent
// redirects to the front server (a development server), the front server lists the host as server 1,
// and the host plays the log-in and the stage runs (VxDungeonScript over VxHostScript). The account's
// first held hunter carries the sword unless the options give items or presets of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dungeon_peer.h"
#include "login_peers.h"
#include "test_peer.h"

class VxLocalPeers {
public:
    static constexpr std::int32_t kServerId = 1;
    // Wraps each server's script ("agent", "front", "host"), e.g. to print what comes in.
    using Wrap = std::function<VxTestPeer::Script(const std::string& server, VxTestPeer::Script script)>;

    VxLocalPeers(VxHostScriptOptions host, VxDungeonScriptOptions dungeon, const Wrap& wrap = {});

    // Every server listens.
    bool Ok();
    VxTestPeer& Host() { return m_host; }
    VxTestPeer& Front() { return m_front; }
    VxTestPeer& Agent() { return m_agent; }

private:
    VxTestPeer m_host;
    VxTestPeer m_front;
    VxTestPeer m_agent;
};
