// The table file reader: one table file through its real row reader, on a fresh data manager that
// already read a language table of nine languages (so per-language columns have their width).
//
// Input: u8 table (index into every language and game-data table with a row reader, in load
// order), u8 stop count (224 and up: rows 0 to n - 223, then the skip), then the file.
// The reader turns a bad file into a logged parse error (VxTableParseError); it also catches any
// other exception so the load goes on, and logs it as "parse stopped: [row N of M: ]unexpected
// error: ...": that line is a finding here (told apart from file text quoted in an ordinary error).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/reader/data_manager.h"
#include "fuzz_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kLangKind = "00_LANG_KIND_V01";

void PutI16(Bytes& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void PutI32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
}

// An unmarked language-kind table: nine rows of index and name.
std::shared_ptr<const Bytes> LanguageKinds() {
    static const auto bytes = [] {
        Bytes b;
        PutI32(b, 9);
        for (int i = 0; i < 9; ++i) {
            PutI16(b, 0);  // row prefix
            PutI32(b, i);
            const std::string name = "L" + std::to_string(i);
            PutI16(b, static_cast<int>(name.size()));
            b.insert(b.end(), name.begin(), name.end());
        }
        return std::make_shared<const Bytes>(std::move(b));
    }();
    return bytes;
}

// "table X: parse stopped: " + where ("row N of M: ", "trailer: " or nothing) + "unexpected error: ..."
bool IsUnexpectedError(std::string_view message) {
    constexpr std::string_view stopped = "parse stopped: ";
    const std::size_t at = message.find(stopped);
    if (at == std::string_view::npos) return false;
    std::string_view rest = message.substr(at + stopped.size());
    if (rest.starts_with("trailer: ")) {
        rest.remove_prefix(9);
    } else if (rest.starts_with("row ")) {
        const std::size_t colon = rest.find(": ");
        if (colon == std::string_view::npos) return false;
        const std::string_view where = rest.substr(4, colon - 4);
        if (where.find_first_not_of("0123456789- of") != std::string_view::npos) return false;
        rest.remove_prefix(colon + 2);
    }
    return rest.starts_with("unexpected error: ");
}

const std::vector<std::string_view>& Tables() {
    static const std::vector<std::string_view> tables = [] {
        vxfuzz::GuardLog(engine::LogLevel::Error, IsUnexpectedError);
        std::vector<std::string_view> out;
        VxDataManager probe;
        for (const auto* list : {&VxDataManager::LanguageAssets(), &VxDataManager::GameDataAssets()})
            for (std::string_view asset : *list)
                if (probe.MakeRowReader(asset)) out.push_back(asset);
        return out;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& tables = Tables();
    vxfuzz::Input in(data, size);
    const std::string_view asset = tables[in.U8() % tables.size()];
    const std::uint8_t stop = in.U8();
    const int stopCount = stop >= 224 ? stop - 223 : 0;
    const auto file = in.Rest();

    VxDataManager dm;
    const VxDataManager::EndCallback none;
    if (asset != kLangKind)
        VX_FUZZ_CHECK(dm.ParseTable(kLangKind, LanguageKinds(), dm.MakeRowReader(kLangKind), none));
    dm.ParseTable(asset, std::make_shared<const Bytes>(file.begin(), file.end()), dm.MakeRowReader(asset),
                  none, stopCount);
    // Every row read moves forward from a prefix inside the file, so the work is bounded by its length.
    VX_FUZZ_CHECK(static_cast<std::size_t>(dm.LoadReports().back().rowsRead) <= file.size());
    return 0;
}
