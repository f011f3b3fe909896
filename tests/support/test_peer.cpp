/*
 * Runs the server end of the client's connection: bytes from the fake TCP server enter OnChunk,
 * are cut into frames, deciphered, stored per connection and handed to the script. Sending goes
 * the other way, from Push or Answer through BuildFrame into the server's queue, always towards
 * the newest connection. Both directions share the connection list under one recursive mutex,
 * which lets a script send while OnChunk still holds it. Frames are enciphered only once
 * SendCipherKey has given the connection its ciphers.
 */
#include "test_peer.h"

#include <algorithm>

#include "wire/transport/cipher_key_table.h"

using Action = engine::test::FakeTcpServer::Action;

// ---- VxPeerFrame --------------------------------------------------------------------------------

VxPacketReader VxPeerFrame::Body() const {
    const std::int32_t size = static_cast<std::int32_t>(plain.size());
    // Twelve bytes precede the body: a 4-byte header, the sequence (4), a zero (2) and the id (2).
    // The clamping gives a shorter frame an empty reader at its end instead of a range outside the
    // buffer.
    return VxPacketReader(plain, std::min(12, size), std::max(0, size - 12));
}

std::vector<std::uint8_t> VxPeerFrame::BodyBytes() const {
    if (plain.size() <= 12) return {};
    return {plain.begin() + 12, plain.end()};
}

// Needs a body of at least four bytes; VxRequestTxn checks that before calling.
std::uint32_t VxPeerFrame::TransactionId() const {
    VxPacketReader reader = Body();
    std::uint32_t id = 0;
    reader.ReadUInt32(id);
    return id;
}

// ---- VxTestPeer ---------------------------------------------------------------------------------

VxTestPeer::VxTestPeer(Script script, engine::test::FakeTcpServer::Options options)
    : m_script(std::move(script)), m_server(options) {
    // Installed last, when every member exists, because frames may arrive on the server's thread
    // from here on.
    m_server.SetResponder(
        [this](int connection, std::span<const std::uint8_t> bytes) { return OnChunk(connection, bytes); });
}

VxTestPeer::~VxTestPeer() {
    // The responder captures this object, so it is detached before any member is destroyed.
    m_server.SetResponder({});
}

void VxTestPeer::SetScript(Script script) {
    // Seen from another thread, the swap waits for the chunk in progress, so all frames of one
    // chunk meet the same script.
    std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

// Derives a repeatable 16-byte key from the connection number, so tests can compute it themselves.
// Connection 0 starts 5, 42, 79 and connection 1 starts 16, 53, 90; sums above 255 wrap.
std::vector<std::uint8_t> VxTestPeer::SessionKeyFor(int connection) {
    std::vector<std::uint8_t> key(16);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(connection) * 11 + 5) & 0xff);
    return key;
}

// Creates entries up to the asked number, so asking for 2 on an empty list makes 0, 1 and 2. The
// entries are held by pointer, which keeps a returned reference valid when the list grows.
VxTestPeer::Conn& VxTestPeer::ConnAt(int connection) {
    while (static_cast<int>(m_conns.size()) <= connection) m_conns.push_back(std::make_unique<Conn>());
    return *m_conns[static_cast<std::size_t>(connection)];
}

int VxTestPeer::TargetConnection() const {
    // With three connections this is 2; with none yet it is 0 rather than -1, which ConnAt could
    // not index.
    return std::max(0, m_server.ConnectionCount() - 1);
}

std::vector<std::uint8_t> VxTestPeer::OnChunk(int connection, std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    Conn& conn = ConnAt(connection);
    if (conn.broken) return {};
    // TCP chunks need not match frames: one may end inside a header or carry several frames, so
    // bytes gather here first.
    conn.pending.insert(conn.pending.end(), bytes.begin(), bytes.end());
    std::size_t pos = 0;
    while (conn.pending.size() - pos >= 4) {
        // The length is little-endian and includes the 4-byte header: bytes 20, 0 mean 16 bytes of
        // payload.
        const std::uint16_t length =
            static_cast<std::uint16_t>(conn.pending[pos] | (conn.pending[pos + 1] << 8));
        // A length below the header's own size gives no way to find the next frame, and 0 would
        // never move the position on. The connection is marked and its later chunks are dropped.
        if (length < 4) {
            conn.broken = true;
            break;
        }
        // The rest of the frame has not arrived; what is there stays pending for the next chunk.
        if (conn.pending.size() - pos < length) break;
        VxPeerFrame frame;
        frame.connection = connection;
        frame.raw.assign(conn.pending.begin() + static_cast<std::ptrdiff_t>(pos),
                         conn.pending.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
        frame.plain = frame.raw;
        frame.length = length;
        frame.flag = frame.raw[2];
        if (frame.flag == 1 && conn.receive) {
            // The header stays plain. RC4 state moves on with every byte, so flagged frames must
            // each be deciphered once and in arrival order.
            conn.receive->Apply(std::span<std::uint8_t>(frame.plain).subspan(4));
            frame.deciphered = true;
        }
        // A frame of 4 to 11 bytes keeps sequence and id at 0 but is still stored and given to the
        // script.
        if (frame.plain.size() >= 12) {
            VxPacketReader head(frame.plain, 4, 8);
            head.ReadUInt32(frame.sequence);
            head.ReadUInt16(frame.zero);
            head.ReadUInt16(frame.id);
        }
        // Stored before the script runs, so a script calling Frames sees the frame it is handling.
        conn.frames.push_back(frame);
        if (m_script) m_script(*this, conn.frames.back());
    }
    conn.pending.erase(conn.pending.begin(), conn.pending.begin() + static_cast<std::ptrdiff_t>(pos));
    // Nothing is returned to send, since the script's replies were already queued through Emit.
    return {};
}

std::vector<std::uint8_t> VxTestPeer::BuildFrame(Conn& conn, const std::vector<std::uint8_t>& payload,
                                                 std::uint8_t flag) {
    // The length field has 16 bits, so a payload may hold at most 65531 bytes.
    const std::size_t length = payload.size() + 4;
    // Sized once and filled in place (an insert after a braced list warned falsely at -O2).
    std::vector<std::uint8_t> frame(length);
    frame[0] = static_cast<std::uint8_t>(length & 0xff);
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = flag;
    std::copy(payload.begin(), payload.end(), frame.begin() + 4);
    // Enciphering advances the send state, so a frame built here must also be sent, and in the
    // order of building.
    if (flag == 1 && conn.send) conn.send->Apply(std::span<std::uint8_t>(frame).subspan(4));
    return frame;
}

void VxTestPeer::Emit(const std::function<std::vector<std::uint8_t>(Conn&)>& build) {
    std::lock_guard lock(m_mutex);
    Conn& conn = ConnAt(TargetConnection());
    m_server.Do(Action::Send(build(conn)));
}

void VxTestPeer::Do(Action action) {
    std::lock_guard lock(m_mutex);
    m_server.Do(std::move(action));
}

// The writer produces only the kind and id; the body is appended behind them. A 10-byte body gives
// a payload of 14 and a frame of 18 bytes.
void VxTestPeer::Push(std::uint16_t id, const std::vector<std::uint8_t>& body, bool encrypt) {
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(std::vector<std::uint8_t>(65536), 0, 65536));
    w.WriteUInt16(0);
    w.WriteUInt16(id);
    std::vector<std::uint8_t> payload(w.Written().begin(), w.Written().end());
    payload.insert(payload.end(), body.begin(), body.end());
    SendPayload(payload, encrypt ? 1 : 0);
}

void VxTestPeer::Answer(std::uint16_t id, std::int32_t transactionId, const std::vector<std::uint8_t>& body,
                        bool encrypt) {
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(std::vector<std::uint8_t>(65536), 0, 65536));
    w.WriteUInt16(1);
    w.WriteUInt16(id);
    // These four bytes make an answer's frame longer than a push with the same body: 22 bytes
    // instead of 18 for a 10-byte body.
    w.WriteInt32(transactionId);
    std::vector<std::uint8_t> payload(w.Written().begin(), w.Written().end());
    payload.insert(payload.end(), body.begin(), body.end());
    SendPayload(payload, encrypt ? 1 : 0);
}

void VxTestPeer::SendPayload(const std::vector<std::uint8_t>& payload, std::uint8_t flag) {
    Emit([&](Conn& conn) { return BuildFrame(conn, payload, flag); });
}

void VxTestPeer::SendCipherKeyRaw(std::uint16_t id, std::int16_t keyIndex,
                                  const std::vector<std::uint8_t>& maskedKey) {
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(std::vector<std::uint8_t>(65536), 0, 65536));
    w.WriteInt16(keyIndex);
    w.WriteUInt16(static_cast<std::uint16_t>(maskedKey.size()));
    if (!maskedKey.empty()) w.WriteBytes(maskedKey);
    Push(id, std::vector<std::uint8_t>(w.Written().begin(), w.Written().end()), false);
}

void VxTestPeer::SendCipherKey(std::uint16_t id, std::int16_t keyIndex) {
    // Held across the send and the cipher setup, so no other thread can slip a frame between them
    // that should already be enciphered.
    std::lock_guard lock(m_mutex);
    const int target = TargetConnection();
    const std::vector<std::uint8_t> session = SessionKeyFor(target);
    const auto masked = VxCipherKeyTable::UnmaskSessionKey(keyIndex, session);
    SendCipherKeyRaw(id, keyIndex, masked ? *masked : std::vector<std::uint8_t>{});
    // Without a table key for the index, an empty key has gone out and the connection keeps
    // whatever ciphers it had.
    if (!masked) return;
    Conn& conn = ConnAt(target);
    // Each direction gets its own cipher from the same key, because their keystreams advance
    // independently. Calling this again restarts both.
    conn.send = std::make_unique<VxRc4Cipher>(session);
    conn.receive = std::make_unique<VxRc4Cipher>(session);
}

// Bypasses BuildFrame, so even a keyed connection sends these bytes unchanged and its keystream
// does not move.
void VxTestPeer::SendRaw(const std::vector<std::uint8_t>& bytes) {
    Do(Action::Send(bytes));
}

void VxTestPeer::SendRawByteByByte(const std::vector<std::uint8_t>& bytes) {
    Do(Action::SendByteByByte(bytes));
}

void VxTestPeer::CloseMidFrame() {
    // A 20-byte push announced, 9 bytes sent.
    SendRaw({20, 0, 0, 0, 0, 0, 2, 0, 0});
    CloseConnection();
}

void VxTestPeer::SendZeroLengthHeader() {
    SendRaw({0, 0, 0, 0});
}

void VxTestPeer::SendOversizedFrame() {
    std::vector<std::uint8_t> frame(5000, 0);
    frame[0] = 5000 & 0xff;
    frame[1] = 5000 >> 8;
    SendRaw(frame);
}

void VxTestPeer::SendGarbageFrame() {
    SendPayload({0x5a}, 1);
}

std::vector<VxPeerFrame> VxTestPeer::Frames(int connection) const {
    std::lock_guard lock(m_mutex);
    // A negative number means the newest connection with an entry here, and entries appear with
    // the first bytes in either direction. A connection that has exchanged nothing is not counted
    // yet.
    const int index = connection < 0 ? static_cast<int>(m_conns.size()) - 1 : connection;
    if (index < 0 || index >= static_cast<int>(m_conns.size())) return {};
    return m_conns[static_cast<std::size_t>(index)]->frames;
}

std::vector<VxPeerFrame> VxTestPeer::AllFrames() const {
    std::lock_guard lock(m_mutex);
    std::vector<VxPeerFrame> all;
    // Ordered by connection and then by arrival, so frames of overlapping connections are not
    // interleaved by time.
    for (const auto& c : m_conns) all.insert(all.end(), c->frames.begin(), c->frames.end());
    return all;
}

bool VxTestPeer::WaitForConnections(int count, int timeoutMs) const {
    return m_server.WaitForConnections(count, timeoutMs);
}

bool VxTestPeer::WaitForFrames(std::size_t count, int connection, int timeoutMs) const {
    // The connection is looked up again on each check: with -1, a reconnect during the wait
    // switches the count to the new connection's frames.
    return m_server.WaitUntil([&] { return Frames(connection).size() >= count; }, timeoutMs);
}

bool VxTestPeer::WaitForPeerClosed(int connection, int timeoutMs) const {
    return m_server.WaitForPeerClosed(connection, timeoutMs);
}
