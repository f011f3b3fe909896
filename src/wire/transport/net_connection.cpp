/*
 * Runs connections on a replaceable client: Connect makes the client, and its events wait there
 * until Update turns them into callbacks and Receive calls on the calling thread. The socket
 * handle stored by the connected event later decides how a close is reported.
 */
#include "wire/transport/net_connection.h"

#include "wire/transport/packet_writer.h"
#include "wire/transport/send_packet.h"

VxNetConnection::VxNetConnection() = default;

VxNetConnection::~VxNetConnection() {
    if (m_client) m_client->Close();
}

bool VxNetConnection::Connect(const std::string& host, std::uint16_t port) {
    if (m_client) m_client->Close();
    // The new client takes over even when the empty host then returns false; m_host and m_port
    // keep their earlier values.
    m_client = VxTcpClient::Create(this);
    if (host.empty()) return false;
    m_host = host;
    m_port = port;
    if (!m_client->Init(host, port)) return false;
    return m_client->Connect();
}

VxSendResult VxNetConnection::Send(const VxSendPacket& packet) {
    if (!m_client) return VxSendResult::NotSent;
    return m_client->Send(packet);
}

void VxNetConnection::Disconnect(VxCloseReason reason) {
    if (m_client) m_client->Close(reason);
}

void VxNetConnection::Update(std::uint32_t unused) {
    (void)unused;
    DrainEvents();
}

void VxNetConnection::DrainEvents() {
    // This second owner keeps the client alive when a callback runs Connect, which reassigns
    // m_client.
    std::shared_ptr<VxTcpClient> client = m_client;
    if (!client) return;
    std::unique_ptr<VxNetEvent> event;
    // Stops as soon as a callback replaced the client (a reconnect): the rest is the old session's.
    while (client == m_client && client->TryGetEvent(event, 0)) {
        switch (event->m_type) {
            case VxNetEventType::NE_Recv: {
                std::uint8_t* payload = event->m_payload.data();
                // A 1 in byte 2 marks an enciphered frame, deciphered in place before Receive sees
                // it.
                if (event->m_length >= 4 && payload[2] == 1) Decrypt(payload, event->m_length);
                Receive(payload, event->m_length);
                break;
            }
            case VxNetEventType::NE_Connected:
                m_socketHandle = client->SocketHandle();
                if (m_connectedCallback) m_connectedCallback();
                break;
            case VxNetEventType::NE_Closed:
                m_lastCloseReason = event->m_closeReason;
                // A handle equal to the last connected one ends that session; otherwise it is a
                // failed attempt, silent when the reason is Local.
                if (event->m_socketHandle == m_socketHandle) {
                    if (m_disconnectedCallback) m_disconnectedCallback();
                } else if (event->m_closeReason != VxCloseReason::Local) {
                    OnConnectFailed(event->m_closeReason);
                }
                break;
            default:
                break;
        }
        client->ReturnEvent(std::move(event));
    }
}
