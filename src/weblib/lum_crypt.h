#pragma once
// LumCrypt: the form-body cipher of the makers' web service, and the one form body every request to
// it carries. The bytes under the Base64 text are cipher | IV | HMAC-SHA256(cipher); the cipher is
// Rijndael with a 256-bit block (the "AES" in the operation names is the service's word; AES has a
// 128-bit block) in CBC mode over the zero-padded UTF-8 text, keyed with SHA-256 of the key text.
//
// Decisions:
// - An IV is drawn from the system's cryptographic random source for every encryption, never from a
//   generator seeded per call: such IVs repeat within one clock tick.
// - The stored HMAC is compared over exactly 32 bytes in constant time. An answer that is not Base64,
//   is shorter than IV and HMAC, or whose cipher part is not whole 32-byte blocks, opens to none with
//   a reason, before any byte is compared: a short stored HMAC used to compare nothing and pass.
// - Only an HMAC mismatch writes the log line; it never carries a key.
// - Base64 answers may arrive wrapped: spaces, tabs and line breaks are skipped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.h"

class LumCrypt {
public:
    static constexpr std::size_t HMAC_SIZE = 32;
    // The IV size every caller passes; the cipher needs exactly one block.
    static constexpr int IV_SIZE = 32;
    static constexpr std::string_view HMAC_ERROR_LINE = "hmac error - indata : ";

    // Why an answer did not open.
    enum class OpenError { None, NotBase64, TooShort, NotWholeBlocks, BadIvSize, HmacMismatch };
    struct Opened {
        std::optional<std::string> text;  // the plain text, padding NULs included; none on failure
        OpenError error = OpenError::None;
    };

    // Plain text -> Base64 of cipher | IV | HMAC. ivSize must be 32 (std::invalid_argument otherwise).
    static std::string AESEncrypt256(std::string_view plain, std::string_view keyText, int ivSize);
    // The same with a given IV (tests of the layout; the service imitation of the tests).
    static std::string EncryptWithIv(std::string_view plain, std::string_view keyText,
                                     engine::crypto::ByteSpan iv);
    // Base64 text -> plain text (every decrypted byte, no padding removed); none when it does not open.
    static std::optional<std::string> AESDecrypt256(std::string_view cipherText, std::string_view keyText,
                                                    int ivSize);
    static Opened Open(std::string_view cipherText, std::string_view keyText, int ivSize);
    static std::string_view Describe(OpenError error);

    static void setRandIV(engine::crypto::MutableByteSpan iv);
    static engine::crypto::Sha256Digest getSha256Hash(std::string_view text);
    static engine::crypto::Sha256Digest GenerateNewHMAC(std::string_view keyText,
                                                        engine::crypto::ByteSpan data);
    // Exactly HMAC_SIZE bytes on both sides, compared in constant time; any other length is false.
    static bool checkHmac(engine::crypto::ByteSpan stored, engine::crypto::ByteSpan computed);

    // The request body: "serviceName=" S "&function=" F "&data=" cipher "&length=" the UTF-16 length of
    // the plain JSON, nothing percent-encoded.
    static std::string FormBody(std::string_view serviceName, std::string_view function,
                                std::string_view cipherText, std::string_view plainJson);
    // A sealed request body: the plain JSON encrypted under the key, in the four fields.
    static std::string SealedFormBody(std::string_view serviceName, std::string_view function,
                                      std::string_view plainJson, std::string_view keyText);
};
