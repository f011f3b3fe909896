// Parsing every authored table through the client's reader, beside its floors over the same bytes:
// a plain HMAC-MD5 (the digest every marked file costs anyway) and a memcpy. Run from the repository
// root:
//   scripts/bench.sh --benchmark_filter=Tables
// The content folder is "content" below the working directory, or $VX_CONTENT_DIR.
//
// Pairs (subject / floor): Tables/parse / Tables/floor (HMAC-MD5), TablesBytes/parse / TablesBytes/floor
// (memcpy).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/content_build.h"
#include "data/reader/data_manager.h"
#include "engine/crypto/hash.h"

namespace {

struct Built {
    std::vector<std::pair<std::string, std::shared_ptr<const std::vector<std::uint8_t>>>> tables;
    std::string key;
    std::int64_t bytes = 0;
    std::string error;
};

const Built& Content() {
    static const Built built = [] {
        Built b;
        const char* env = std::getenv("VX_CONTENT_DIR");
        const std::filesystem::path dir = env ? env : "content";
        std::string error;
        const auto key = VxReadTableKeyFile(dir / "table_key.txt", error);
        const auto result = VxBuildContent({dir, {}, key, false});
        if (!error.empty() || !result.ok() || result.tables.empty()) {
            b.error = !error.empty() ? error
                      : result.ok()  ? "no tables in " + dir.string()
                                     : result.errors.front();
            return b;
        }
        b.key = key.value_or("");
        for (const auto& t : result.tables) {
            b.tables.emplace_back(t.asset, std::make_shared<const std::vector<std::uint8_t>>(t.bytes));
            b.bytes += static_cast<std::int64_t>(t.bytes.size());
        }
        return b;
    }();
    return built;
}

// Every table into a fresh manager (which is destroyed with its holdings inside the loop too).
void BM_Tables_Parse(benchmark::State& state) {
    const Built& content = Content();
    if (!content.error.empty()) return state.SkipWithError(content.error.c_str());
    VxDataManager::EndCallback none;
    for (auto _ : state) {
        VxDataManager dm;
        for (const auto& [asset, bytes] : content.tables)
            dm.ParseTable(asset, bytes, dm.MakeRowReader(asset), none);
        benchmark::DoNotOptimize(dm.m_langTable.size());
    }
    state.SetBytesProcessed(state.iterations() * content.bytes);
    state.counters["tables"] = static_cast<double>(content.tables.size());
}
// Named "<group>/floor" and "<group>/<subject>" so the runner prints each ratio.
BENCHMARK(BM_Tables_Parse)->Name("Tables/parse");
BENCHMARK(BM_Tables_Parse)->Name("TablesBytes/parse");

void BM_Tables_Parse_floor_hmac(benchmark::State& state) {
    const Built& content = Content();
    if (!content.error.empty()) return state.SkipWithError(content.error.c_str());
    for (auto _ : state) {
        const engine::crypto::HmacMd5 mac(content.key);
        for (const auto& [asset, bytes] : content.tables) benchmark::DoNotOptimize(mac.Compute(*bytes));
    }
    state.SetBytesProcessed(state.iterations() * content.bytes);
}
BENCHMARK(BM_Tables_Parse_floor_hmac)->Name("Tables/floor");

void BM_Tables_Parse_floor_memcpy(benchmark::State& state) {
    const Built& content = Content();
    if (!content.error.empty()) return state.SkipWithError(content.error.c_str());
    std::vector<std::uint8_t> out(static_cast<std::size_t>(content.bytes));
    for (auto _ : state) {
        std::uint8_t* o = out.data();
        for (const auto& [asset, bytes] : content.tables) {
            std::memcpy(o, bytes->data(), bytes->size());
            o += bytes->size();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * content.bytes);
}
BENCHMARK(BM_Tables_Parse_floor_memcpy)->Name("TablesBytes/floor");

}  // namespace
