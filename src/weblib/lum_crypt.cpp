/*
 * Seals a text for a form body and opens a sealed answer. Sealing runs from SealedFormBody through
 * AESEncrypt256, which draws the IV, to EncryptWithIv, which encrypts, authenticates and encodes.
 * Open walks the same layout backwards and gives a reason when it stops. Both directions derive
 * the key with getSha256Hash, so layout and key derivation must change together on both sides.
 */
#include "weblib/lum_crypt.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/utf8.h"

namespace {

namespace crypto = engine::crypto;
constexpr std::size_t kBlock = crypto::Rijndael256::kBlockSize;

// Invalid UTF-8 becomes U+FFFD; NULs stay.
std::string Utf8Text(crypto::ByteSpan bytes) {
    return engine::text::RepairUtf8(crypto::AsText(bytes));
}

void RequireIvSize(int ivSize) {
    if (ivSize != static_cast<int>(kBlock))
        throw std::invalid_argument("the form-body cipher takes a 32-byte IV, not " + std::to_string(ivSize));
}

}  // namespace

std::string LumCrypt::AESEncrypt256(std::string_view plain, std::string_view keyText, int ivSize) {
    // The check comes before the cast to an unsigned size, so a negative ivSize throws instead of
    // asking for a huge buffer.
    RequireIvSize(ivSize);
    crypto::Bytes iv(static_cast<std::size_t>(ivSize));
    setRandIV(iv);
    return EncryptWithIv(plain, keyText, iv);
}

std::string LumCrypt::EncryptWithIv(std::string_view plain, std::string_view keyText, crypto::ByteSpan iv) {
    const crypto::Sha256Digest key = getSha256Hash(keyText);
    crypto::Bytes out = crypto::Rijndael256(key).CbcEncrypt(iv, crypto::ZeroPad(crypto::AsBytes(plain)));
    // The HMAC is taken while out holds only cipher bytes. Open computes it over that same range,
    // so appending the IV first would keep sealed texts from opening.
    const crypto::Sha256Digest mac = crypto::HmacSha256(key).Compute(out);
    // A 33-byte text pads to 64 cipher bytes; with 32 of IV and 32 of HMAC that makes 128 bytes,
    // or 172 Base64 characters.
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), mac.begin(), mac.end());
    return crypto::Base64Encode(out);
}

std::optional<std::string> LumCrypt::AESDecrypt256(std::string_view cipherText, std::string_view keyText,
                                                   int ivSize) {
    return Open(cipherText, keyText, ivSize).text;
}

LumCrypt::Opened LumCrypt::Open(std::string_view cipherText, std::string_view keyText, int ivSize) {
    if (ivSize != static_cast<int>(kBlock)) return {std::nullopt, OpenError::BadIvSize};
    const auto raw = crypto::Base64Decode(cipherText, crypto::Base64Space::Skip);
    if (!raw) return {std::nullopt, OpenError::NotBase64};
    const std::size_t tail = static_cast<std::size_t>(ivSize) + HMAC_SIZE;
    if (raw->size() < tail) return {std::nullopt, OpenError::TooShort};
    // The size test above keeps this subtraction from wrapping. For 128 decoded bytes n is 64:
    // cipher 0 to 63, IV 64 to 95, HMAC 96 to 127. Exactly 64 bytes give n = 0, an empty cipher
    // that still goes on to the HMAC check.
    const std::size_t n = raw->size() - tail;
    if (n % kBlock != 0) return {std::nullopt, OpenError::NotWholeBlocks};
    const crypto::ByteSpan all(*raw);
    const crypto::ByteSpan cipher = all.first(n);
    const crypto::ByteSpan iv = all.subspan(n, static_cast<std::size_t>(ivSize));
    const crypto::ByteSpan stored = all.subspan(n + static_cast<std::size_t>(ivSize), HMAC_SIZE);
    const crypto::Sha256Digest key = getSha256Hash(keyText);
    // Compared before decryption, so a wrong key or altered cipher bytes end here and no decrypted
    // text is returned.
    if (!checkHmac(stored, crypto::HmacSha256(key).Compute(cipher))) {
        engine::Log::Warning(std::string(HMAC_ERROR_LINE) + Utf8Text(all));
        return {std::nullopt, OpenError::HmacMismatch};
    }
    return {Utf8Text(crypto::Rijndael256(key).CbcDecrypt(iv, cipher)), OpenError::None};
}

std::string_view LumCrypt::Describe(OpenError error) {
    switch (error) {
        case OpenError::None:
            return "opened";
        case OpenError::NotBase64:
            return "not Base64";
        case OpenError::TooShort:
            return "shorter than IV and HMAC";
        case OpenError::NotWholeBlocks:
            return "cipher is not whole 32-byte blocks";
        case OpenError::BadIvSize:
            return "IV size is not 32";
        case OpenError::HmacMismatch:
            return "hmac mismatch";
    }
    return "unknown";
}

void LumCrypt::setRandIV(crypto::MutableByteSpan iv) {
    crypto::RandomBytes(iv);
}

crypto::Sha256Digest LumCrypt::getSha256Hash(std::string_view text) {
    return crypto::Sha256(text);
}

crypto::Sha256Digest LumCrypt::GenerateNewHMAC(std::string_view keyText, crypto::ByteSpan data) {
    return crypto::HmacSha256(getSha256Hash(keyText)).Compute(data);
}

bool LumCrypt::checkHmac(crypto::ByteSpan stored, crypto::ByteSpan computed) {
    if (stored.size() != HMAC_SIZE || computed.size() != HMAC_SIZE) return false;
    return crypto::ConstantTimeEquals(stored, computed);
}

std::string LumCrypt::FormBody(std::string_view serviceName, std::string_view function,
                               std::string_view cipherText, std::string_view plainJson) {
    std::string body;
    // The four field names with their signs take 36 characters; the other 12 leave room for the
    // digits of the length.
    body.reserve(48 + serviceName.size() + function.size() + cipherText.size());
    body += "serviceName=";
    body += serviceName;
    body += "&function=";
    body += function;
    body += "&data=";
    body += cipherText;
    body += "&length=";
    // Counted on the plain JSON, not on the cipher text: a character above U+FFFF is 4 bytes of
    // UTF-8 but adds 2 here.
    body += std::to_string(engine::text::Utf16Length(plainJson));
    return body;
}

std::string LumCrypt::SealedFormBody(std::string_view serviceName, std::string_view function,
                                     std::string_view plainJson, std::string_view keyText) {
    return FormBody(serviceName, function, AESEncrypt256(plainJson, keyText, IV_SIZE), plainJson);
}
