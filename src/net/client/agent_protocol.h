#pragma once
// The agent protocol: message ids, the four bodies, the one send packet, the handler interface and
// the dispatcher. Bodies follow the body encoding of VxPacketReader/VxPacketWriter.
#include <cstdint>
#include <vector>

#include "engine/enum_names.h"
#include "wire/messages/records.h"
#include "wire/transport/send_packet.h"

class VxPacketReader;
class VxPacketWriter;

#define VX_AGENT_MSG_IDS(X)  \
    X(AG_C_START, 0)         \
    X(C2AG_CHECK_VERSION, 1) \
    X(AG2C_CIPHER_KEY, 2) X(AG2C_GOTO_SERVER, 3) X(AG2C_SESSION_KICKED, 4) X(AG_C_END, 5)
ENGINE_ENUM(VxAgentMsgId, std::int32_t, VX_AGENT_MSG_IDS)

struct VxPkt_C2AG_CHECK_VERSION {
    std::int32_t m_versionCode = 0;

    VxPkt_C2AG_CHECK_VERSION() = default;
    explicit VxPkt_C2AG_CHECK_VERSION(std::int32_t versionCode) : m_versionCode(versionCode) {}
    explicit VxPkt_C2AG_CHECK_VERSION(VxPacketReader& reader) { Read(reader); }
    void Read(VxPacketReader& reader);
    void Write(VxPacketWriter& writer) const;
};

struct VxPkt_AG2C_CIPHER_KEY {
    std::int16_t m_keyIndex = 0;
    std::vector<std::uint8_t> m_key;  // the session key, masked with the table key

    VxPkt_AG2C_CIPHER_KEY() = default;
    VxPkt_AG2C_CIPHER_KEY(std::int16_t keyIndex, std::vector<std::uint8_t> key)
        : m_keyIndex(keyIndex), m_key(std::move(key)) {}
    explicit VxPkt_AG2C_CIPHER_KEY(VxPacketReader& reader) { Read(reader); }
    void Read(VxPacketReader& reader);
    void Write(VxPacketWriter& writer) const;
};

struct VxPkt_AG2C_GOTO_SERVER {
    VxGotoServerInfo m_info;

    VxPkt_AG2C_GOTO_SERVER() = default;
    explicit VxPkt_AG2C_GOTO_SERVER(VxGotoServerInfo info) : m_info(std::move(info)) {}
    explicit VxPkt_AG2C_GOTO_SERVER(VxPacketReader& reader) { Read(reader); }
    void Read(VxPacketReader& reader);
    void Write(VxPacketWriter& writer) const;
};

struct VxPkt_AG2C_SESSION_KICKED {
    std::uint16_t m_kickCode = 0;

    VxPkt_AG2C_SESSION_KICKED() = default;
    explicit VxPkt_AG2C_SESSION_KICKED(std::uint16_t kickCode) : m_kickCode(kickCode) {}
    explicit VxPkt_AG2C_SESSION_KICKED(VxPacketReader& reader) { Read(reader); }
    void Read(VxPacketReader& reader);
    void Write(VxPacketWriter& writer) const;
};

// Always sent plain: u16 16, u8 0, u8 0, u32 sequence, u16 0, u16 1, i32 version code.
using VxSend_C2AG_CHECK_VERSION = VxSendOf<VxPkt_C2AG_CHECK_VERSION, 1, 0>;

class VxAgentHandler {
public:
    virtual ~VxAgentHandler() = default;
    virtual void OnAG2C_CIPHER_KEY(const VxPkt_AG2C_CIPHER_KEY& body) = 0;
    virtual void OnAG2C_GOTO_SERVER(const VxPkt_AG2C_GOTO_SERVER& body) = 0;
    virtual void OnAG2C_SESSION_KICKED(const VxPkt_AG2C_SESSION_KICKED& body) = 0;
};

class VxAgentDispatcher {
public:
    explicit VxAgentDispatcher(VxAgentHandler& handler) : m_handler(handler) {}
    // 1 <= id < 5.
    static bool IsValidId(std::int32_t id) { return id >= 1 && id < 5; }
    // Ids 2, 3 and 4 read their body and call the handler (true); any other id reads nothing (false).
    bool Dispatch(std::int32_t id, VxPacketReader& reader);

private:
    VxAgentHandler& m_handler;
};
