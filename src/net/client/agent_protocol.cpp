#include "net/client/agent_protocol.h"

#include "wire/transport/byte_list.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

void VxPkt_C2AG_CHECK_VERSION::Read(VxPacketReader& reader) {
    reader.ReadInt32(m_versionCode);
}
void VxPkt_C2AG_CHECK_VERSION::Write(VxPacketWriter& writer) const {
    writer.WriteInt32(m_versionCode);
}

void VxPkt_AG2C_CIPHER_KEY::Read(VxPacketReader& reader) {
    reader.ReadInt16(m_keyIndex);
    VxReadByteList(reader, m_key);
}
void VxPkt_AG2C_CIPHER_KEY::Write(VxPacketWriter& writer) const {
    writer.WriteInt16(m_keyIndex);
    VxWriteByteList(writer, m_key);
}

void VxPkt_AG2C_GOTO_SERVER::Read(VxPacketReader& reader) {
    m_info.Read(reader);
}
void VxPkt_AG2C_GOTO_SERVER::Write(VxPacketWriter& writer) const {
    m_info.Write(writer);
}

void VxPkt_AG2C_SESSION_KICKED::Read(VxPacketReader& reader) {
    reader.ReadUInt16(m_kickCode);
}
void VxPkt_AG2C_SESSION_KICKED::Write(VxPacketWriter& writer) const {
    writer.WriteUInt16(m_kickCode);
}

bool VxAgentDispatcher::Dispatch(std::int32_t id, VxPacketReader& reader) {
    switch (id) {
        case static_cast<std::int32_t>(VxAgentMsgId::AG2C_CIPHER_KEY):
            m_handler.OnAG2C_CIPHER_KEY(VxPkt_AG2C_CIPHER_KEY(reader));
            return true;
        case static_cast<std::int32_t>(VxAgentMsgId::AG2C_GOTO_SERVER):
            m_handler.OnAG2C_GOTO_SERVER(VxPkt_AG2C_GOTO_SERVER(reader));
            return true;
        case static_cast<std::int32_t>(VxAgentMsgId::AG2C_SESSION_KICKED):
            m_handler.OnAG2C_SESSION_KICKED(VxPkt_AG2C_SESSION_KICKED(reader));
            return true;
        default:
            return false;
    }
}
