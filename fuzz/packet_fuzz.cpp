// The packet reader and every server message body: host, front and agent.
//
// Input: u8 mode, then
//   mode 0  a received stream as the host connection takes it: u8 key flag (odd: first a key exchange
//           of i16 key index, u8 count and that many masked key bytes), then frames, each cut by its
//           own u16 length (the rest when that is more) and handled as the connection handles an event:
//           decrypted when flagged, routed (kind, id, transaction id) and pushed to the host
//           dispatcher of a handler that does nothing.
//   mode 1  u16 message id, body: the host dispatcher alone.
//   mode 2  u16 catalogue index, body: that host body class (every class of the catalogue, requests
//           included) is read; a body read is written as a send frame would write it, read again and
//           written again, and both writes must give the same bytes, the second read consuming them
//           exactly.
//   mode 3  u16 region start, u16 region length, u8 count of reads, two bytes per read, then the bytes:
//           primitive reads over a region of the bytes; each read moves the position by its size or
//           fails and leaves it.
//   mode 4  u16 message id, body: the agent dispatcher;  mode 5: the front dispatcher.
// Bad input may only fail with VxPacketError ("Read Packet: ..."). The session's routing catches every
// other exception and logs it at the exception level: that is a finding here.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz_session.h"
#include "fuzz_support.h"
#include "net/client/agent_protocol.h"
#include "net/client/front_protocol.h"
#include "net/client/host_dispatcher.h"
#include "net/client/host_handler.h"
#include "net/client/session_connection.h"
#include "wire/messages/bodies.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes into a send-sized buffer of its own (not the shared pool); none when the body does not fit,
// as Send would refuse it.
template <class T>
bool WriteBody(const T& body, Bytes& out) {
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>());
    bool ok = true;
    try {
        body.Write(writer);
        const auto written = writer.Written();
        out.assign(written.begin(), written.end());
    } catch (const VxPacketError&) {
        ok = false;
    }
    writer.TakeBuffer();
    return ok;
}

template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    VxPacketReader reader(bytes);
    T body;
    try {
        body.Read(reader);
    } catch (const VxPacketError&) {
        return;
    }
    VX_FUZZ_CHECK(reader.Position() <= static_cast<std::int32_t>(bytes.size()));
    Bytes first;
    if (!WriteBody(body, first)) return;
    VxPacketReader again{std::span<const std::uint8_t>(first)};
    T second;
    try {
        second.Read(again);
    } catch (const VxPacketError& e) {
        vxfuzz::Fail(std::string(T::kName) + ": its own bytes do not read back: " + e.what(), __FILE__,
                     __LINE__);
    }
    if (again.Remaining() != 0)
        vxfuzz::Fail(std::string(T::kName) + ": reading back leaves bytes over", __FILE__, __LINE__);
    Bytes written;
    if (!WriteBody(second, written) || written != first)
        vxfuzz::Fail(std::string(T::kName) + ": a body read back writes other bytes", __FILE__, __LINE__);
}

using BodyCheck = void (*)(std::span<const std::uint8_t>);

const std::vector<BodyCheck>& Catalogue() {
    static const std::vector<BodyCheck> checks = [] {
        std::vector<BodyCheck> out;
        VxForEachBodyType([&out]<class T>() { out.push_back(&RoundTrip<T>); });
        return out;
    }();
    return checks;
}

// Reads the message id, then the body through the dispatcher.
template <class Dispatcher, class Handler>
void Dispatch(vxfuzz::Input& in) {
    static Handler handler;
    Dispatcher dispatcher(handler);
    const std::int32_t id = in.U16();
    VxPacketReader reader(in.Rest());
    try {
        const bool handled = dispatcher.Dispatch(id, reader);
        VX_FUZZ_CHECK(handled || reader.Position() == 0);
    } catch (const VxPacketError&) {
    }
}

struct NullAgentHandler : VxAgentHandler {
    void OnAG2C_CIPHER_KEY(const VxPkt_AG2C_CIPHER_KEY&) override {}
    void OnAG2C_GOTO_SERVER(const VxPkt_AG2C_GOTO_SERVER&) override {}
    void OnAG2C_SESSION_KICKED(const VxPkt_AG2C_SESSION_KICKED&) override {}
};

struct NullFrontHandler : VxFrontHandler {
    void OnFR2C_TIME(const VxPkt_FR2C_TIME&) override {}
    void OnFR2C_CIPHER_KEY(const VxPkt_FR2C_CIPHER_KEY&) override {}
    void OnFR2C_SESSION_KICKED(const VxPkt_FR2C_SESSION_KICKED&) override {}
    void OnFR2C_AUTH_CHECK(const VxPkt_FR2C_AUTH_CHECK&) override {}
    void OnFR2C_SERVER_STATUS(const VxPkt_FR2C_SERVER_STATUS&) override {}
    void OnFR2C_KNOCK_FRONT(const VxPkt_FR2C_KNOCK_FRONT&) override {}
    void OnFR2C_GET_SERVER_LIST(const VxPkt_FR2C_GET_SERVER_LIST&) override {}
    void OnFR2C_CLAUSE_AGREEMENT(const VxPkt_FR2C_CLAUSE_AGREEMENT&) override {}
    void OnFR2C_SELECT_REGION(const VxPkt_FR2C_SELECT_REGION&) override {}
    void OnFR2C_ENTER_HOST(const VxPkt_FR2C_ENTER_HOST&) override {}
    void OnFR2C_GO_TO_AGENT(const VxPkt_FR2C_GO_TO_AGENT&) override {}
    void OnFR2C_ALLOC_GUEST(const VxPkt_FR2C_ALLOC_GUEST&) override {}
    void OnFR2C_GET_SERVER_LIST_VER2(const VxPkt_FR2C_GET_SERVER_LIST_VER2&) override {}
};

// A host session whose pushes go to the host dispatcher of a handler that does nothing, as the host
// connection routes them.
class FuzzHostSession : public VxSessionConnection {
public:
    FuzzHostSession() : VxSessionConnection("FZ - "), m_dispatcher(m_handler) {}

protected:
    bool IsValidMessageId(std::uint16_t id) const override { return VxHostDispatcher::IsValidId(id); }
    void DispatchPush(std::uint16_t id, VxPacketReader& reader) override {
        m_dispatcher.Dispatch(id, reader);
    }

private:
    VxHostHandler m_handler;
    VxHostDispatcher m_dispatcher;
};

void Session(vxfuzz::Input& in) {
    FuzzHostSession session;
    vxfuzz::FeedFrames(in, session);
}

// A fixed-width read; returns the bytes it takes.
template <class T, void (VxPacketReader::*Read)(T&)>
std::int32_t Fixed(VxPacketReader& r) {
    T v{};
    (r.*Read)(v);
    return static_cast<std::int32_t>(sizeof(T));
}

using FixedRead = std::int32_t (*)(VxPacketReader&);
constexpr FixedRead kFixedReads[] = {
    &Fixed<bool, &VxPacketReader::ReadBool>,          &Fixed<char16_t, &VxPacketReader::ReadChar>,
    &Fixed<std::uint8_t, &VxPacketReader::ReadByte>,  &Fixed<std::int8_t, &VxPacketReader::ReadSByte>,
    &Fixed<std::int16_t, &VxPacketReader::ReadInt16>, &Fixed<std::uint16_t, &VxPacketReader::ReadUInt16>,
    &Fixed<std::int32_t, &VxPacketReader::ReadInt32>, &Fixed<std::uint32_t, &VxPacketReader::ReadUInt32>,
    &Fixed<std::int64_t, &VxPacketReader::ReadInt64>, &Fixed<std::uint64_t, &VxPacketReader::ReadUInt64>,
    &Fixed<float, &VxPacketReader::ReadSingle>,       &Fixed<double, &VxPacketReader::ReadDouble>,
};
constexpr std::uint8_t kFixedCount = sizeof(kFixedReads) / sizeof(kFixedReads[0]);

// One primitive read by kind; returns the bytes it takes when it succeeds.
std::int32_t ReadOne(VxPacketReader& r, std::uint8_t kind, std::uint8_t arg) {
    const std::uint8_t which = kind % (kFixedCount + 3);
    if (which < kFixedCount) return kFixedReads[which](r);
    const std::int32_t before = r.Position();
    if (which == kFixedCount) {
        std::u16string v;
        r.ReadString(v);
        const std::int32_t taken = r.Position() - before;
        VX_FUZZ_CHECK(taken >= 2 && v.size() == static_cast<std::size_t>(taken - 1) / 2);
        return taken;
    }
    if (which == kFixedCount + 1) {
        std::string v;
        r.ReadString(v);
        return r.Position() - before;
    }
    // A destination of arg bytes and a count of arg - 8 .. arg + 7.
    std::vector<std::uint8_t> destination(arg);
    const std::int32_t n = static_cast<std::int32_t>(arg) + (kind >> 4) - 8;
    r.ReadBytes(destination, n);
    VX_FUZZ_CHECK(n > 0 && static_cast<std::size_t>(n) <= destination.size());
    return n;
}

void Primitives(vxfuzz::Input& in) {
    const std::int32_t start = in.U16();
    const std::int32_t length = in.U16();
    const std::uint8_t count = in.U8();
    const auto kinds = in.Bytes(static_cast<std::size_t>(count) * 2);
    const auto bytes = in.Rest();
    std::unique_ptr<VxPacketReader> reader;
    try {
        reader = std::make_unique<VxPacketReader>(bytes, start, length);
    } catch (const VxPacketError&) {
        VX_FUZZ_CHECK(static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > bytes.size());
        return;
    }
    for (std::size_t i = 0; i + 1 < kinds.size(); i += 2) {
        const std::int32_t before = reader->Position();
        try {
            const std::int32_t taken = ReadOne(*reader, kinds[i], kinds[i + 1]);
            VX_FUZZ_CHECK(reader->Position() == before + taken);
        } catch (const VxPacketError&) {
            VX_FUZZ_CHECK(reader->Position() == before);
        }
        VX_FUZZ_CHECK(0 <= reader->Position() && reader->Position() <= reader->Length());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool guarded = (vxfuzz::GuardLog(engine::LogLevel::Exception), true);
    (void)guarded;
    vxfuzz::Input in(data, size);
    switch (in.U8() % 6) {
        case 0:
            Session(in);
            break;
        case 1:
            Dispatch<VxHostDispatcher, VxHostHandler>(in);
            break;
        case 2: {
            const auto& catalogue = Catalogue();
            const std::size_t index = in.U16() % catalogue.size();
            catalogue[index](in.Rest());
            break;
        }
        case 3:
            Primitives(in);
            break;
        case 4:
            Dispatch<VxAgentDispatcher, NullAgentHandler>(in);
            break;
        default:
            Dispatch<VxFrontDispatcher, NullFrontHandler>(in);
            break;
    }
    return 0;
}
