#pragma once
// For the targets that hand received frames to a session connection: the frames and the key exchange
// read from the input as a connection takes them from its socket.
#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "net/client/session_connection.h"
#include "wire/transport/net_event.h"

namespace vxfuzz {

// u8 key flag (odd: first a key exchange of i16 key index, u8 count and that many masked key bytes),
// then frames, each cut by its own u16 length (the rest when that is more) and handled as the
// connection handles an event: decrypted when flagged, then routed (kind, id, transaction id).
inline void FeedFrames(Input& in, VxSessionConnection& session) {
    if (in.U8() % 2 == 1) {
        const auto index = static_cast<std::int16_t>(in.U16());
        const auto key = in.Bytes(in.U8());
        const bool applied = session.ApplyCipherKey(index, key);
        VX_FUZZ_CHECK(applied == session.HasReceiveCipher());
    }
    VxNetEvent event;
    while (in.Remaining() > 0) {
        const auto head = in.Bytes(2);
        const std::size_t stated = head.size() == 2 ? (head[0] | (head[1] << 8)) : head.size();
        const std::size_t length =
            std::min<std::size_t>(std::max<std::size_t>(stated, head.size()), head.size() + in.Remaining());
        const auto body = in.Bytes(std::min<std::size_t>(length, event.m_payload.size()) - head.size());
        std::copy(head.begin(), head.end(), event.m_payload.begin());
        std::copy(body.begin(), body.end(),
                  event.m_payload.begin() + static_cast<std::ptrdiff_t>(head.size()));
        event.m_length = static_cast<std::int32_t>(head.size() + body.size());
        std::uint8_t* payload = event.m_payload.data();
        if (event.m_length >= 4 && payload[2] == 1) session.Decrypt(payload, event.m_length);
        session.Receive(payload, event.m_length);
    }
}

}  // namespace vxfuzz
