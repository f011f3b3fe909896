#pragma once
// Shared by the table reader tests: a byte builder written by hand (independent of the table writer,
// so a fault shared by both cannot hide), and an engine fixture whose resource root is a fresh folder
// the test fills with table files.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/reader/data_manager.h"
#include "engine/crypto/hash.h"
#include "engine/file.h"
#include "engine/object.h"
#include "engine/test/fixture.h"

namespace vxtest {

using Bytes = std::vector<std::uint8_t>;

class ByteBuilder {
public:
    ByteBuilder& Marker() { return Raw({0xEF, 0xBB, 0xBF}); }
    ByteBuilder& U8(std::uint8_t v) { return Little(v, 1); }
    ByteBuilder& I16(std::int16_t v) { return Little(static_cast<std::uint16_t>(v), 2); }
    ByteBuilder& I32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    ByteBuilder& I64(std::int64_t v) { return Little(static_cast<std::uint64_t>(v), 8); }
    ByteBuilder& F32(float v) { return Little(std::bit_cast<std::uint32_t>(v), 4); }
    ByteBuilder& Prefix(std::uint16_t v = 0) { return Little(v, 2); }
    // An i16 byte count and the bytes.
    ByteBuilder& Str(std::string_view text) {
        I16(static_cast<std::int16_t>(text.size()));
        return Raw(text);
    }
    ByteBuilder& Raw(std::string_view text) {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Raw(std::initializer_list<std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The trailer of a marked file: key length, key, HMAC-MD5 of every byte so far.
    ByteBuilder& Trailer(std::string_view key) {
        const auto digest = engine::crypto::HmacMd5(key).Compute(std::span<const std::uint8_t>(m_bytes));
        I16(static_cast<std::int16_t>(key.size()));
        Raw(key);
        m_bytes.insert(m_bytes.end(), digest.begin(), digest.end());
        return *this;
    }
    std::size_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }
    std::shared_ptr<const Bytes> Shared() const { return std::make_shared<const Bytes>(m_bytes); }

private:
    ByteBuilder& Little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes m_bytes;
};

// What a query found. When it found nothing the test fails and ends there, as an ASSERT would, so a
// missing row never dereferences null and takes the rest of the executable with it.
template <class T>
const T& Found(const T* found, std::source_location where = std::source_location::current()) {
    if (!found) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "the query found nothing";
        throw std::runtime_error("the query found nothing");
    }
    return *found;
}

inline std::shared_ptr<const Bytes> Share(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

// An engine with an empty resource root of the test's own and a data manager on an object.
class TableFixture : public engine::test::EngineFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        m_root = dataFolder() / "resources";
        std::filesystem::create_directories(m_root / "data");
        config.resourceRoot = m_root;
        config.loadLayers = false;
    }

    VxDataManager& dm() {
        if (!m_dm) m_dm = VxDataManager::Instance();
        return *m_dm;
    }

    void WriteTable(std::string_view asset, const Bytes& bytes) {
        ASSERT_TRUE(engine::File::WriteAll(
            m_root / "data" / (std::string(asset) + ".bytes"),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    }

    // Starts the routine on the data manager and steps until it ends; returns the frames it took.
    int RunToEnd(engine::Routine routine, int maxFrames = 400) {
        engine::RoutineHandle handle = dm().StartRoutine(std::move(routine));
        auto done = [&handle] { return handle.finished(); };
        return RunUntil(done, maxFrames);
    }

    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
    VxDataManager* m_dm = nullptr;
};

}  // namespace vxtest
