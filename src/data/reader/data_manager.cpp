/*
 * Turns the bytes of one table file into rows and files the outcome as a load report. A load puts
 * the bytes into the shared reader state (m_bytes, m_readPos, m_currentFilename), either by a
 * resource fetch or directly, and ParseLoaded then runs ParseFrame over them. ParseFrame walks
 * marker, row count, rows and trailer, while the row reader it calls pulls cells through the
 * position readers, which throw on a read outside the file. ParseLoaded catches that, logs it and
 * drops its hold on the bytes. The reader state serves one file at a time, so loads on a manager
 * must follow one another.
 */
#include "data/reader/data_manager.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/util/little_endian.h"
#include "data/reader/table_layout.h"
#include "data/tables/all_tables.h"
#include "engine/asset.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/utf8.h"

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
// Differs from -1 (no row) and from the row indexes (0 and up), so ParseLoaded can tell from
// m_parseRow which part of the file failed.
constexpr int kTrailerRow = -2;  // m_parseRow while the trailer is read

// Set before each row and back to 0 when the rows end or the parse fails. Being per thread, it
// lets a static function answer without a manager, and parses on different threads do not see each
// other's counts.
thread_local std::size_t t_rowsLeft = 0;  // RowsLeftInParse

// Positions stay ints; a move that would leave the int range stops at its edge (and the next read
// fails there).
int ClampPos(std::int64_t pos) {
    return static_cast<int>(std::clamp(pos, kIntMin, kIntMax));
}

std::string DecodeText(const std::uint8_t* data, std::size_t count) {
    return engine::text::RepairUtf8(std::string_view(reinterpret_cast<const char*>(data), count));
}

// Swaps the three characters "{0}" of the format for the name: "TUTORIAL" gives "data/TUTORIAL".
// The format must keep that placeholder, as replace throws when find comes back empty-handed.
std::string DataPath(std::string_view fileName) {
    std::string path(VxDataManager::DATA_PATH_FORMAT);
    path.replace(path.find("{0}"), 3, fileName);
    return path;
}

// The end of the write is worked out in 64 bits, so an index near the int limit cannot wrap past
// the check. A 4-byte value in a 10-byte array fits at index 6 but not at 7.
template <class T>
void WriteLittle(T value, VxDataManager::Bytes& bytes, int index) {
    constexpr int n = sizeof(T);
    if (index < 0 || static_cast<std::int64_t>(index) + n > static_cast<std::int64_t>(bytes.size()))
        throw std::out_of_range("table writer: index outside the array");
    VxLittleEndian::Store(value, bytes.data() + index);
}

}  // namespace

VxDataManager::VxDataManager()
    : m_achievementTables(std::make_unique<VxAchievementTables>()),
      m_awakeningTables(std::make_unique<VxAwakeningTables>()),
      m_battlePassTables(std::make_unique<VxBattlePassTables>()),
      m_buffTables(std::make_unique<VxBuffTables>()),
      m_dungeonTables(std::make_unique<VxDungeonTables>()),
      m_enchantTables(std::make_unique<VxEnchantTables>()),
      m_eventTables(std::make_unique<VxEventTables>()),
      m_forgeTables(std::make_unique<VxForgeTables>()),
      m_gambleTables(std::make_unique<VxGambleTables>()),
      m_hunterTables(std::make_unique<VxHunterTables>()),
      m_itemTables(std::make_unique<VxItemTables>()),
      m_monsterTables(std::make_unique<VxMonsterTables>()),
      m_optionTables(std::make_unique<VxOptionTables>()),
      m_packageTables(std::make_unique<VxPackageTables>()),
      m_passiveTables(std::make_unique<VxPassiveTables>()),
      m_recipeTables(std::make_unique<VxRecipeTables>()),
      m_replacementTables(std::make_unique<VxReplacementTables>()),
      m_rewardTables(std::make_unique<VxRewardTables>()),
      m_shopTables(std::make_unique<VxShopTables>()),
      m_skillTables(std::make_unique<VxSkillTables>()),
      m_slotTables(std::make_unique<VxSlotTables>()),
      m_stageTables(std::make_unique<VxStageTables>()),
      m_statTables(std::make_unique<VxStatTables>()),
      m_tutorialTables(std::make_unique<VxTutorialTables>()),
      m_vipTables(std::make_unique<VxVipTables>()) {
    m_loadReports.reserve(LanguageAssets().size() + GameDataAssets().size());
}
VxDataManager::~VxDataManager() = default;

// ---- primitives ---------------------------------------------------------------------------------

void VxDataManager::Need(std::int64_t pos, std::int64_t count) const {
    const std::int64_t size = m_bytes ? static_cast<std::int64_t>(m_bytes->size()) : 0;
    if (!m_bytes) throw VxTableParseError("no file is loaded");
    // Compares with size - count rather than adding to pos, so a huge pos cannot overflow. In a
    // 10-byte file a 4-byte read passes at offset 6 and throws at 7; a read of 0 bytes passes at
    // offset 10.
    if (pos < 0 || count < 0 || pos > size - count)
        throw VxTableParseError("a read of " + std::to_string(count) + " bytes at offset " +
                                std::to_string(pos) + " lies outside the file (length " +
                                std::to_string(size) + ")");
}

std::uint8_t VxDataManager::ByteAtOffset(int& pos) const {
    Need(pos, 1);
    const std::uint8_t v = (*m_bytes)[static_cast<std::size_t>(pos)];
    pos += 1;
    return v;
}

// The read comes before the move, here and in the readers below, so a read that throws leaves pos
// at the start of the value.
std::int16_t VxDataManager::ShortAtOffset(int& pos) const {
    const std::int16_t v = ByteToInt16(pos);
    pos += 2;
    return v;
}

std::int32_t VxDataManager::IntAtOffset(int& pos) const {
    const std::int32_t v = ByteToInt32(pos);
    pos += 4;
    return v;
}

std::int64_t VxDataManager::Int64AtOffset(int& pos) const {
    const std::int64_t v = ByteToInt64(pos);
    pos += 8;
    return v;
}

float VxDataManager::FloatAtOffset(int& pos) const {
    const std::int32_t bits = ByteToInt32(pos);
    pos += 4;
    return std::bit_cast<float>(bits);
}

std::string VxDataManager::StringAtOffset(int& pos) const {
    const std::int64_t start = pos;
    const std::int16_t count = ShortAtOffset(pos);
    const std::int64_t next = start + 2 + count;
    // The position moves before the count is judged, so a cell that yields the empty text still
    // counts as consumed. A count of 5 at offset 10 covers bytes 12 to 16 and leaves pos at 17; a
    // count of -5 at offset 20 moves it back to 17.
    pos = ClampPos(next);
    if (count < 0 || next > static_cast<std::int64_t>(m_bytes->size())) return {};
    // The row readers' decoding and trim, so a cell reads the same either way.
    std::string repaired;
    return std::string(
        VxRowReads::Text(VxRawText{m_bytes->data() + start + 2, static_cast<std::size_t>(count)}, repaired));
}

std::int16_t VxDataManager::ByteToInt16(int index) const {
    Need(index, 2);
    return VxLittleEndian::Load<std::int16_t>(m_bytes->data() + index);
}

std::int32_t VxDataManager::ByteToInt32(int index) const {
    Need(index, 4);
    return VxLittleEndian::Load<std::int32_t>(m_bytes->data() + index);
}

std::int64_t VxDataManager::ByteToInt64(int index) const {
    Need(index, 8);
    return VxLittleEndian::Load<std::int64_t>(m_bytes->data() + index);
}

std::string VxDataManager::BytesToStr(int index, int count) const {
    if (!m_bytes || index < 0 || count < 0) return {};
    if (static_cast<std::int64_t>(index) + count > static_cast<std::int64_t>(m_bytes->size())) return {};
    return DecodeText(m_bytes->data() + index, static_cast<std::size_t>(count));
}

void VxDataManager::Int16ToByte(std::int16_t value, Bytes& bytes, int index) {
    WriteLittle(value, bytes, index);
}
void VxDataManager::Int32ToByte(std::int32_t value, Bytes& bytes, int index) {
    WriteLittle(value, bytes, index);
}
void VxDataManager::Int64ToByte(std::int64_t value, Bytes& bytes, int index) {
    WriteLittle(value, bytes, index);
}

bool VxDataManager::HasTableMarker(std::span<const std::uint8_t> bytes) {
    // The length test must come first: equal reads three bytes from the span without checking that
    // it has them.
    return bytes.size() >= 3 &&
           std::equal(m_bombomShakeItShakeIt.begin(), m_bombomShakeItShakeIt.end(), bytes.begin());
}

bool VxDataManager::BytesEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // Refusing empty input means that a file ending right after its key, with no stored digest,
    // counts as a mismatch.
    if (a.empty() || b.empty() || a.size() != b.size()) return false;
    return std::equal(a.begin(), a.end(), b.begin());
}

// ---- record storage -----------------------------------------------------------------------------

std::size_t VxDataManager::RowsLeftInParse() {
    return t_rowsLeft;
}

// The counter is shared by the whole process, so a slot number means the same record type in every
// manager; each manager maps it to its own blocks through m_current.
std::size_t VxDataManager::NewRecordPoolSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

VxDataManager::RecordBlock* VxDataManager::RecordPool(std::size_t slot) {
    return m_recordBlocks.Current(slot);
}

VxDataManager::RecordBlock& VxDataManager::NewRecordBlock(std::size_t slot) {
    return m_recordBlocks.Add(slot);
}

VxDataManager::RecordBlock* VxDataManager::RecordBlocks::Current(std::size_t slot) {
    // Entries are 1-based so that 0 can mean "no block yet": an entry of 3 names m_blocks[2].
    return slot < m_current.size() && m_current[slot] != 0 ? &m_blocks[m_current[slot] - 1] : nullptr;
}

VxDataManager::RecordBlock& VxDataManager::RecordBlocks::Add(std::size_t slot) {
    constexpr std::size_t kTypes = 128;  // more than the record types of every table together
    if (m_blocks.empty()) {
        m_blocks.reserve(kTypes);
        m_current.reserve(kTypes);
    }
    // Slots are numbered across the process and may arrive here in any order, so the gaps are
    // filled with 0. A first block for slot 5 grows m_current to six entries and sets the last to
    // 1.
    if (slot >= m_current.size()) m_current.resize(slot + 1, 0);
    m_blocks.emplace_back();
    // Taken after emplace_back, the size is already 1 + the new block's index. The slot's earlier
    // block stays in m_blocks, with its records, until the destructor; it is just no longer the
    // one being filled.
    m_current[slot] = m_blocks.size();
    return m_blocks.back();
}

VxDataManager::RecordBlocks::~RecordBlocks() {
    // A block whose data was never allocated has no destroy function and is passed over.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
        if (it->destroy) it->destroy(*it);
}

// ---- the frame ----------------------------------------------------------------------------------

void VxDataManager::SetBytes(std::shared_ptr<const Bytes> bytes) {
    m_bytes = std::move(bytes);
    m_readPos = 0;
}

bool VxDataManager::ParseTable(std::string_view assetName, std::shared_ptr<const Bytes> bytes,
                               const RowReader& DoLoop, const EndCallback& DoEnd, int stopCount) {
    // The name goes in first because ParseLoaded takes the report's asset name and its log texts
    // from m_currentFilename.
    m_currentFilename.assign(assetName);
    SetBytes(std::move(bytes));
    return ParseLoaded(DoLoop, DoEnd, stopCount);
}

bool VxDataManager::ParseLoaded(const RowReader& DoLoop, const EndCallback& DoEnd, int stopCount) {
    VxTableLoadReport report;
    report.asset = m_currentFilename;
    report.found = m_bytes != nullptr;
    report.hasReader = static_cast<bool>(DoLoop);
    bool ok = true;
    if (!m_bytes) {
        engine::Log::Warning("table " + m_currentFilename + ": " + DataPath(m_currentFilename) +
                             " not found; its holdings stay empty");
    } else {
        // A failure before the first row, such as a file too short for its row count, is then
        // logged without a row number.
        m_parseRow = -1;
        std::string failure;
        try {
            ParseFrame(DoLoop, DoEnd, stopCount, report);
        } catch (const VxTableParseError& e) {
            failure = e.what();
        } catch (const std::exception& e) {
            // A fault in a row reader must not stop the sequence either.
            failure = std::string("unexpected error: ") + e.what();
        }
        if (!failure.empty()) {
            ok = false;
            std::string where;
            if (m_parseRow >= 0)
                where = "row " + std::to_string(m_parseRow) + " of " + std::to_string(report.rowCount) + ": ";
            else if (m_parseRow == kTrailerRow)
                where = "trailer: ";
            engine::Log::Error("table " + m_currentFilename + ": parse stopped: " + where + failure +
                               " (rows kept: " + std::to_string(report.rowsRead) + ")");
        }
        // A throw skips the resets inside ParseFrame, so they are repeated here; otherwise
        // RowsLeftInParse would go on answering for a parse that is over.
        m_parseRow = -1;
        t_rowsLeft = 0;
    }
    m_bytes.reset();
    m_loadReports.push_back(std::move(report));
    return ok;
}

void VxDataManager::ParseFrame(const RowReader& DoLoop, const EndCallback& DoEnd, int stopCount,
                               VxTableLoadReport& report) {
    const std::int64_t size = static_cast<std::int64_t>(m_bytes->size());
    // Positions are ints, so a longer file could not be addressed to its end.
    if (size > kIntMax) throw VxTableParseError("the file is larger than a table file can be");
    Need(0, 3);  // the marker test reads bytes 0 to 2 of every file
    report.marked = HasTableMarker(*m_bytes);
    if (report.marked) m_readPos += 3;
    // In a marked file the count sits in bytes 3 to 6 and the first row starts at 7; in an
    // unmarked one these are 0 to 3 and 4. A negative count runs no rows.
    const std::int32_t rowCount = IntAtOffset(m_readPos);
    report.rowCount = rowCount;

    if (!DoLoop) {
        engine::Log::Warning("table " + m_currentFilename + ": " + std::to_string(rowCount) +
                             " rows left unread: the table has no row reader yet");
        return;
    }

    for (int i = 0; i < rowCount; ++i) {
        // The test is "greater than", so stopCount + 1 rows are read. With stopCount 2 and 10
        // rows, rows 0 to 2 are read and 7 are skipped; if the last one was 20 bytes long without
        // its prefix, the position moves on by 7 * 22 = 154 bytes.
        if (stopCount > 0 && i > stopCount) {
            const std::int64_t skip =
                static_cast<std::int64_t>(rowCount - i) * (std::int64_t{m_lastRowLength} + 2);
            m_readPos = ClampPos(std::int64_t{m_readPos} + skip);
            break;
        }
        m_parseRow = i;
        const int rowStart = m_readPos;
        // Must be set before DoLoop, since holdings and record blocks are sized from it during the
        // call. A damaged count of 1000000 with 30 bytes left gives 1 + 30 / 3 = 11.
        t_rowsLeft = static_cast<std::size_t>(
            std::min<std::int64_t>(rowCount - i, 1 + std::max<std::int64_t>(size - rowStart, 0) / 3));
        // The row prefix, skipped unread; Need names the read that fails (checked inline first, as every
        // row passes it).
        if (m_readPos < 0 || m_readPos > size - 2) Need(m_readPos, 2);
        m_readPos += 2;
        DoLoop(i, rowCount);
        // A text cell with a negative count can pull the position back. In a row starting at 100,
        // a first cell at 102 with count -6 ends at 98, which is refused here.
        if (m_readPos <= rowStart)
            throw VxTableParseError("the row ends at offset " + std::to_string(m_readPos) +
                                    ", not after its start " + std::to_string(rowStart));
        // The length leaves out the 2-byte prefix, which the skip above adds again: a row from 100
        // to 130 gives 28.
        if (stopCount > 0) m_lastRowLength = m_readPos - rowStart - 2;
        ++report.rowsRead;
    }
    m_parseRow = -1;
    t_rowsLeft = 0;

    if (report.marked) {
        m_parseRow = kTrailerRow;
        ReadTrailer(report);
        m_parseRow = -1;
    }
    // Runs after the digest step even when the digest differs, since a mismatch does not throw. If
    // DoEnd itself throws, parsed stays false.
    if (DoEnd) DoEnd();
    report.parsed = true;
}

void VxDataManager::ReadTrailer(VxTableLoadReport& report) {
    const auto& bytes = *m_bytes;
    const std::int64_t size = static_cast<std::int64_t>(bytes.size());
    // The first marked file supplies the key, and the HMAC built from it serves every later file
    // of this manager. Later files have their own length and key bytes stepped over, taking
    // m_keyLength as the key's size.
    if (!m_tableHmac) {
        const std::int16_t keyLength = ShortAtOffset(m_readPos);
        if (keyLength < 0) throw VxTableParseError("negative key length " + std::to_string(keyLength));
        Need(m_readPos, keyLength);
        m_tableHmac = std::make_unique<engine::crypto::HmacMd5>(
            std::span<const std::uint8_t>(bytes.data() + m_readPos, static_cast<std::size_t>(keyLength)));
        m_keyLength = keyLength;
    } else {
        m_readPos = ClampPos(std::int64_t{m_readPos} + 2);  // this file's own key length, unread
    }
    const std::int64_t digestStart = std::int64_t{m_readPos} + m_keyLength;
    // Also covers the branch above that steps over the length field without reading it.
    if (m_readPos < 0 || digestStart > size)
        throw VxTableParseError("the key runs past the end of the file (length " + std::to_string(size) +
                                ")");
    m_readPos = static_cast<int>(digestStart);
    // Everything after the key counts as the digest, so extra bytes at the end of the file make
    // the lengths differ and the comparison fail.
    const std::int64_t storedLength = size - digestStart;
    // This is the offset of the key length field, so the digest covers marker, row count and rows.
    // With 1000 bytes, a 16-byte key and a 16-byte digest, the digest starts at 984 and the
    // covered part ends at 1000 - 16 - 16 - 2 = 966.
    const std::int64_t coveredEnd = size - m_keyLength - storedLength - 2;
    if (coveredEnd < 0) throw VxTableParseError("no bytes before the key length field");

    const auto digest = m_tableHmac->Compute(
        std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(coveredEnd)));
    report.digestChecked = true;
    report.digestMatched = BytesEqual(
        digest,
        std::span<const std::uint8_t>(bytes.data() + digestStart, static_cast<std::size_t>(storedLength)));
    if (!report.digestMatched)
        engine::Log::Error(
            "table " + m_currentFilename +
            ": the digest does not match (the file is damaged or was written with another table "
            "key); its rows are kept");
}

// ---- routines -----------------------------------------------------------------------------------

engine::Routine VxDataManager::LoadTextAsset(std::string fileName) {
    m_readPos = 0;
    // Cleared before the fetch so that a missing asset leaves null, which ParseLoaded reports as a
    // missing file, and not the bytes of an earlier table.
    m_bytes.reset();
    m_currentFilename = fileName;
    // The pointer made here shares ownership of the whole asset but points at its byte vector:
    // nothing is copied, and the asset lives as long as anyone holds the bytes.
    if (auto asset = engine::Resources::Load<engine::TextAsset>(DataPath(fileName)))
        m_bytes = std::shared_ptr<const Bytes>(asset, &asset->bytes());
    co_await engine::NextFrame{};
}

// The parameters are taken by value because the parse runs after a suspension; references could
// outlive the caller's arguments by then.
engine::Routine VxDataManager::LoadTable(std::string assetName, RowReader DoLoop, EndCallback DoEnd,
                                         int stopCount) {
    co_await LoadTextAsset(assetName);
    ParseLoaded(DoLoop, DoEnd, stopCount);
}

bool VxDataManager::LoadTextAssetSync(std::string_view fileName) {
    (void)fileName;
    return false;
}

void VxDataManager::LoadTableSync(std::string_view assetName, const RowReader& DoLoop,
                                  const EndCallback& DoEnd) {
    (void)assetName;
    (void)DoLoop;
    (void)DoEnd;
}

void VxDataManager::Init() {
    EndCallback none;
    for (auto asset : LanguageAssets()) LoadTableSync(asset, MakeRowReader(asset), none);
}

// Sets the loaded flag without filing a row, so IsLoaded alone does not tell that the holdings are
// filled.
void VxDataManager::LoadSync() {
    if (m_isLoaded) return;
    EndCallback none;
    LoadTableSync("TUTORIAL", MakeRowReader("TUTORIAL"), none);
    m_isLoaded = true;
}
