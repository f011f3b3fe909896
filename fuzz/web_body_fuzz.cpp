// Base64 and the web service's body cipher: Base64 over cipher | IV | HMAC-SHA256(cipher), the cipher
// Rijndael-256 CBC of the zero-padded UTF-8 text under SHA-256 of the key text. Each input goes
// through the client's own decoder (LumCrypt) and, beside it, through the format as written, from the
// primitives: Base64 decoding, the split, the HMAC, CBC decryption and the first JSON value of the
// opened text. The two must agree.
//
// Input: u8 mode, then
//   mode 0  an answer body (Base64 text): opened by LumCrypt, which must refuse exactly what the
//           format refuses (not Base64, short, not whole blocks, a wrong HMAC) and give the decrypted
//           text otherwise; beside it split, authenticated, decrypted (also when the HMAC differs, to
//           reach the cipher) and read as JSON.
//   mode 1  a plain text: sealed with a fixed IV by hand and by LumCrypt, which must give the same
//           body, then opened again; it must come back with its zero padding, at the documented sizes.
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
#include "engine/log.h"
#include "engine/utf8.h"
#include "fuzz_support.h"
#include "weblib/lum_crypt.h"

namespace {

namespace crypto = engine::crypto;
using crypto::Base64Space;
using crypto::Bytes;
using crypto::ByteSpan;

constexpr std::size_t kMac = 32;
constexpr std::size_t kIv = crypto::Rijndael256::kBlockSize;

constexpr std::string_view kKeyText = "fuzz service key";

const crypto::Sha256Digest& Key() {
    static const crypto::Sha256Digest key = crypto::Sha256(kKeyText);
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
    const LumCrypt::Opened opened = LumCrypt::Open(body, kKeyText, LumCrypt::IV_SIZE);
    VX_FUZZ_CHECK(opened.text.has_value() == (opened.error == LumCrypt::OpenError::None));
    if (opened.text) (void)engine::json::ParseFirst(*opened.text);
    const auto strict = crypto::Base64Decode(body, Base64Space::Refuse);
    const auto raw = crypto::Base64Decode(body, Base64Space::Skip);
    if (strict) VX_FUZZ_CHECK(raw && *raw == *strict);
    if (!raw) {
        VX_FUZZ_CHECK(opened.error == LumCrypt::OpenError::NotBase64);
        return;
    }
    CheckBase64(*raw);
    if (raw->size() < kIv + kMac) {
        VX_FUZZ_CHECK(opened.error == LumCrypt::OpenError::TooShort);
        return;
    }
    if ((raw->size() - kIv - kMac) % crypto::Rijndael256::kBlockSize != 0) {
        VX_FUZZ_CHECK(opened.error == LumCrypt::OpenError::NotWholeBlocks);
        return;
    }
    const std::size_t n = raw->size() - kIv - kMac;
    const ByteSpan cipher(raw->data(), n), iv(raw->data() + n, kIv), tag(raw->data() + n + kIv, kMac);
    const crypto::HmacSha256 mac(Key());
    const bool authentic = crypto::ConstantTimeEquals(mac.Compute(cipher), tag);
    const crypto::Rijndael256 rijndael(Key());
    const Bytes plain = rijndael.CbcDecrypt(iv, cipher);
    VX_FUZZ_CHECK(plain.size() == n);
    VX_FUZZ_CHECK(rijndael.CbcEncrypt(iv, plain) == Bytes(cipher.begin(), cipher.end()));
    VX_FUZZ_CHECK(opened.error ==
                  (authentic ? LumCrypt::OpenError::None : LumCrypt::OpenError::HmacMismatch));
    // Valid UTF-8 comes back byte for byte (padding NULs included).
    if (opened.text && engine::text::IsValidUtf8(crypto::AsText(plain)))
        VX_FUZZ_CHECK(*opened.text == crypto::AsText(plain));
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
    VX_FUZZ_CHECK(LumCrypt::EncryptWithIv(text, kKeyText, iv) == body);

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
    static const bool quiet = [] {
        engine::Log::SetDefaultSinkEnabled(false);  // every refused HMAC writes its log line
        return true;
    }();
    (void)quiet;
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
