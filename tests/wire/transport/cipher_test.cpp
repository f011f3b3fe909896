// RC4 through VxRc4Cipher, the key table (a setting that must hold 30 keys of 32 printable characters)
// and the session-key exchange with the session connection's cipher hooks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/rc4.h"
#include "net/client/session_connection.h"
#include "wire/transport/cipher_key_table.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"
#include "wire/transport/rc4_cipher.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(Rc4Cipher, KeystreamIsStandardRc4) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipherHex;
    };
    // Published RC4 test vectors.
    const std::vector<Case> cases{
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        VxRc4Cipher cipher(B(c.key));
        const Bytes plain = B(c.plain);
        Bytes out(plain.size());
        cipher.Crypt(plain, out, 0, plain.size());
        EXPECT_EQ(engine::crypto::ToHex(out), c.cipherHex);
        // The same operation deciphers with a fresh state.
        VxRc4Cipher again(B(c.key), std::string_view(c.key).size());
        again.Crypt(out, out, 0, out.size());
        EXPECT_EQ(out, plain);
    }
}

TEST(Rc4Cipher, CryptTouchesOnlyItsRangeAndRefusesRangesOutsideTheArrays) {
    VxRc4Cipher cipher(B("Key"));
    Bytes data = B("..Plaintext..");
    cipher.Crypt(data, data, 2, 9);
    EXPECT_EQ(engine::crypto::ToHex(Bytes(data.begin() + 2, data.begin() + 11)), "bbf316e8d940af0ad3");
    EXPECT_EQ(data[0], '.');
    EXPECT_EQ(data[12], '.');
    Bytes small(4);
    EXPECT_THROW(cipher.Crypt(data, small, 2, 3), std::out_of_range);
    EXPECT_THROW(cipher.Crypt(small, data, 3, 2), std::out_of_range);
    EXPECT_THROW(VxRc4Cipher(Bytes{}), std::invalid_argument);
    EXPECT_THROW(VxRc4Cipher(B("ab"), 3), std::invalid_argument);
}

class CipherKeyTableTest : public ::testing::Test {
protected:
    void TearDown() override { VxCipherKeyTable::Clear(); }
};

TEST_F(CipherKeyTableTest, TakesOnlyThirtyKeysOfThirtyTwoPrintableCharacters) {
    const std::vector<std::string> good = VxTestCipherKeys();
    struct Case {
        const char* what;
        std::vector<std::string> keys;
    };
    std::vector<Case> bad{{"29 keys", {good.begin(), good.end() - 1}},
                          {"31 keys", good},
                          {"a short key", good},
                          {"a control character", good},
                          {"a non-ASCII byte", good}};
    bad[1].keys.push_back(good[0]);
    bad[2].keys[4].pop_back();
    bad[3].keys[5][3] = '\n';
    bad[4].keys[6][0] = static_cast<char>(0xC3);
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(VxCipherKeyTable::Load(c.keys, &why));
        EXPECT_FALSE(why.empty());
        // The reason names the rule, never a key.
        for (const std::string& k : good) EXPECT_EQ(why.find(k), std::string::npos);
        EXPECT_FALSE(VxCipherKeyTable::IsLoaded());
        EXPECT_TRUE(VxCipherKeyTable::GetKey(0).empty());
    }
    ASSERT_TRUE(VxCipherKeyTable::Load(good));
    const auto key = VxCipherKeyTable::GetKey(29);
    EXPECT_EQ(std::string(key.begin(), key.end()), good[29]);
    EXPECT_TRUE(VxCipherKeyTable::GetKey(30).empty());
    EXPECT_TRUE(VxCipherKeyTable::GetKey(-1).empty());
}

TEST_F(CipherKeyTableTest, SessionKeyRoundTripsThroughTheMask) {
    ASSERT_TRUE(VxCipherKeyTable::Load(VxTestCipherKeys()));
    const Bytes session = VxTestPeer::SessionKeyFor(2);
    const auto masked = VxCipherKeyTable::UnmaskSessionKey(12, session);
    ASSERT_TRUE(masked);
    EXPECT_NE(*masked, session);
    // The mask is the keystream of the table key.
    engine::crypto::Rc4 reference(VxCipherKeyTable::GetKey(12));
    Bytes expected = session;
    reference.Apply(expected);
    EXPECT_EQ(*masked, expected);
    EXPECT_EQ(VxCipherKeyTable::UnmaskSessionKey(12, *masked), session);
}

TEST_F(CipherKeyTableTest, ExchangeFailsForAForeignIndexAnEmptyListOrNoTable) {
    ASSERT_TRUE(VxCipherKeyTable::Load(VxTestCipherKeys()));
    const Bytes some{1, 2, 3};
    EXPECT_FALSE(VxCipherKeyTable::UnmaskSessionKey(-1, some));
    EXPECT_FALSE(VxCipherKeyTable::UnmaskSessionKey(30, some));
    EXPECT_FALSE(VxCipherKeyTable::UnmaskSessionKey(0, Bytes{}));
    VxCipherKeyTable::Clear();
    EXPECT_FALSE(VxCipherKeyTable::UnmaskSessionKey(0, some));
}

// A session connection without a server, to drive its cipher hooks directly.
class BareSession : public VxSessionConnection {
public:
    BareSession() : VxSessionConnection("XX - ") {}

protected:
    bool IsValidMessageId(std::uint16_t id) const override { return id > 0; }
    void DispatchPush(std::uint16_t, VxPacketReader&) override {}
};

// A written frame: header, sequence prefix, then the payload given.
Bytes FrameThrough(VxSessionConnection& session, const Bytes& payload, bool encrypt) {
    VxPacketWriter w;
    w.ReserveHeader();
    session.WritePrefix(w);
    w.Header().m_encryptFlag = encrypt ? 1 : 0;
    w.WriteBytes(payload);
    if (encrypt) session.Encrypt(w);
    w.FinishHeader();
    const auto s = w.Written();
    return {s.begin(), s.end()};
}

TEST_F(CipherKeyTableTest, SessionHooksCipherBehindTheHeaderAndResetToTheClear) {
    ASSERT_TRUE(VxCipherKeyTable::Load(VxTestCipherKeys()));
    BareSession session;
    EXPECT_FALSE(session.HasSendCipher());
    // Before a key exchange even a flagged frame stays as written (the transport refuses to send it).
    EXPECT_EQ(FrameThrough(session, {0xAA}, true), (Bytes{9, 0, 1, 0, 1, 0, 0, 0, 0xAA}));

    const Bytes sessionKey = VxTestPeer::SessionKeyFor(0);
    ASSERT_TRUE(session.ApplyCipherKey(3, *VxCipherKeyTable::UnmaskSessionKey(3, sessionKey)));
    EXPECT_TRUE(session.HasSendCipher());
    EXPECT_TRUE(session.HasReceiveCipher());

    engine::crypto::Rc4 serverReceive(sessionKey);
    const Bytes first = FrameThrough(session, {1, 2, 3}, true);
    const Bytes plainOnly = FrameThrough(session, {4, 5}, false);
    const Bytes second = FrameThrough(session, {6, 7}, true);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), (Bytes{11, 0, 1, 0}));
    EXPECT_EQ(plainOnly, (Bytes{10, 0, 0, 0, 3, 0, 0, 0, 4, 5}));
    // The server's state deciphers both flagged frames in order: the plain frame took no keystream.
    Bytes a(first.begin() + 4, first.end());
    Bytes b(second.begin() + 4, second.end());
    serverReceive.Apply(a);
    serverReceive.Apply(b);
    EXPECT_EQ(a, (Bytes{2, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(b, (Bytes{4, 0, 0, 0, 6, 7}));

    // Receive side: bytes 4.. with the receive keystream.
    engine::crypto::Rc4 serverSend(sessionKey);
    Bytes incoming{9, 0, 1, 0, 0, 0, 7, 0, 0x42};
    serverSend.Apply(std::span<std::uint8_t>(incoming).subspan(4));
    session.Decrypt(incoming.data(), static_cast<std::int32_t>(incoming.size()));
    EXPECT_EQ(incoming, (Bytes{9, 0, 1, 0, 0, 0, 7, 0, 0x42}));

    session.ResetSession();
    EXPECT_FALSE(session.HasSendCipher());
    EXPECT_FALSE(session.HasReceiveCipher());
    EXPECT_EQ(FrameThrough(session, {0xAB}, true), (Bytes{9, 0, 1, 0, 1, 0, 0, 0, 0xAB}));
}

TEST_F(CipherKeyTableTest, AFailedExchangeLeavesTheCiphersAbsent) {
    ASSERT_TRUE(VxCipherKeyTable::Load(VxTestCipherKeys()));
    BareSession session;
    ASSERT_TRUE(session.ApplyCipherKey(1, Bytes{1, 2, 3}));
    EXPECT_FALSE(session.ApplyCipherKey(1, Bytes{}));
    EXPECT_FALSE(session.HasSendCipher());
    EXPECT_FALSE(session.ApplyCipherKey(31, Bytes{1, 2}));
    EXPECT_FALSE(session.HasReceiveCipher());
}

}  // namespace
