#pragma once
// Shared by the fuzz targets: a reader over the input bytes, checks that end the run, and a log
// guard that turns the "unexpected failure" lines of parsers that catch everything into findings.
//
// A target catches the exceptions its parser documents for bad input and nothing else; whatever
// else escapes, or any failed check, is a finding (libFuzzer reports the crash, the corpus replay
// fails its test).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace vxfuzz {

// Prints the failed check and aborts, so both libFuzzer and the replay see a crash.
[[noreturn]] void Fail(std::string_view what, const char* file, int line);

#define VX_FUZZ_CHECK(cond)                                     \
    do {                                                        \
        if (!(cond)) ::vxfuzz::Fail(#cond, __FILE__, __LINE__); \
    } while (0)

// Switches the default log sink off (the parsers log every refusal) and aborts on any message of
// the given level that the predicate calls a finding (none given: every message of that level).
// Call once.
void GuardLog(engine::LogLevel level, std::function<bool(std::string_view)> isFinding = {});

// Reads the input front to back; past the end every number reads 0 and every text is empty.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t U8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint16_t U16() {
        const std::uint16_t lo = U8();
        return static_cast<std::uint16_t>(lo | (U8() << 8));
    }
    std::uint32_t U32() {
        const std::uint32_t lo = U16();
        return lo | (static_cast<std::uint32_t>(U16()) << 16);
    }
    // Up to n bytes.
    std::span<const std::uint8_t> Bytes(std::size_t n) {
        n = n < m_size - m_pos ? n : m_size - m_pos;
        std::span<const std::uint8_t> out(m_data + m_pos, n);
        m_pos += n;
        return out;
    }
    std::span<const std::uint8_t> Rest() { return Bytes(m_size - m_pos); }
    std::string_view RestText() {
        const auto rest = Rest();
        return {reinterpret_cast<const char*>(rest.data()), rest.size()};
    }
    std::size_t Remaining() const { return m_size - m_pos; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace vxfuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
