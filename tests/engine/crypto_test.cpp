#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/crypto.h"

namespace crypto = engine::crypto;
using crypto::Bytes;

namespace {

Bytes Hex(std::string_view text) {
    auto bytes = crypto::FromHex(text);
    if (!bytes) throw std::runtime_error("bad hex in test: " + std::string(text));
    return *bytes;
}

Bytes Repeat(std::uint8_t value, std::size_t n) {
    return Bytes(n, value);
}

// ---------------------------------------------------------------------------------------------------
// RC4: RFC 6229 section 2, keystream rows (16 bytes at the given offset; the 64-bit key's row is the 8
// bytes that are quoted for it).

struct Rc4Row {
    const char* key;
    std::size_t offset;
    const char* keystream;
};

const Rc4Row kRc4Rows[] = {
    {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
    {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
    {"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
    {"0102030405", 256, "1cfcf62b03eddb641d77dfcf7f8d8c93"},
    {"0102030405", 1536, "d8729db41882259bee4f825325f5a130"},
    {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
    {"01020304050607", 0, "293f02d47f37c9b633f2af5285feb46b"},
    {"0102030405060708", 0, "97ab8a1bf0afb961"},
    {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
    {"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
    {"0102030405060708090a0b0c0d0e0f10", 1536, "ffa0b514647ec04f6306b892ae661181"},
    {"0102030405060708090a0b0c0d0e0f10", 4096, "a36a4c301ae8ac13610ccbc12256cacc"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 0,
     "eaa6bd25880bf93d3f5d1e4ca2611d91"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 16,
     "cfa45c9f7e714b54bdfa80027cb14380"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 1536,
     "3e34135c79db010200767651cf263073"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 4080,
     "a13a7c79c7e119b5ab0296ab28c300b9"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 4096,
     "f3e4c0a2e02d1d01f7f0a74618af2b48"},
    {"833222772a", 0, "80ad97bdc973df8a2e879e92a497efda"},
    {"833222772a", 16, "20f060c2f2e5126501d3d4fea10d5fc0"},
    {"833222772a", 240, "faa148e99046181fec6b2085f3b20ed9"},
};

TEST(Rc4, KeystreamMatchesRfc6229) {
    for (const Rc4Row& row : kRc4Rows) {
        SCOPED_TRACE(std::string(row.key) + " @" + std::to_string(row.offset));
        const Bytes expected = Hex(row.keystream);
        // The keystream is what RC4 XORs into zero bytes.
        Bytes stream(row.offset + expected.size(), 0);
        crypto::Rc4(Hex(row.key)).Apply(stream);
        EXPECT_EQ(crypto::ToHex({stream.data() + row.offset, expected.size()}), row.keystream);
    }
}

TEST(Rc4, StateCarriesAcrossCallsOfAnySize) {
    const Bytes key = Hex("0102030405060708090a0b0c0d0e0f10");
    Bytes whole(4112, 0);
    crypto::Rc4(key).Apply(whole);

    crypto::Rc4 pieces(key);
    Bytes joined;
    for (const std::size_t n : {1, 15, 0, 100, 1420, 2575}) {
        Bytes part(n, 0);
        pieces.Apply(part);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    joined.push_back(pieces.NextByte());  // NextByte continues the same stream
    EXPECT_EQ(joined, whole);
}

TEST(Rc4, SeparateInstancesWithTheSameKeyDecrypt) {
    const std::string text = "frames are enciphered in the order they are sent";
    const Bytes plain(text.begin(), text.end());
    crypto::Rc4 send("session key");
    crypto::Rc4 receive("session key");

    Bytes wire(plain.size());
    send.Apply(plain, wire);
    EXPECT_NE(wire, plain);
    Bytes back = wire;
    receive.Apply(back);  // in place
    EXPECT_EQ(back, plain);
}

TEST(Rc4, CopiesGoOnAloneAndKeysPast256BytesUseTheirFirst256) {
    crypto::Rc4 original("copy me");
    Bytes head(10, 0);
    original.Apply(head);
    crypto::Rc4 copy = original;
    Bytes a(64, 0), b(64, 0);
    original.Apply(a);  // the original moves on
    copy.Apply(b);      // the copy starts where the original was, not after it
    EXPECT_EQ(a, b);

    Bytes longKey(300);
    for (std::size_t i = 0; i < longKey.size(); ++i) longKey[i] = static_cast<std::uint8_t>(i * 7 + 1);
    Bytes fromLong(512, 0), fromFirst(512, 0);
    crypto::Rc4(longKey).Apply(fromLong);
    crypto::Rc4(crypto::ByteSpan(longKey).first(256)).Apply(fromFirst);
    EXPECT_EQ(fromLong, fromFirst);
}

TEST(Rc4, RejectsAnEmptyKeyAndMismatchedBuffers) {
    EXPECT_THROW(crypto::Rc4(Bytes{}), std::invalid_argument);
    EXPECT_THROW(crypto::Rc4(std::string_view{}), std::invalid_argument);
    crypto::Rc4 rc4("k");
    Bytes in(4), out(3);
    EXPECT_THROW(rc4.Apply(in, out), std::invalid_argument);
}

// ---------------------------------------------------------------------------------------------------
// Digests and MACs.

TEST(Md5, MatchesRfc1321TestSuite) {
    const std::pair<const char*, const char*> rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : rows) {
        EXPECT_EQ(crypto::ToHex(crypto::Md5(std::string_view(text))), digest) << '"' << text << '"';
    }
}

TEST(Sha256, MatchesFips180Examples) {
    EXPECT_EQ(crypto::ToHex(crypto::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(crypto::ToHex(crypto::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(crypto::ToHex(crypto::Sha256(Repeat('a', 1000000))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(crypto::ToHex(crypto::Sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

struct MacRow {
    const char* name;
    Bytes key;
    Bytes data;
    const char* mac;
};

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Counting(std::size_t n) {
    Bytes b(n);
    for (std::size_t k = 0; k < n; ++k) b[k] = static_cast<std::uint8_t>(k + 1);
    return b;
}

TEST(HmacMd5, MatchesRfc2202) {
    const MacRow rows[] = {
        {"1", Repeat(0x0b, 16), Text("Hi There"), "9294727a3638bb1c13f48ef8158bfc9d"},
        {"2", Text("Jefe"), Text("what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738"},
        {"3", Repeat(0xaa, 16), Repeat(0xdd, 50), "56be34521d144c88dbb8c733f0e8b3f6"},
        {"4", Counting(25), Repeat(0xcd, 50), "697eaf0aca3a3aea3a75164746ffaa79"},
        {"5", Repeat(0x0c, 16), Text("Test With Truncation"), "56461ef2342edc00f9bab995690efd4c"},
        {"6", Repeat(0xaa, 80), Text("Test Using Larger Than Block-Size Key - Hash Key First"),
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
        {"7", Repeat(0xaa, 80),
         Text("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
         "6f630fad67cda0ee1fb1f562db3aa53e"},
    };
    for (const MacRow& row : rows) {
        EXPECT_EQ(crypto::ToHex(crypto::HmacMd5(row.key).Compute(row.data)), row.mac)
            << "test case " << row.name;
    }
}

TEST(HmacSha256, MatchesRfc4231) {
    const MacRow rows[] = {
        {"1", Repeat(0x0b, 20), Text("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"2", Text("Jefe"), Text("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"3", Repeat(0xaa, 20), Repeat(0xdd, 50),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"4", Counting(25), Repeat(0xcd, 50),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"6", Repeat(0xaa, 131), Text("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"7", Repeat(0xaa, 131),
         Text("This is a test using a larger than block-size key and a larger than block-size data. The key "
              "needs "
              "to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const MacRow& row : rows) {
        EXPECT_EQ(crypto::ToHex(crypto::HmacSha256(row.key).Compute(row.data)), row.mac)
            << "test case " << row.name;
    }
    // Test case 5 is quoted truncated to 128 bits.
    const auto mac5 = crypto::HmacSha256(Repeat(0x0c, 20)).Compute("Test With Truncation");
    EXPECT_EQ(crypto::ToHex({mac5.data(), 16}), "a3b6167473100ee06e0c796c2955552b");
}

TEST(HmacObject, KeyedObjectIsReusableAndSharedAcrossThreads) {
    // One keyed object, many messages: each Compute must start from the key alone, not from the previous
    // message's state.
    const crypto::HmacSha256 mac(Text("Jefe"));
    const auto first = mac.Compute("what do ya want for nothing?");
    EXPECT_EQ(crypto::ToHex(mac.Compute("Hi There")),
              crypto::ToHex(crypto::HmacSha256(Text("Jefe")).Compute("Hi There")));
    EXPECT_EQ(mac.Compute("what do ya want for nothing?"), first);
    // The kept context restarts under the key after any message, the empty one included.
    const crypto::HmacMd5 md5(Text("Jefe"));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(crypto::ToHex(md5.Compute("what do ya want for nothing?")),
                  "750c783e6ab0b503eaa86e310a5db738");
        EXPECT_EQ(md5.Compute(""), crypto::HmacMd5(Text("Jefe")).Compute(""));
    }

    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) {
                if (mac.Compute("what do ya want for nothing?") != first) ++mismatches[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(HmacObject, EmptyKeyAndEmptyMessage) {
    // The commonly quoted HMAC examples with an empty key over an empty message.
    EXPECT_EQ(crypto::ToHex(crypto::HmacMd5(Bytes{}).Compute(Bytes{})), "74e6f7298a9c2d168935f58c001bad88");
    EXPECT_EQ(crypto::ToHex(crypto::HmacSha256(Bytes{}).Compute(Bytes{})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(RandomBytes, GivesTheRequestedCountAndFreshValues) {
    EXPECT_TRUE(crypto::RandomBytes(0).empty());
    const Bytes a = crypto::RandomBytes(32);
    const Bytes b = crypto::RandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);  // equal with probability 2^-256
    EXPECT_NE(a, Bytes(32, 0));
}

TEST(ConstantTimeEquals, ComparesContentAndLength) {
    const Bytes mac = Hex("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    Bytes lastDiffers = mac;
    lastDiffers.back() ^= 1;
    EXPECT_TRUE(crypto::ConstantTimeEquals(mac, mac));
    EXPECT_FALSE(crypto::ConstantTimeEquals(mac, lastDiffers));
    // A short stored MAC must never pass as a prefix.
    EXPECT_FALSE(crypto::ConstantTimeEquals(crypto::ByteSpan(mac).first(0), mac));
    EXPECT_FALSE(crypto::ConstantTimeEquals(crypto::ByteSpan(mac).first(16), mac));
    EXPECT_TRUE(crypto::ConstantTimeEquals(Bytes{}, Bytes{}));
}

// ---------------------------------------------------------------------------------------------------
// Base64.

TEST(Base64, MatchesRfc4648Section10BothWays) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : rows) {
        EXPECT_EQ(crypto::Base64Encode(std::string_view(plain)), encoded);
        for (const crypto::Base64Space space : {crypto::Base64Space::Refuse, crypto::Base64Space::Skip}) {
            const auto decoded = crypto::Base64Decode(encoded, space);
            ASSERT_TRUE(decoded.has_value()) << encoded;
            EXPECT_EQ(crypto::AsText(*decoded), plain);
        }
    }
}

TEST(Base64, RoundTripsEveryByteValueAndTail) {
    Bytes all(256);
    for (int k = 0; k < 256; ++k) all[k] = static_cast<std::uint8_t>(k);
    for (std::size_t n = 250; n <= 256; ++n) {
        const Bytes data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        const std::string text = crypto::Base64Encode(data);
        EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
        EXPECT_EQ(crypto::Base64Decode(text, crypto::Base64Space::Refuse), data) << n;
    }
    EXPECT_EQ(crypto::Base64Encode(Hex("fbff")), "+/8=");
}

// Skipping spaces, tabs and line breaks is the caller's choice; the strict decoder refuses each of them.
TEST(Base64, SpaceTabAndLineBreaksAreSkippedOnlyWhenAskedFor) {
    for (const char* text : {"Zm9v\r\nYmFy", " Zm9vYmFy ", "Zm 9v\tYm\nFy", "Zm9vYg=\n=", "Zm9vYg==\r\n",
                             "Zm9vYmFy\n", "\tZm9vYmFy", "Zm9vYmFy\r"}) {
        const auto decoded = crypto::Base64Decode(text, crypto::Base64Space::Skip);
        ASSERT_TRUE(decoded.has_value()) << '"' << text << '"';
        EXPECT_EQ(crypto::AsText(*decoded).substr(0, 4), "foob") << '"' << text << '"';
        EXPECT_FALSE(crypto::Base64Decode(text, crypto::Base64Space::Refuse).has_value())
            << '"' << text << '"';
    }
}

TEST(Base64, MalformedInputGivesNone) {
    for (const crypto::Base64Space space : {crypto::Base64Space::Refuse, crypto::Base64Space::Skip}) {
        for (const char* text : {"Zm9", "Zg", "Z", "Zg=", "Zm9v=", "Z===", "====", "Zg=a",
                                 "Zg==Zg==", "Zm9v!", "Zm-v", "Zm_v", "Zm9v\v", "Zm9v\f", "Zm 9", " Zg="}) {
            EXPECT_FALSE(crypto::Base64Decode(text, space).has_value()) << '"' << text << '"';
        }
        // An embedded NUL is a malformed character, not the end of the text.
        EXPECT_FALSE(crypto::Base64Decode(std::string_view("Zg==\0", 5), space).has_value());
        // Unused low bits of the last group are ignored.
        EXPECT_EQ(crypto::Base64Decode("Zh==", space), Text("f"));
    }
}

// ---------------------------------------------------------------------------------------------------
// Rijndael-256.

// Known answers from published tables, stored in tests/data/engine/crypto/rijndael256_kat.txt: the NESSIE
// project's Rijndael-256-256 vectors (Set 1 and Set 2 rows and an iterated row) and Brian Gladman's
// block-256 / key-256 vector.
struct KatRow {
    std::string name;
    Bytes key, plain, cipher;
    int iterations = 1;
};

std::vector<KatRow> LoadKat() {
    const std::string path = std::string(VX_TEST_DATA_DIR) + "/engine/crypto/rijndael256_kat.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<KatRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, plain, cipher;
        KatRow row;
        fields >> row.name >> key >> plain >> cipher >> row.iterations;
        if (!fields) throw std::runtime_error("bad row: " + line);
        row.key = Hex(key);
        row.plain = Hex(plain);
        row.cipher = Hex(cipher);
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(Rijndael256, EcbMatchesPublishedKnownAnswers) {
    const auto rows = LoadKat();
    ASSERT_EQ(rows.size(), 10u);
    for (const KatRow& row : rows) {
        SCOPED_TRACE(row.name);
        const crypto::Rijndael256 cipher(row.key);
        crypto::Rijndael256::Block block;
        std::copy(row.plain.begin(), row.plain.end(), block.begin());
        for (int k = 0; k < row.iterations; ++k) cipher.EncryptBlock(block, block);
        EXPECT_EQ(crypto::ToHex(block), crypto::ToHex(row.cipher));
        for (int k = 0; k < row.iterations; ++k) cipher.DecryptBlock(block, block);
        EXPECT_EQ(crypto::ToHex(block), crypto::ToHex(row.plain));
    }
}

TEST(Rijndael256, CbcChainsBlocksThroughTheIv) {
    // With the plaintext block as IV and a zero data block, the first CBC block is E(IV), which the
    // published row gives; the second is E(C1 xor P2).
    const KatRow gladman = LoadKat().back();
    ASSERT_EQ(gladman.name, "gladman");
    const crypto::Rijndael256 cipher(gladman.key);
    Bytes data(64, 0);
    for (int k = 32; k < 64; ++k) data[k] = static_cast<std::uint8_t>(k);
    const Bytes out = crypto::Rijndael256::CbcEncrypt(gladman.key, gladman.plain, data);
    ASSERT_EQ(out.size(), 64u);
    EXPECT_EQ(crypto::ToHex({out.data(), 32}), crypto::ToHex(gladman.cipher));

    crypto::Rijndael256::Block second;
    for (int k = 0; k < 32; ++k) second[k] = out[k] ^ data[32 + k];
    cipher.EncryptBlock(second, second);
    EXPECT_EQ(crypto::ToHex({out.data() + 32, 32}), crypto::ToHex(second));
    EXPECT_EQ(cipher.CbcDecrypt(gladman.plain, out), data);
}

TEST(Rijndael256, CbcRoundTripsAndAChangedIvTouchesOnlyTheFirstBlock) {
    const Bytes key = crypto::RandomBytes(32);
    const Bytes iv = crypto::RandomBytes(32);
    for (const std::size_t n : {0, 32, 96, 4096}) {
        const Bytes plain = crypto::RandomBytes(n);
        const Bytes sealed = crypto::Rijndael256::CbcEncrypt(key, iv, plain);
        EXPECT_EQ(sealed.size(), n);
        EXPECT_EQ(crypto::Rijndael256::CbcDecrypt(key, iv, sealed), plain) << n;
    }
    const Bytes plain = crypto::RandomBytes(96);
    const Bytes sealed = crypto::Rijndael256::CbcEncrypt(key, iv, plain);
    Bytes otherIv = iv;
    otherIv[5] ^= 0x40;
    const Bytes opened = crypto::Rijndael256::CbcDecrypt(key, otherIv, sealed);
    EXPECT_EQ(opened[5], plain[5] ^ 0x40);
    EXPECT_TRUE(std::equal(opened.begin() + 32, opened.end(), plain.begin() + 32));
}

TEST(Rijndael256, RejectsBadLengthsKeysAndIvs) {
    const Bytes key(32, 1), iv(32, 2);
    for (const std::size_t n : {1, 31, 33, 63}) {
        EXPECT_THROW(crypto::Rijndael256::CbcEncrypt(key, iv, Bytes(n)), std::invalid_argument) << n;
        EXPECT_THROW(crypto::Rijndael256::CbcDecrypt(key, iv, Bytes(n)), std::invalid_argument) << n;
    }
    for (const std::size_t n : {0, 16, 24, 31, 33}) {
        EXPECT_THROW(crypto::Rijndael256(Bytes(n)), std::invalid_argument) << n;
        EXPECT_THROW(crypto::Rijndael256::CbcEncrypt(key, Bytes(n), Bytes(32)), std::invalid_argument) << n;
    }
}

TEST(ZeroPad, PadsToTheNextMultipleOnlyWhenNeeded) {
    const std::pair<std::size_t, std::size_t> rows[] = {{0, 0},   {1, 32},  {31, 32},
                                                        {32, 32}, {33, 64}, {70, 96}};
    for (const auto& [in, out] : rows) {
        const Bytes data(in, 0x5a);
        const Bytes padded = crypto::ZeroPad(data);
        ASSERT_EQ(padded.size(), out) << in;
        EXPECT_TRUE(std::equal(data.begin(), data.end(), padded.begin()));
        EXPECT_TRUE(std::all_of(padded.begin() + static_cast<std::ptrdiff_t>(in), padded.end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(crypto::ZeroPad(Bytes(5), 4).size(), 8u);
    EXPECT_THROW(crypto::ZeroPad(Bytes(5), 0), std::invalid_argument);
}

// The web form body seals text as Base64(CBC(zero-padded text) | IV | HMAC-SHA256(cipher)) under
// SHA-256(key text). This checks the primitives compose to the documented sizes and open again.
TEST(CryptoPrimitives, ComposeIntoTheSealedFormBody) {
    const auto key = crypto::Sha256("12345");
    const crypto::HmacSha256 mac(key);
    auto seal = [&](std::string_view text) {
        const Bytes iv = crypto::RandomBytes(32);
        Bytes out = crypto::Rijndael256::CbcEncrypt(key, iv, crypto::ZeroPad(crypto::AsBytes(text)));
        const auto tag = mac.Compute(out);
        out.insert(out.end(), iv.begin(), iv.end());
        out.insert(out.end(), tag.begin(), tag.end());
        return crypto::Base64Encode(out);
    };
    const std::string seventy(70, 'x');
    const std::string sealed = seal(seventy);
    EXPECT_EQ(sealed.size(), 216u);
    EXPECT_EQ(sealed.substr(sealed.size() - 2), "==");
    EXPECT_EQ(seal("").size(), 88u);

    // The answer body may come wrapped; its decoder skips the line breaks.
    const std::optional<Bytes> decoded =
        crypto::Base64Decode(sealed.substr(0, 76) + "\r\n" + sealed.substr(76), crypto::Base64Space::Skip);
    ASSERT_TRUE(decoded.has_value());
    const Bytes& raw = *decoded;
    ASSERT_EQ(raw.size(), 160u);
    const crypto::ByteSpan body(raw.data(), 96), iv(raw.data() + 96, 32), tag(raw.data() + 128, 32);
    EXPECT_TRUE(crypto::ConstantTimeEquals(mac.Compute(body), tag));
    const Bytes opened = crypto::Rijndael256::CbcDecrypt(key, iv, body);
    EXPECT_EQ(crypto::AsText(opened).substr(0, 70), seventy);
    EXPECT_EQ(opened.back(), 0);
}

TEST(CryptoHex, ParsesEitherCaseAndRejectsJunk) {
    EXPECT_EQ(crypto::FromHex("00ff A0\n0b"), (Bytes{0x00, 0xff, 0xa0, 0x0b}));
    EXPECT_EQ(crypto::ToHex(Bytes{0x00, 0xff, 0xa0}), "00ffa0");
    EXPECT_FALSE(crypto::FromHex("abc").has_value());
    EXPECT_FALSE(crypto::FromHex("a b").has_value());
    EXPECT_FALSE(crypto::FromHex("0g").has_value());
}

}  // namespace
