// Base64 and the web service's body cipher: Base64 over cipher | IV | HMAC-SHA256(cipher), the cipher
// Rijndael-256 CBC of the zero-padded UTF-8 text under SHA-256 of the key text. The client has no
// decoder of its own for answers yet, so this target opens an answer the way the format is written,
// from the primitives the decoder will use: Base64 decoding, the split, the HMAC, CBC decryption and
// the first JSON value of the opened text.
//
// Input: u8 mode, then
//   mode 0  an answer body (Base64 text): decoded; when it has the form, split, authenticated,
//           decrypted (also when the HMAC differs, to reach the cipher) and read as JSON.
//   mode 1  a plain text: sealed with a fixed IV, then opened again; it must come back with its
//           zero padding, at the documented sizes.
// Every input also checks Base64 both ways: decode(encode(bytes)) gives the bytes, and a text that
// decodes re-encodes to one that decodes to the same bytes; white space inside is skipped by the
// lenient decoder (answers may arrive wrapped) and refused by the strict one, and whatever the strict
// decoder takes the lenient one reads the same.
// Nothing throws for bad input here: decoding gives none; the cipher's std::invalid_argument is for
// lengths this target never passes, so it would be a finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.h"
#include "engine/json.h"
#include "fuzz_support.h"

namespace {

namespace crypto = engine::crypto;
using crypto::Base64Space;
using crypto::Bytes;
using crypto::ByteSpan;

constexpr std::size_t kMac = 32;
constexpr std::size_t kIv = crypto::Rijndael256::kBlockSize;

const crypto::Sha256Digest& Key() {
    static const crypto::Sha256Digest key = crypto::Sha256("fuzz service key");
    return key;
}

void CheckBase64(ByteSpan bytes) {
    const std::string text = crypto::Base64Encode(bytes);
    VX_FUZZ_CHECK(text.size() == (bytes.size() + 2) / 3 * 4);
    const auto back = crypto::Base64Decode(text, Base64Space::Refuse);
    VX_FUZZ_CHECK(back && *back == Bytes(bytes.begin(), bytes.end()));
    // White space anywhere: skipped, or refused.
    std::string broken;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 19 == 7) broken += (i % 2 ? "\r\n" : " \t");
        broken += text[i];
    }
    const auto spaced = crypto::Base64Decode(broken, Base64Space::Skip);
    VX_FUZZ_CHECK(spaced && *spaced == *back);
    if (broken.size() != text.size()) VX_FUZZ_CHECK(!crypto::Base64Decode(broken, Base64Space::Refuse));
}

void Open(std::string_view body) {
    const auto strict = crypto::Base64Decode(body, Base64Space::Refuse);
    const auto raw = crypto::Base64Decode(body, Base64Space::Skip);
    if (strict) VX_FUZZ_CHECK(raw && *raw == *strict);
    if (!raw) return;
    CheckBase64(*raw);
    if (raw->size() < kIv + kMac || (raw->size() - kIv - kMac) % crypto::Rijndael256::kBlockSize != 0) return;
    const std::size_t n = raw->size() - kIv - kMac;
    const ByteSpan cipher(raw->data(), n), iv(raw->data() + n, kIv), tag(raw->data() + n + kIv, kMac);
    const crypto::HmacSha256 mac(Key());
    const bool authentic = crypto::ConstantTimeEquals(mac.Compute(cipher), tag);
    const crypto::Rijndael256 rijndael(Key());
    const Bytes plain = rijndael.CbcDecrypt(iv, cipher);
    VX_FUZZ_CHECK(plain.size() == n);
    VX_FUZZ_CHECK(rijndael.CbcEncrypt(iv, plain) == Bytes(cipher.begin(), cipher.end()));
    (void)authentic;
    (void)engine::json::ParseFirst(crypto::AsText(plain));
}

void SealAndOpen(std::string_view text) {
    static const crypto::Sha256Digest iv = crypto::Sha256("fuzz iv");
    const crypto::Rijndael256 rijndael(Key());
    const Bytes padded = crypto::ZeroPad(crypto::AsBytes(text));
    VX_FUZZ_CHECK(padded.size() % kIv == 0 && padded.size() - text.size() < kIv);
    Bytes sealed = rijndael.CbcEncrypt(iv, padded);
    const auto tag = crypto::HmacSha256(Key()).Compute(sealed);
    sealed.insert(sealed.end(), iv.begin(), iv.end());
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    const std::string body = crypto::Base64Encode(sealed);
    VX_FUZZ_CHECK(body.size() == (padded.size() + kIv + kMac + 2) / 3 * 4);

    const auto raw = crypto::Base64Decode(body, Base64Space::Refuse);
    VX_FUZZ_CHECK(raw && *raw == sealed);
    const std::size_t n = raw->size() - kIv - kMac;
    VX_FUZZ_CHECK(n == padded.size());
    const ByteSpan cipher(raw->data(), n);
    VX_FUZZ_CHECK(crypto::ConstantTimeEquals(crypto::HmacSha256(Key()).Compute(cipher),
                                             ByteSpan(raw->data() + n + kIv, kMac)));
    const Bytes opened = rijndael.CbcDecrypt(ByteSpan(raw->data() + n, kIv), cipher);
    VX_FUZZ_CHECK(opened == padded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vxfuzz::Input in(data, size);
    const std::uint8_t mode = in.U8();
    const auto rest = in.Rest();
    CheckBase64(rest);
    const std::string_view text = crypto::AsText(rest);
    if (mode % 2 == 0)
        Open(text);
    else
        SealAndOpen(text);
    return 0;
}
