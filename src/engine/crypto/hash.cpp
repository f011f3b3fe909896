#include "engine/crypto/hash.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <atomic>
#include <climits>
#include <stdexcept>
#include <string>

namespace engine::crypto {
namespace {

[[noreturn]] void Fail(const char* what) {
    const unsigned long code = ERR_get_error();
    char text[256] = "no library error";
    if (code != 0) ERR_error_string_n(code, text, sizeof(text));
    ERR_clear_error();
    throw std::runtime_error(std::string("crypto: ") + what + ": " + text);
}

// Fetched once: the implicit fetch behind EVP_md5()/EVP_sha256() costs more than hashing a short text.
const EVP_MD* FetchedDigest(const char* name) {
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (!md) Fail("digest is not available");
    return md;  // kept for the life of the process
}

template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, ByteSpan data) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1 || size != N) {
        Fail("digest failed");
    }
    return out;
}

struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
};
struct MacCtxDeleter {
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};
using MacCtxPtr = std::unique_ptr<EVP_MAC_CTX, MacCtxDeleter>;

}  // namespace

Md5Digest Md5(ByteSpan data) {
    static const EVP_MD* const md = FetchedDigest("MD5");
    return Digest<16>(md, data);
}

Sha256Digest Sha256(ByteSpan data) {
    static const EVP_MD* const md = FetchedDigest("SHA256");
    return Digest<32>(md, data);
}

namespace detail {

struct Hmac::Impl {
    MacCtxPtr keyed;
    // One finished context kept for the next Compute, which re-keys it in place instead of copying the
    // keyed one (the copy costs more than the digest of a small file). A second Compute running at the
    // same time copies, as before.
    std::atomic<EVP_MAC_CTX*> spare{nullptr};
    ~Impl() { EVP_MAC_CTX_free(spare.load()); }
};

Hmac::Hmac(const char* digestName, ByteSpan key) : impl_(std::make_unique<Impl>()) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (!mac) Fail("HMAC is not available");
    MacCtxPtr ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx) Fail("cannot make an HMAC context");
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(digestName), 0),
        OSSL_PARAM_construct_end(),
    };
    // The library refuses a null key pointer even for length 0, so an empty key points at a dummy byte.
    static const std::uint8_t kEmpty = 0;
    const std::uint8_t* keyData = key.empty() ? &kEmpty : key.data();
    if (EVP_MAC_init(ctx.get(), keyData, key.size(), params) != 1) Fail("cannot key the HMAC");
    impl_->keyed = std::move(ctx);
}

Hmac::~Hmac() = default;
Hmac::Hmac(Hmac&&) noexcept = default;
Hmac& Hmac::operator=(Hmac&&) noexcept = default;

void Hmac::Compute(ByteSpan data, std::uint8_t* out, std::size_t outSize) const {
    MacCtxPtr ctx(impl_->spare.exchange(nullptr));
    if (ctx) {
        // A null key starts the context again under the key it holds.
        if (EVP_MAC_init(ctx.get(), nullptr, 0, nullptr) != 1) Fail("cannot restart the HMAC");
    } else {
        ctx.reset(EVP_MAC_CTX_dup(impl_->keyed.get()));
        if (!ctx) Fail("cannot copy the HMAC context");
    }
    if (!data.empty() && EVP_MAC_update(ctx.get(), data.data(), data.size()) != 1) Fail("HMAC update failed");
    std::size_t written = 0;
    if (EVP_MAC_final(ctx.get(), out, &written, outSize) != 1 || written != outSize)
        Fail("HMAC final failed");
    EVP_MAC_CTX* expected = nullptr;
    if (impl_->spare.compare_exchange_strong(expected, ctx.get())) ctx.release();
}

}  // namespace detail

void RandomBytes(MutableByteSpan out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t chunk = std::min<std::size_t>(out.size() - done, INT_MAX);
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) Fail("the random source failed");
        done += chunk;
    }
}

Bytes RandomBytes(std::size_t n) {
    Bytes out(n);
    RandomBytes(out);
    return out;
}

bool ConstantTimeEquals(ByteSpan a, ByteSpan b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
