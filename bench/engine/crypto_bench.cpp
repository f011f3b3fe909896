// Throughput of the ciphers beside the library digests, on one small, one page-sized and one large
// buffer. Run with scripts/bench.sh --benchmark_filter=Crypto. CryptoRc4/floor is OpenSSL's own RC4 on
// the same buffer with the same key.
#include <benchmark/benchmark.h>

// The floor calls the library's RC4 directly; OpenSSL 3 keeps it among the deprecated functions.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <cstdint>
#include <string_view>

#include "engine/crypto/crypto.h"

namespace crypto = engine::crypto;

namespace {

// Each size becomes a benchmark argument and comes back as state.range(0): 64 bytes, 4 << 10 =
// 4096 bytes and 1 << 20 = 1048576 bytes.
constexpr std::int64_t kSmall = 64;
constexpr std::int64_t kPage = 4 << 10;
constexpr std::int64_t kLarge = 1 << 20;

crypto::Bytes Buffer(std::int64_t n) {
    return crypto::Bytes(static_cast<std::size_t>(n), 0x5a);
}

// Needs a benchmark registered with an Arg, since range(0) is the byte count of one pass: 10
// iterations at 4096 report 40960 bytes.
void Report(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Used as text, not decoded from hex, so the floor's key is 32 bytes long.
constexpr std::string_view kRc4Key = "0123456789abcdef0123456789abcdef";

void CryptoRc4(benchmark::State& state) {
    crypto::Bytes data = Buffer(state.range(0));
    // Set up once, so the loop times the keystream and not the key schedule.
    crypto::Rc4 rc4(kRc4Key);
    for (auto _ : state) {
        // Works in place: each pass runs over the previous pass's output. RC4 does the same work
        // whatever the bytes hold, so the timing stays comparable.
        rc4.Apply(data);
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    Report(state);
}

void CryptoRc4Floor(benchmark::State& state) {
    crypto::Bytes data = Buffer(state.range(0));
    RC4_KEY key;
    RC4_set_key(&key, static_cast<int>(kRc4Key.size()),
                reinterpret_cast<const unsigned char*>(kRc4Key.data()));
    for (auto _ : state) {
        // Input and output are the same buffer, as in the engine's run, and the key state moves on
        // from call to call.
        RC4(&key, data.size(), data.data(), data.data());
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    Report(state);
}

void CryptoRijndael256CbcEncrypt(benchmark::State& state) {
    const crypto::Bytes data = Buffer(state.range(0));
    const crypto::Rijndael256 cipher(crypto::Sha256("bench key"));
    // Rijndael with a 256-bit block needs a 32-byte IV, twice the length AES takes.
    const crypto::Bytes iv(32, 7);
    for (auto _ : state) {
        // The result is a new buffer in each pass, so its creation and release are timed with the
        // cipher.
        crypto::Bytes out = cipher.CbcEncrypt(iv, data);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

void CryptoRijndael256CbcDecrypt(benchmark::State& state) {
    const crypto::Rijndael256 cipher(crypto::Sha256("bench key"));
    const crypto::Bytes iv(32, 7);
    // Sealed before the loop with the same key and IV, so only decryption is timed; Report still
    // counts the plain size.
    const crypto::Bytes sealed = cipher.CbcEncrypt(iv, Buffer(state.range(0)));
    for (auto _ : state) {
        crypto::Bytes out = cipher.CbcDecrypt(iv, sealed);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

void CryptoMd5(benchmark::State& state) {
    const crypto::Bytes data = Buffer(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Md5(data));
    Report(state);
}

void CryptoSha256(benchmark::State& state) {
    const crypto::Bytes data = Buffer(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Sha256(data));
    Report(state);
}

void CryptoHmacSha256(benchmark::State& state) {
    const crypto::Bytes data = Buffer(state.range(0));
    // Keyed outside the loop, so a pass covers just the message's MAC.
    const crypto::HmacSha256 mac(crypto::Sha256("bench key"));
    for (auto _ : state) benchmark::DoNotOptimize(mac.Compute(data));
    Report(state);
}

void CryptoBase64Encode(benchmark::State& state) {
    const crypto::Bytes data = Buffer(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Encode(data));
    Report(state);
}

void CryptoBase64Decode(benchmark::State& state) {
    // Throughput is counted in decoded bytes, not characters: 64 bytes are 88 characters of padded
    // Base64.
    const std::string text = crypto::Base64Encode(Buffer(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Decode(text, crypto::Base64Space::Refuse));
    Report(state);
}

void CryptoRijndael256KeySchedule(benchmark::State& state) {
    const auto key = crypto::Sha256("bench key");
    for (auto _ : state) {
        crypto::Rijndael256 cipher(key);
        // Passing the address makes the finished object observable, so the compiler can't drop its
        // construction.
        benchmark::DoNotOptimize(&cipher);
    }
}

}  // namespace

BENCHMARK(CryptoRc4)->Name("CryptoRc4/engine")->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
// Keep the sizes equal to those of CryptoRc4/engine, so that each size has its floor.
BENCHMARK(CryptoRc4Floor)->Name("CryptoRc4/floor")->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoRijndael256CbcEncrypt)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoRijndael256CbcDecrypt)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoMd5)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoSha256)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoHmacSha256)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoBase64Encode)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
BENCHMARK(CryptoBase64Decode)->Arg(kSmall)->Arg(kPage)->Arg(kLarge);
// Takes no Arg because the function never reads range(0); it reports time per key setup, not
// bytes.
BENCHMARK(CryptoRijndael256KeySchedule);
