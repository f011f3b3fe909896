#include "engine/crypto/base64.h"

#include <array>

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kPad = -3;
constexpr std::int8_t kBad = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = kBad;
    for (int k = 0; k < 64; ++k) t[static_cast<unsigned char>(kAlphabet[k])] = static_cast<std::int8_t>(k);
    t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
    t['='] = kPad;
    return t;
}

constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(ByteSpan data) {
    std::string out((data.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const std::uint8_t* p = data.data();
    std::size_t k = 0;
    for (; k + 3 <= data.size(); k += 3, o += 4) {
        const std::uint32_t v = (std::uint32_t{p[k]} << 16) | (std::uint32_t{p[k + 1]} << 8) | p[k + 2];
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    const std::size_t rest = data.size() - k;
    if (rest > 0) {
        // The last group keeps its '=' padding from the fill above.
        const std::uint32_t v = (std::uint32_t{p[k]} << 16) | (rest == 2 ? std::uint32_t{p[k + 1]} << 8 : 0);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text, Base64Space space) {
    const bool skipSpace = space == Base64Space::Skip;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;  // sextets of the current group
    int count = 0;            // characters in the current group, pads included
    int pads = 0;             // pads seen; once one is seen only pads (and skipped space) may follow
    for (const char ch : text) {
        const std::int8_t v = kDecode[static_cast<unsigned char>(ch)];
        if (v == kSkip) {
            if (skipSpace) continue;
            return std::nullopt;
        }
        if (v == kBad) return std::nullopt;
        if (v == kPad) {
            // A pad may only stand in the third or fourth place of the last group.
            if (count < 2) return std::nullopt;
            ++pads;
            group <<= 6;
        } else {
            if (pads > 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            if (pads < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
            if (pads < 1) out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
            // A padded group must be the last one: pads stays set, so any later character fails.
        }
    }
    if (count != 0) return std::nullopt;
    return out;
}

}  // namespace engine::crypto
