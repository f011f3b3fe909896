/*
 * Scripts the servers from the host back to the agent, since each script needs the address of the
 * server behind it.
 */
#include "local_peers.h"

#include <utility>

VxLocalPeers::VxLocalPeers(VxHostScriptOptions host, VxDungeonScriptOptions dungeon, const Wrap& wrap) {
    const auto wrapped = [&wrap](const std::string& server, VxTestPeer::Script script) {
        return wrap ? wrap(server, std::move(script)) : script;
    };
    host.playLogin = true;
    // The id is read before the options are moved into the host script below, and front() needs a
    // hunter to exist. Items or presets already set, even to an empty list, are kept.
    if (!host.hunters.empty()) {
        const std::uint64_t first = host.hunters.front().m_profile.m_key.m_hunterId;
        if (!host.items) host.items = VxTestArmedItems(first);
        if (!host.presets) host.presets = VxTestArmedPresets(first);
    }
    m_host.SetScript(wrapped("host", VxDungeonScript(std::move(dungeon), VxHostScript(std::move(host)))));

    VxFrontScriptOptions front;
    front.servers = {VxTestHostInfo(kServerId, m_host.Host(), m_host.Port())};
    m_front.SetScript(wrapped("front", VxFrontScript(front)));

    VxAgentScriptOptions agent;
    agent.frontHost = m_front.Host();
    agent.frontPort = m_front.Port();
    agent.live = 0;  // a development server
    m_agent.SetScript(wrapped("agent", VxAgentScript(agent)));
}

bool VxLocalPeers::Ok() {
    return m_agent.Server().ok() && m_front.Server().ok() && m_host.Server().ok();
}
