#pragma once
// VxSendPacket: everything that can be sent to a game server. Each request is a small value
// VxSend_<MSG_ID> holding its body; its Write puts u16 0, the u16 message id, then the body.
#include <cstdint>
#include <utility>

#include "wire/transport/packet_writer.h"

class VxSendPacket {
public:
    static constexpr std::int32_t kMaxSize = 4096;

    virtual ~VxSendPacket() = default;
    // 1: the frame is RC4-enciphered behind its header.
    virtual std::uint8_t EncryptFlag() const = 0;
    virtual std::int32_t MaxSize() const { return kMaxSize; }
    virtual void Write(VxPacketWriter& writer) const = 0;
};

// The send packet of one body class: VxSendOf<Body, id, flag> writes u16 0, u16 id, Body::Write.
template <class Body, std::uint16_t Id, std::uint8_t Flag>
class VxSendOf : public VxSendPacket {
public:
    static constexpr std::uint16_t kId = Id;

    VxSendOf() = default;
    explicit VxSendOf(Body body) : m_body(std::move(body)) {}
    std::uint8_t EncryptFlag() const override { return Flag; }
    void Write(VxPacketWriter& writer) const override {
        writer.WriteUInt16(0);
        writer.WriteUInt16(Id);
        m_body.Write(writer);
    }
    const Body& GetBody() const { return m_body; }

private:
    Body m_body;
};
