// JSON: the whole-text and first-value parsers (web answers end in the cipher's NUL padding), the
// writers, and record reading.
//
// Input: the text. The parsers and FromText give none for bad text and never throw.
// Checks: a parsed value nests no deeper than the limit; its compact and pretty texts parse back to a
// value with the same compact text; the first value of a text followed by NULs is the value of the
// text; a record read from a text writes a text that reads back to an equal record.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "fuzz_support.h"

namespace vxfuzz {

struct Inner {
    std::int32_t id = 0;
    std::string name;
    bool operator==(const Inner&) const = default;
};
ENGINE_JSON_FIELDS(Inner, id, name)

// One member of every kind records use.
struct Record {
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint8_t u8 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    bool flag = false;
    float f32 = 0;
    double f64 = 0;
    std::string text;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::map<std::string, double> byName;
    std::optional<std::string> maybe;
    std::vector<Inner> inner;
    Inner one;
    engine::json::Value raw;
    bool operator==(const Record&) const = default;
};
ENGINE_JSON_FIELDS(Record, i32, i64, u8, u32, u64, flag, f32, f64, text, numbers, flags, byName, maybe, inner,
                   one, raw)

}  // namespace vxfuzz

namespace {

using engine::json::Value;

int Depth(const Value& v) {
    int deepest = 0;
    if (v.is_array() || v.is_object())
        for (const auto& e : v) {
            const int d = Depth(e);
            if (d > deepest) deepest = d;
        }
    return (v.is_array() || v.is_object()) ? deepest + 1 : 0;
}

void CheckValue(const Value& v) {
    VX_FUZZ_CHECK(Depth(v) <= engine::json::kMaxDepth);
    const std::string compact = engine::json::Dump(v);
    const auto again = engine::json::Parse(compact);
    VX_FUZZ_CHECK(again.has_value());
    VX_FUZZ_CHECK(engine::json::Dump(*again) == compact);
    const auto pretty = engine::json::Parse(engine::json::DumpPretty(v));
    VX_FUZZ_CHECK(pretty.has_value());
    VX_FUZZ_CHECK(engine::json::Dump(*pretty) == compact);
}

template <class T>
void CheckRecord(std::string_view text) {
    const auto record = engine::json::FromText<T>(text);
    if (!record) return;
    const auto back = engine::json::FromText<T>(engine::json::ToText(*record));
    VX_FUZZ_CHECK(back.has_value());
    VX_FUZZ_CHECK(*back == *record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto whole = engine::json::Parse(text);
    if (whole) {
        CheckValue(*whole);
        // A whole text is also its own first value, and the cipher's padding changes nothing.
        std::string padded(text);
        padded.append(31, '\0');
        const auto first = engine::json::ParseFirst(padded);
        VX_FUZZ_CHECK(first.has_value());
        VX_FUZZ_CHECK(engine::json::Dump(*first) == engine::json::Dump(*whole));
    }
    if (const auto first = engine::json::ParseFirst(text)) CheckValue(*first);
    CheckRecord<vxfuzz::Record>(text);
    CheckRecord<std::vector<vxfuzz::Inner>>(text);
    CheckRecord<std::map<std::string, std::int64_t>>(text);
    return 0;
}
