// The form-body cipher: sizes, padding and round trips, the layout the service reads, tampering, the
// refusal of answers that cannot be opened, and the form body's fields.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "../support/web_service.h"
#include "engine/crypto/crypto.h"
#include "engine/log.h"
#include "weblib/lum_crypt.h"

namespace {

namespace crypto = engine::crypto;
constexpr const char* kKey = "devServiceK1";

// Collects log lines while it lives.
class LogLines {
public:
    LogLines() {
        m_wasDefault = engine::Log::DefaultSinkEnabled();
        engine::Log::SetDefaultSinkEnabled(false);
        m_id = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    ~LogLines() {
        engine::Log::RemoveSink(m_id);
        engine::Log::SetDefaultSinkEnabled(m_wasDefault);
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    int m_id = 0;
    bool m_wasDefault = true;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

crypto::Bytes Decode(const std::string& text) {
    auto raw = crypto::Base64Decode(text, crypto::Base64Space::Refuse);
    EXPECT_TRUE(raw.has_value());
    return raw.value_or(crypto::Bytes{});
}

std::string Ascii(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

TEST(LumCrypt, SizesPaddingAndRoundTrips) {
    struct Case {
        std::string plain;
        std::size_t cipherBytes;  // the padded cipher part
        std::size_t base64Chars;
        std::size_t pads;  // '=' at the end
        std::size_t nuls;  // zero bytes the opened text ends in
    };
    const std::vector<Case> cases{
        {Ascii(70), 96, 216, 2, 26},
        {"", 0, 88, 2, 0},
        {Ascii(32), 32, 128, 0, 0},
        {Ascii(64), 64, 172, 1, 0},
        {Ascii(33), 64, 172, 1, 31},
        {"\xED\x95\x9C\xEA\xB8\x80", 32, 128, 0, 26},  // two Korean characters, six UTF-8 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.size());
        const std::string sealed = LumCrypt::AESEncrypt256(c.plain, kKey, 32);
        EXPECT_EQ(sealed.size(), c.base64Chars);
        EXPECT_EQ(sealed.size() - sealed.find_last_not_of('=') - 1, c.pads);
        EXPECT_EQ(Decode(sealed).size(), c.cipherBytes + 64);

        const auto opened = LumCrypt::AESDecrypt256(sealed, kKey, 32);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(*opened, c.plain + std::string(c.nuls, '\0'));
        // The service's own reading of what the library sealed, and the library's of the service's.
        EXPECT_EQ(VxTestWebService::OpenSealed(sealed, kKey), c.plain);
        EXPECT_EQ(LumCrypt::AESDecrypt256(VxTestWebService::Seal(c.plain, kKey), kKey, 32),
                  c.plain + std::string(c.nuls, '\0'));
    }
}

TEST(LumCrypt, LayoutIsCipherThenIvThenHmacOfTheCipherOnly) {
    crypto::Bytes iv(32);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(0xA0 + i);
    const crypto::Bytes raw = Decode(LumCrypt::EncryptWithIv(Ascii(40), kKey, iv));
    ASSERT_EQ(raw.size(), 64u + 64u);
    const crypto::ByteSpan all(raw);
    EXPECT_EQ(crypto::Bytes(all.begin() + 64, all.begin() + 96), iv);
    const crypto::Sha256Digest key = crypto::Sha256(std::string_view(kKey));
    const crypto::Sha256Digest mac = crypto::HmacSha256(key).Compute(all.first(64));
    EXPECT_TRUE(crypto::ConstantTimeEquals(all.subspan(96, 32), mac));
    EXPECT_EQ(crypto::Rijndael256(key).CbcDecrypt(iv, all.first(64)),
              crypto::ZeroPad(crypto::AsBytes(Ascii(40))));
}

TEST(LumCrypt, EveryEncryptionDrawsAFreshIv) {
    const crypto::Bytes a = Decode(LumCrypt::AESEncrypt256("{}", kKey, 32));
    const crypto::Bytes b = Decode(LumCrypt::AESEncrypt256("{}", kKey, 32));
    ASSERT_EQ(a.size(), 96u);
    ASSERT_EQ(b.size(), 96u);
    EXPECT_NE(crypto::Bytes(a.begin() + 32, a.begin() + 64), crypto::Bytes(b.begin() + 32, b.begin() + 64));
    EXPECT_NE(crypto::Bytes(a.begin(), a.begin() + 32), crypto::Bytes(b.begin(), b.begin() + 32));
}

TEST(LumCrypt, AFlippedCipherByteOpensToNothingWithTheLogLine) {
    const std::string plain = Ascii(70);
    crypto::Bytes raw = Decode(LumCrypt::AESEncrypt256(plain, kKey, 32));
    for (std::size_t at : {std::size_t{0}, std::size_t{45}, std::size_t{95}}) {
        SCOPED_TRACE(at);
        crypto::Bytes bad = raw;
        bad[at] ^= 0x01;
        LogLines log;
        EXPECT_EQ(LumCrypt::AESDecrypt256(crypto::Base64Encode(bad), kKey, 32), std::nullopt);
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("hmac error - indata : ")) << lines[0];
        EXPECT_EQ(lines[0].find(kKey), std::string::npos);
    }
    // The right text under another key is refused the same way.
    LogLines log;
    EXPECT_EQ(LumCrypt::AESDecrypt256(LumCrypt::AESEncrypt256(plain, "otherKey0000", 32), kKey, 32),
              std::nullopt);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(LumCrypt, AFlippedIvByteChangesOnlyTheFirstBlock) {
    const std::string plain = Ascii(70);
    crypto::Bytes raw = Decode(LumCrypt::AESEncrypt256(plain, kKey, 32));
    raw[96 + 5] ^= 0x20;  // IV byte 5
    const auto opened = LumCrypt::AESDecrypt256(crypto::Base64Encode(raw), kKey, 32);
    ASSERT_TRUE(opened.has_value());
    std::string expected = plain + std::string(26, '\0');
    expected[5] ^= 0x20;  // 'f' becomes 'F'
    EXPECT_EQ(*opened, expected);
    EXPECT_EQ(opened->substr(32), expected.substr(32));
}

TEST(LumCrypt, AnswersThatCannotBeOpenedGiveNothingWithTheirReason) {
    const crypto::Bytes emptyMac = [] {
        crypto::Bytes b(32, 0x11);  // IV only; the stored HMAC is missing
        return b;
    }();
    const std::string validEmpty = LumCrypt::AESEncrypt256("", kKey, 32);
    crypto::Bytes truncated = Decode(validEmpty);
    truncated.resize(64 - 1);  // the last HMAC byte is gone
    crypto::Bytes unaligned = Decode(LumCrypt::AESEncrypt256(Ascii(32), kKey, 32));
    unaligned.erase(unaligned.begin(), unaligned.begin() + 16);  // a half block of cipher
    struct Case {
        const char* name;
        std::string text;
        LumCrypt::OpenError error;
    };
    const std::vector<Case> cases{
        {"not base64", "not base64!", LumCrypt::OpenError::NotBase64},
        {"empty", "", LumCrypt::OpenError::TooShort},
        {"IV without HMAC", crypto::Base64Encode(emptyMac), LumCrypt::OpenError::TooShort},
        {"one HMAC byte short", crypto::Base64Encode(truncated), LumCrypt::OpenError::TooShort},
        {"half a block", crypto::Base64Encode(unaligned), LumCrypt::OpenError::NotWholeBlocks},
        {"zero HMAC", crypto::Base64Encode(crypto::Bytes(64, 0)), LumCrypt::OpenError::HmacMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        const LumCrypt::Opened opened = LumCrypt::Open(c.text, kKey, 32);
        EXPECT_EQ(opened.text, std::nullopt);
        EXPECT_EQ(opened.error, c.error);
        EXPECT_EQ(log.Lines().size(), c.error == LumCrypt::OpenError::HmacMismatch ? 1u : 0u);
    }
    // An IV size other than one block is refused both ways.
    EXPECT_EQ(LumCrypt::Open(validEmpty, kKey, 16).error, LumCrypt::OpenError::BadIvSize);
    EXPECT_THROW((void)LumCrypt::AESEncrypt256("x", kKey, 16), std::invalid_argument);
    // The valid one opens to the empty text, also when the Base64 arrives wrapped.
    std::string wrapped = validEmpty;
    wrapped.insert(40, "\r\n ");
    EXPECT_EQ(LumCrypt::AESDecrypt256(wrapped, kKey, 32), std::string());
}

TEST(LumCrypt, TheHmacCheckComparesExactlyThirtyTwoBytes) {
    const crypto::Sha256Digest mac = LumCrypt::GenerateNewHMAC(kKey, crypto::AsBytes("cipher"));
    const crypto::ByteSpan full(mac);
    crypto::Sha256Digest other = mac;
    other[31] ^= 1;
    EXPECT_TRUE(LumCrypt::checkHmac(full, full));
    EXPECT_FALSE(LumCrypt::checkHmac(other, full));
    EXPECT_FALSE(LumCrypt::checkHmac(full.first(0), full)) << "an empty stored HMAC passed";
    EXPECT_FALSE(LumCrypt::checkHmac(full.first(16), full)) << "a short stored HMAC passed";
    EXPECT_FALSE(LumCrypt::checkHmac(full.first(16), full.first(16)));
}

TEST(LumCrypt, TheFormBodyHoldsTheFourFieldsUnencodedWithTheUtf16Length) {
    struct Case {
        const char* json;
        const char* body;
    };
    const std::vector<Case> cases{
        {"{}", "serviceName=Skyhold&function=confirmCoupon&data=ab+/c=&length=2"},
        {"\xED\x95\x9C\xEA\xB8\x80", "serviceName=Skyhold&function=confirmCoupon&data=ab+/c=&length=2"},
        {"\xF0\x9F\x98\x80",
         "serviceName=Skyhold&function=confirmCoupon&data=ab+/c=&length=2"},  // one surrogate pair
        {"", "serviceName=Skyhold&function=confirmCoupon&data=ab+/c=&length=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumCrypt::FormBody("Skyhold", "confirmCoupon", "ab+/c=", c.json), c.body);

    const std::string sealed = LumCrypt::SealedFormBody("lumTest", "cryptTest", Ascii(70), kKey);
    ASSERT_TRUE(sealed.starts_with("serviceName=lumTest&function=cryptTest&data="));
    EXPECT_TRUE(sealed.ends_with("==&length=70"));
    EXPECT_EQ(sealed.size(),
              std::string("serviceName=lumTest&function=cryptTest&data=&length=70").size() + 216);
}

}  // namespace
