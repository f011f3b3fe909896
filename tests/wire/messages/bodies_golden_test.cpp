// Wire bytes of the session, account, hunter, dungeon flow and dungeon information bodies, written out by
// hand from the protocol's field tables, and the result codes of every answer by name and number. The
// generated round trips cannot see a field of the wrong width or order as long as Read and Write agree;
// these bytes can.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/enum_names.h"
#include "wire/messages/bodies.h"
#include "wire/transport/packet_reader.h"
#include "wire_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using wiretest::Hex;
using wiretest::ToBytes;
using wiretest::ToHex;

// Checks message bodies against bytes written by hand, and answer codes against their names and
// numbers. Golden wraps a body of any type into a GoldenCase, whose two closures hide that type,
// so that one array can mix messages. CheckGolden then compares what the body writes with the
// expected bytes and decodes those same bytes back into an equal body. Bodies that carry large
// records take their expected bytes from the record's own writer, so these cases prove the framing
// around it. The result code tests stand apart: they render each enum as text and compare it with
// a table.
struct GoldenCase {
    // The pointer is kept as it is, so the text has to outlive the case; the cases here pass
    // string literals.
    const char* name;
    std::function<Bytes()> write;
    // Takes the bytes as an argument instead of calling write itself, which lets CheckGolden feed
    // it the expected bytes.
    std::function<::testing::AssertionResult(const Bytes&)> readsBack;
    Bytes expected;
};

// T needs a constructor that takes a VxPacketReader, an equality operator and support in ToBytes.
// Each closure captures its own copy of the body, so the case stays valid after the arguments of
// this call are gone.
template <class T>
GoldenCase Golden(const char* name, T body, Bytes expected) {
    return GoldenCase{name, [body] { return ToBytes(body); },
                      [body](const Bytes& bytes) -> ::testing::AssertionResult {
                          // A new reader for each call starts at the first byte, so the check can
                          // run again on the same bytes.
                          VxPacketReader reader = wiretest::ReaderOf(bytes);
                          // Construction from the reader is the decoding step. Input that ends too
                          // early throws VxPacketError here, so such a case fails through the
                          // exception and does not reach the comparisons below.
                          T read(reader);
                          // Equality covers the values that were decoded. It is tested first, so a
                          // body with wrong fields is reported as such even when bytes are left
                          // over as well.
                          if (!(read == body)) return ::testing::AssertionFailure() << "fields differ";
                          // A body can compare equal and still have stopped early, for instance
                          // when the expected bytes end in a field the message does not have. The
                          // remaining count catches that.
                          if (reader.Remaining() != 0)
                              return ::testing::AssertionFailure() << reader.Remaining() << " bytes left";
                          return ::testing::AssertionSuccess();
                      },
                      std::move(expected)};
}

// Overload for bytes given as hex text. The type of the third argument selects it, and the call
// inside passes a Bytes value, so it reaches the overload above and does not call itself. Spaces
// in the text only group the fields for the reader: cases use one or two of them freely.
template <class T>
GoldenCase Golden(const char* name, T body, const char* hex) {
    // Hex turns text into bytes here, and ToHex goes the other way. The bodytest helper that is
    // also called Hex, used by the neighbouring family tests, turns bytes into text, so the two
    // cannot be exchanged.
    return Golden(name, std::move(body), Hex(hex));
}

// Joins the parts in the order given and adds no separator or length. A list is therefore spelled
// as its count followed by its entries, as in Cat({one, ToBytes(record)}). An empty part adds
// nothing.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each case writes exactly its bytes and reads them back to the same body, consuming all of them.
void CheckGolden(std::span<const GoldenCase> cases) {
    // The two checks are independent because the second one decodes the expected bytes, not the
    // written ones. If Write and Read shared the same mistake, a plain round trip would pass, but
    // here both would disagree with the fixed bytes.
    for (const GoldenCase& c : cases) {
        // The trace adds the case name to each failure in this pass of the loop; without it a
        // failure in a long table would show bytes but not the message they belong to.
        SCOPED_TRACE(c.name);
        const Bytes written = c.write();
        // Comparing hex text makes a failure print readable bytes. EXPECT lets the loop go on, so
        // one wrong body does not hide the result of the read or of later cases.
        EXPECT_EQ(ToHex(written), ToHex(c.expected));
        EXPECT_TRUE(c.readsBack(c.expected));
    }
}

// A record with every field set to something other than its default, for bodies that carry it.
template <class R>
R Filled(std::uint32_t seed) {
    // The record starts from its defaults and the filler then sets its fields. Callers give each
    // record its own seed, which is also how to tell their sources apart when a case fails.
    R record;
    wiretest::RandomFiller(seed).Fill(record);
    return record;
}

// A reward takes 20 bytes on the wire: u64 id, i32 code, i64 amount. Gained(9, -3, 100) becomes 09
// and seven zeros, then FD FF FF FF, then 64 and seven zeros. Negative codes and amounts are used
// in some cases to show that the sign survives.
VxGainedItemInfo Gained(std::uint64_t uniqueId, std::int32_t code, std::int64_t amount) {
    VxGainedItemInfo g;
    g.m_uniqueId = uniqueId;
    g.m_itemCode = code;
    g.m_amount = amount;
    return g;
}

// The kill count stays at its default, which the expected bytes require to be 0. Kill(1) therefore
// writes 01 00 00 00 for the id and four zero bytes for the count, eight bytes per entry.
VxMonsterKillInfo Kill(std::uint32_t id) {
    VxMonsterKillInfo k;
    k.m_monsterId = id;
    return k;
}

// A leave report as the client builds it: kind, key and the extra value; every other field 0.
VxDungeonResultInfo Report(std::uint16_t kind, std::uint64_t id, std::uint16_t outcome,
                           std::int32_t extra = 0) {
    // The members not assigned below keep their defaults, and the leave cases count on these being
    // zero: four zero bytes after the kind, REPORT_ZEROS_AFTER_KEY after the outcome, and an empty
    // battle log. A changed default in this record would show up in each of those cases.
    VxDungeonResultInfo r;
    r.m_dungeonType = kind;
    // The id is unsigned, so callers spell negative ids as complements: ~1ull is -2 in two's
    // complement and goes out as FE followed by seven FF.
    r.m_key.m_dungeonId = id;
    r.m_key.m_battleResult = outcome;
    r.m_extraValue = extra;
    return r;
}

// ---- Session, account and hunter ------------------------------------------------------------------

TEST(SessionBodyBytes, ScalarsStringsAndListsInTheirOrder) {
    // A text is sent as a u16 length in bytes, then its UTF-16 units with the low byte first. "KR"
    // has two units, which makes 04 00 4B 00 52 00. The offset of -60 is 0xFFFFFFC4 and becomes C4
    // FF FF FF, which would differ if the field were narrower than an i32.
    VxClientVersionInfo version;
    version.m_timeZone = "KR";
    version.m_address = "1.2";
    version.m_utcOffset = -60;
    // The three members have different values and the middle one is narrower than its neighbours,
    // so the 20 bytes of the entry show a swap as well as a wrong width.
    VxPassiveLevelInfo passive;
    passive.m_firstId = 1;
    passive.m_passiveId = 2;
    passive.m_level = 3;
    // Both members are four bytes wide, so a swap would keep the length; the values 1 and 2 make
    // it visible.
    VxMasteryLevelInfo mastery;
    mastery.m_value1 = 1;
    mastery.m_masteryId = 2;

    // Values are picked so that each byte tells its position: 0x0102 must appear as 02 01, and
    // 0x0102030405060708 as 08 down to 01. The length prefix counts bytes, not characters: the
    // three UTF-8 bytes of the Hangul device id are one character, U+D55C, sent as one unit with
    // length 2. An empty text or list still sends its u16 length, 00 00. Requests of this table
    // mostly start with a four-byte transaction id, but the version check and the development
    // command have none.
    const GoldenCase cases[] = {
        Golden("version check: byte, then time zone, address and offset",
               VxPkt_C2HS_CHECK_VERSION(0, version),
               "00  04 00 4B 00 52 00  06 00 31 00 2E 00 32 00  C4 FF FF FF"),
        Golden("kick code is a u16", VxPkt_HS2C_SESSION_KICKED(0x0102), "02 01"),
        Golden("error code is a u16", VxPkt_HS2C_RESULT_ERROR(0xFFFE), "FE FF"),
        Golden("game-center link: three texts, two byte lists, a u64, the device id",
               VxPkt_C2HS_AUTH_CHANGE_TO_APPLE_GAME_CENTER(5, 0, "a", "p", "k", {1, 2}, {},
                                                           0x0102030405060708ull, "d"),
               "05 00 00 00  00  02 00 61 00  02 00 70 00  02 00 6B 00  02 00 01 02  00 00 "
               "08 07 06 05 04 03 02 01  02 00 64 00"),
        Golden("apple link", VxPkt_C2HS_AUTH_CHANGE_TO_APPLE(6, "t"), "06 00 00 00  02 00 74 00"),
        Golden("guest link with a Hangul device id", VxPkt_C2HS_AUTH_CHANGE_TO_GUEST(7, "\xED\x95\x9C"),
               "07 00 00 00  02 00 5C D5"),
        Golden("facebook link with an empty token", VxPkt_C2HS_AUTH_CHANGE_TO_FACEBOOK(8, ""),
               "08 00 00 00  00 00"),
        Golden("google begin is only the transaction", VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_BEGIN(9),
               "09 00 00 00"),
        Golden("google token piece", VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_TOKEN(10, "ab"),
               "0A 00 00 00  04 00 61 00 62 00"),
        Golden("google end: flag byte, then two texts", VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_END(11, 1, "m", "d"),
               "0B 00 00 00  01  02 00 6D 00  02 00 64 00"),
        Golden("link complete: u16 result, i32 method", VxPkt_HS2C_AUTH_CHANGE_COMPLETE(2, -1),
               "02 00  FF FF FF FF"),
        Golden("guest check", VxPkt_C2HS_AUTH_CHANGE_TO_GUEST_CHECK(12, "x"), "0C 00 00 00  02 00 78 00"),
        Golden("guest check answer is only the result", VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK(1), "01 00"),
        Golden("development command is one byte", VxPkt_C2HS_EXCUTE_COMMAND(0), "00"),
        Golden("passive levels: u64, i32, i64 per entry", VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({passive}),
               "01 00  01 00 00 00 00 00 00 00  02 00 00 00  03 00 00 00 00 00 00 00"),
        Golden("duel partner passives, none", VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_DUEL_PARTNER(), "00 00"),
        Golden("mastery levels: two i32 per entry", VxPkt_HS2C_HUNTER_MASTERY_LEVEL({mastery}),
               "01 00  01 00 00 00  02 00 00 00"),
        Golden("hunter log-in: transaction, u64 account, i32 key",
               VxPkt_C2HS_HUNTER_LOGIN(1, 0x1122334455667788ull, 0x7F),
               "01 00 00 00  88 77 66 55 44 33 22 11  7F 00 00 00"),
        Golden("log-in answer is only the result", VxPkt_HS2C_HUNTER_LOGIN(3), "03 00"),
        Golden("log-in retry answer: result, then the new key", VxPkt_HS2C_HUNTER_LOGIN_RETRY(1, 0x01020304),
               "01 00  04 03 02 01"),
        Golden("hunter create: two u32, then the nickname", VxPkt_C2HS_HUNTER_CREATE(2, 1, 0, "ab"),
               "02 00 00 00  01 00 00 00  00 00 00 00  04 00 61 00 62 00"),
        Golden("hunter create answer", VxPkt_HS2C_HUNTER_CREATE(2), "02 00"),
        Golden("hunter select: u64 hunter, i32 language", VxPkt_C2HS_HUNTER_SELECT(3, 10, 9),
               "03 00 00 00  0A 00 00 00 00 00 00 00  09 00 00 00"),
        Golden("repair is only the transaction", VxPkt_C2HS_HUNTER_REPAIR(4), "04 00 00 00"),
        Golden("repair answer", VxPkt_HS2C_HUNTER_REPAIR(0), "00 00"),
        Golden("language: i32", VxPkt_C2HS_HUNTER_SELECT_LANGUAGE(5, 1), "05 00 00 00  01 00 00 00"),
        Golden("language answer", VxPkt_HS2C_HUNTER_SELECT_LANGUAGE(0), "00 00"),
        Golden("nickname answer carries the name in force", VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(0, "ab"),
               "00 00  04 00 61 00 62 00"),
        Golden("arena comment", VxPkt_C2HS_HUNTER_SKILL_NAME_UPDATE(6, "hi"),
               "06 00 00 00  04 00 68 00 69 00"),
        Golden("arena comment answer with an empty comment", VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE(1, ""),
               "01 00  00 00"),
        Golden("passive answer: result, u16 passive, i64 level",
               VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(0, 0x0203, 0x0102030405060708ll),
               "00 00  03 02  08 07 06 05 04 03 02 01"),
        Golden("passive reset is only the transaction", VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_RESET(7),
               "07 00 00 00"),
        Golden("passive reset answer: u64 uid, i32 code, i64 amount per reward",
               VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(0, {Gained(1, 2, -1)}),
               "00 00  01 00  01 00 00 00 00 00 00 00  02 00 00 00  FF FF FF FF FF FF FF FF"),
        Golden("mastery: u16, then i32", VxPkt_C2HS_HUNTER_MASTERY_LEVEL_UPDATE(8, 3, -2),
               "08 00 00 00  03 00  FE FF FF FF"),
        Golden("mastery answer", VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE(2, 3, 4),
               "02 00  03 00  04 00 00 00"),
        Golden("tutorial reward: i32 quest", VxPkt_C2HS_HUNTER_TUTORIAL_REWARD(9, 45),
               "09 00 00 00  2D 00 00 00"),
        Golden("tutorial reward answer: i32, then the rewards", VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(0, 45, {}),
               "00 00  2D 00 00 00  00 00"),
        Golden("review flag is only the transaction", VxPkt_C2HS_HUNTER_REVIEW_FLAG_UPDATE(10),
               "0A 00 00 00"),
        Golden("review flag answer", VxPkt_HS2C_HUNTER_REVIEW_FLAG_UPDATE(0), "00 00"),
    };
    // The array converts to a span that refers to it without copying, which is fine because the
    // cases live until the end of the test.
    CheckGolden(cases);
}

// The pushes that carry one record or one list of records put nothing before or after it.
TEST(SessionBodyBytes, RecordPushesCarryOnlyTheirRecord) {
    // These records are too large to spell out by hand, so both sides of each case use the same
    // record value: inside the message, and alone through ToBytes. Distinct seeds from 1 to 6 keep
    // the records from being built from one source.
    const auto account = Filled<VxAccountNetInfo>(1);
    const auto profile = Filled<VxUserProfileInfo>(2);
    const auto hunter = Filled<VxCharacterNetInfo>(3);
    const auto share = Filled<VxHunterShareInfo>(4);
    const auto tutorial = Filled<VxTutorialNetInfo>(5);
    const auto record = Filled<VxHunterRecordInfo>(6);
    // List counts are u16 with the low byte first, and they count entries, unlike the byte lengths
    // in front of texts.
    const Bytes one = Hex("01 00");
    const Bytes two = Hex("02 00");

    // The expected bytes come from the record's own writer, so the layout inside a record is not
    // what this table proves. It proves that a single record travels without a count, transaction
    // id or result code, and that a list puts exactly one u16 count in front. HUNTER_INFOS and
    // HUNTER_INFO show the difference for the same record: the list of two has two extra bytes and
    // then the record twice.
    const GoldenCase cases[] = {
        Golden("account info", VxPkt_HS2C_ACCOUNT_INFO(account), ToBytes(account)),
        Golden("duplicate hunter profile", VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(profile),
               ToBytes(profile)),
        Golden("hunter list of two", VxPkt_HS2C_HUNTER_INFOS({hunter, hunter}),
               Cat({two, ToBytes(hunter), ToBytes(hunter)})),
        Golden("one hunter", VxPkt_HS2C_HUNTER_INFO(hunter), ToBytes(hunter)),
        Golden("simple info", VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile), ToBytes(profile)),
        Golden("share info", VxPkt_HS2C_HUNTER_SHARE_INFO(share), ToBytes(share)),
        Golden("tutorial info", VxPkt_HS2C_HUNTER_TUTORIAL_INFO(tutorial), ToBytes(tutorial)),
        Golden("record infos", VxPkt_HS2C_HUNTER_RECORD_INFOS({record}), Cat({one, ToBytes(record)})),
    };
    CheckGolden(cases);
}

// ---- Dungeon flow ---------------------------------------------------------------------------------

// The report fields after the key: i64, i64, i32, then the extra value, i32 and an empty battle log.
#define REPORT_ZEROS_AFTER_KEY "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00"
// Two u16 counts of zero, first for the attacks and then for the details. Both macros have to
// expand to string literals, because the cases splice them into the hex text by placing literals
// side by side; a const char* variable could not be joined that way.
#define EMPTY_BATTLE_LOG "00 00  00 00"

TEST(DungeonBodyBytes, KindsIdsAndResultsInTheirWidths) {
    // Most kinds here are u16, and the kill update with its i32 kind stands out: 13 becomes 0D 00
    // 00 00 there but would be 0D 00 elsewhere. The bridge id ~0ull must fill eight bytes with FF,
    // which a 32-bit field widened with zeros would not do. The two pause requests differ in
    // nothing but their last byte, which isolates the bool. The kill list has the count 2 and then
    // eight bytes per entry, and its second id, 0xFFFFFFFF, must not spill into the count next to
    // it.
    const GoldenCase cases[] = {
        Golden("knock answer: result, u16 kind", VxPkt_HS2C_DUNGEON_KNOCK(6, 12), "06 00  0C 00"),
        Golden("enter answer: result, u16 kind, u64 id, i32",
               VxPkt_HS2C_DUNGEON_ENTER(0, 12, 0x0102030405060708ull, -1),
               "00 00  0C 00  08 07 06 05 04 03 02 01  FF FF FF FF"),
        Golden("ready: a sign-extended bridge id", VxPkt_C2HS_DUNGEON_READY(3, 14, ~0ull),
               "03 00 00 00  0E 00  FF FF FF FF FF FF FF FF"),
        Golden("ready answer", VxPkt_HS2C_DUNGEON_READY(2, 0), "02 00  00 00"),
        Golden("open: u16 kind", VxPkt_C2HS_DUNGEON_OPEN(9, 11), "09 00 00 00  0B 00"),
        Golden("open answer", VxPkt_HS2C_DUNGEON_OPEN(3, 11), "03 00  0B 00"),
        Golden("ranking reward: u16 kind, u64 id", VxPkt_C2HS_DUNGEON_REWARD(10, 14, 0),
               "0A 00 00 00  0E 00  00 00 00 00 00 00 00 00"),
        Golden("ranking reward answer with no rewards", VxPkt_HS2C_DUNGEON_REWARD(2, 6, 0x10, {}),
               "02 00  06 00  10 00 00 00 00 00 00 00  00 00"),
        Golden("ranking reward answer with one reward",
               VxPkt_HS2C_DUNGEON_REWARD(0, 4, 0, {Gained(9, -3, 100)}),
               "00 00  04 00  00 00 00 00 00 00 00 00  01 00 "
               "09 00 00 00 00 00 00 00  FD FF FF FF  64 00 00 00 00 00 00 00"),
        Golden("quick clear: u16 kind, i32 step, i32 count", VxPkt_C2HS_DUNGEON_QUICK_CLEAR(11, 12, 40, 1),
               "0B 00 00 00  0C 00  28 00 00 00  01 00 00 00"),
        Golden("resume play", VxPkt_C2HS_DUNGEON_PAUSE_PLAY(12, 0, false), "0C 00 00 00  00 00  00"),
        Golden("pause play", VxPkt_C2HS_DUNGEON_PAUSE_PLAY(12, 0, true), "0C 00 00 00  00 00  01"),
        Golden("duel record answer: result, i32", VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET(0, 7),
               "00 00  07 00 00 00"),
        Golden("kill update: i32 kind, u32 serial and i32 count per entry",
               VxPkt_C2HS_DUNGEON_MONSTER_KILL_UPDATE(13, 13, {Kill(1), Kill(0xFFFFFFFFu)}),
               "0D 00 00 00  0D 00 00 00  02 00  01 00 00 00 00 00 00 00  FF FF FF FF 00 00 00 00"),
        Golden("kill update answer", VxPkt_HS2C_DUNGEON_MONSTER_KILL_UPDATE(0, -5), "00 00  FB FF FF FF"),
    };
    CheckGolden(cases);
}

TEST(DungeonBodyBytes, LeaveReportsAsTheClientBuildsThem) {
    // The only stage report here with a filled battle log; the later cases reuse the same prefix
    // with EMPTY_BATTLE_LOG in its place.
    VxDungeonResultInfo stage = Report(0, 25, 0);
    // One attack gives the count 01 00 and then an f64. As an IEEE 754 double 1.0 is
    // 0x3FF0000000000000, so with the low byte first its last two bytes are F0 3F.
    stage.m_battleLog.m_attacks = {1.0};
    // One detail entry takes 20 bytes: three 4-byte integers, 7, 1 and 2, and then the f64 total.
    // 0.5 is 0x3FE0000000000000 and ends in E0 3F, so it cannot be mistaken for the attack value
    // 1.0 before it.
    VxBattleDetailLog detail;
    detail.m_sourceId = 7;
    detail.m_executeCount = 1;
    detail.m_damageCount = 2;
    detail.m_totalDamage = 0.5;
    stage.m_battleLog.m_details = {detail};

    VxWorldBossResultInfo boss;
    // The cast to the base selects the assignment of the report part alone. Report returns the
    // base type, and assigning through this reference leaves the members that the boss record adds
    // untouched.
    static_cast<VxDungeonResultInfo&>(boss) = Report(8, 3, 1);
    // Set apart from the report because it belongs to the derived record and goes out after the
    // whole report. 2.0 is 0x4000000000000000, so the body must end in 40.
    boss.m_totalDamage = 2.0;

    // A report with an empty log has 48 bytes: u16 kind, four zero bytes, u64 id, u16 outcome, 20
    // zero bytes, the i32 extra value, another i32 and two u16 counts. A plain leave request puts
    // the four-byte transaction id in front, 52 bytes in all; the answers put a u16 result there
    // instead. What a variant adds follows the complete report: the boss its damage, treasure and
    // chicken world their kill list, and the answers their rewards. The supply depot case moves
    // the extra value alone to 1, which fixes its place after the zero block.
    const GoldenCase cases[] = {
        Golden("stage won with its battle log", VxPkt_C2HS_DUNGEON_LEAVE(4, stage),
               "04 00 00 00  00 00  00 00 00 00  19 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  01 00  00 00 00 00 00 00 F0 3F  01 00 "
               "07 00 00 00  01 00 00 00  02 00 00 00  00 00 00 00 00 00 E0 3F"),
        Golden("stage cleared without its boss", VxPkt_C2HS_DUNGEON_LEAVE(4, Report(0, 25, 2)),
               "04 00 00 00  00 00  00 00 00 00  19 00 00 00 00 00 00 00  02 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG),
        Golden("supply depot left with its reward claimed", VxPkt_C2HS_DUNGEON_LEAVE(5, Report(3, 0, 0, 1)),
               "05 00 00 00  03 00  00 00 00 00  00 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  01 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG),
        Golden("guarded bridge given up, id -2 sign-extended",
               VxPkt_C2HS_DUNGEON_LEAVE(6, Report(14, ~1ull, 1)),
               "06 00 00 00  0E 00  00 00 00 00  FE FF FF FF FF FF FF FF  01 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG),
        Golden("world boss: the report, then the f64 damage", VxPkt_C2HS_DUNGEON_LEAVE_WORLD_BOSS(7, boss),
               "07 00 00 00  08 00  00 00 00 00  03 00 00 00 00 00 00 00  01 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG "  00 00 00 00 00 00 00 40"),
        Golden("treasure: the report, then the kill list",
               VxPkt_C2HS_DUNGEON_LEAVE_TREASURE(8, Report(12, 5, 0), {Kill(0x0A0B0C0D)}),
               "08 00 00 00  0C 00  00 00 00 00  05 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG "  01 00  0D 0C 0B 0A 00 00 00 00"),
        Golden("chicken world with no kills", VxPkt_C2HS_DUNGEON_LEAVE_CHICKEN_WORLD(9, Report(13, 1, 0), {}),
               "09 00 00 00  0D 00  00 00 00 00  01 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG "  00 00"),
        Golden("leave answer: result, report, rewards",
               VxPkt_HS2C_DUNGEON_LEAVE(1, Report(10, 2, 0), {Gained(0, 1, 2)}),
               "01 00  0A 00  00 00 00 00  02 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG
               "  01 00  00 00 00 00 00 00 00 00  01 00 00 00  02 00 00 00 00 00 00 00"),
        Golden("quick clear answer with no rewards", VxPkt_HS2C_DUNGEON_QUICK_CLEAR(3, Report(11, 4, 0), {}),
               "03 00  0B 00  00 00 00 00  04 00 00 00 00 00 00 00  00 00  " REPORT_ZEROS_AFTER_KEY
               "  00 00 00 00  00 00 00 00  " EMPTY_BATTLE_LOG "  00 00"),
    };
    // Each case is also decoded again, so the nested lists of the battle log have to stop at the
    // right byte for the fields after the report to come out equal.
    CheckGolden(cases);
}

#undef REPORT_ZEROS_AFTER_KEY
#undef EMPTY_BATTLE_LOG

// A u16 kind where an i32 belongs leaves the body two bytes short.
TEST(DungeonBodyBytes, NarrowKindInTheTwoWideKindRequestsFailsToRead) {
    // Six bytes: the transaction id takes four and leaves two, while the i32 kind needs four. The
    // reader must refuse the body instead of filling the missing half with zeros.
    const Bytes arena = Hex("01 00 00 00  04 00");
    VxPacketReader arenaReader = wiretest::ReaderOf(arena);
    // The braces matter. With parentheses the statement inside the macro would read as the
    // declaration of a variable named arenaReader, and the reader would not be used at all.
    EXPECT_THROW(VxPkt_C2HS_DUNGEON_ARENA_RESULT_GET{arenaReader}, VxPacketError);

    // Here the shortage shows up later. The narrow kind 0D 00 and the empty list count 00 00
    // together pass for the i32 13, which uses up all eight bytes, and the read then fails at the
    // list count that should follow.
    const Bytes kills = Hex("01 00 00 00  0D 00  00 00");
    VxPacketReader killReader = wiretest::ReaderOf(kills);
    EXPECT_THROW(VxPkt_C2HS_DUNGEON_MONSTER_KILL_UPDATE{killReader}, VxPacketError);
}

// ---- Dungeon information pushes -------------------------------------------------------------------

TEST(DungeonInfoBodyBytes, ScalarPushesAndOneValueRecords) {
    // The flag goes out as one byte and the score directly after it as an i64, with no padding
    // between them. 300 is 0x012C, so the nine bytes are 01, then 2C 01 and six zeros.
    VxFlashVictoryInfo flash;
    flash.m_isBestRecord = true;
    flash.m_score = 300;
    VxTreasureDungeonInfo treasure;
    // The treasure, gateway and bridge records each hold one i32, so the whole body is four bytes.
    // 42, 7 and -3 differ, so a case that picked up the wrong record would not match; -3 must come
    // out as FD FF FF FF.
    treasure.m_value = 42;
    VxGatewayDungeonInfo gateway;
    gateway.m_value = 7;
    VxGuardianBridgeInfo bridge;
    bridge.m_value = -3;

    // Pushes built without arguments hold an empty list and still send its count, 00 00. In the
    // arena victory push the scalars take 36 bytes, an i32, two f64 and four i32, before the
    // reward count; the four integers run from 2 to 5 so that their order can be read off the
    // bytes. In the challenge tower push, 1.0 and -2.0 end in F0 3F and in C0, which tells the two
    // f64 apart. The matching push with no hunters shows that its i32 list type is sent even when
    // the list is empty.
    const GoldenCase cases[] = {
        Golden("monster list clear: i32", VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR(-1), "FF FF FF FF"),
        Golden("stage monster queue clear: i32", VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(2),
               "02 00 00 00"),
        Golden("empty monster list", VxPkt_HS2C_DUNGEON_MONSTER_INFOS(), "00 00"),
        Golden("empty stage monster list", VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS(), "00 00"),
        Golden("flash victory: bool, i64", VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO(flash),
               "01  2C 01 00 00 00 00 00 00"),
        Golden("automatic hunting time: i64 minutes", VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(600),
               "58 02 00 00 00 00 00 00"),
        Golden("opened elements: list of i32", VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS({1, -2}),
               "02 00  01 00 00 00  FE FF FF FF"),
        Golden("no opened element", VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS(), "00 00"),
        Golden("treasure step: i32", VxPkt_HS2C_DUNGEON_TREASURE_INFOS(treasure), "2A 00 00 00"),
        Golden("gateway value: i32", VxPkt_HS2C_DUNGEON_GATEWAY_INFO(gateway), "07 00 00 00"),
        Golden("guarded bridge value: i32", VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFO(bridge), "FD FF FF FF"),
        Golden("challenge tower: f64, f64, i32",
               VxPkt_HS2C_DUNGEON_CHALLENGE_TOWER_VICTORY_INFO(1.0, -2.0, 3),
               "00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 C0  03 00 00 00"),
        Golden("arena victory: i32, f64, f64, four i32, rewards",
               VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO(1, 0.5, 2.0, 2, 3, 4, 5, {Gained(1, 1, 1)}),
               "01 00 00 00  00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 00 40 "
               "02 00 00 00  03 00 00 00  04 00 00 00  05 00 00 00 "
               "01 00  01 00 00 00 00 00 00 00  01 00 00 00  01 00 00 00 00 00 00 00"),
        Golden("arena matching with no hunters: i32 list type, then the list",
               VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS(2, {}), "02 00 00 00  00 00"),
        Golden("no duel results", VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS(), "00 00"),
        Golden("notice open: u64", VxPkt_HS2C_DUNGEON_NOTICE_OPEN(0x0102030405060708ull),
               "08 07 06 05 04 03 02 01"),
        Golden("notice close: u64", VxPkt_HS2C_DUNGEON_NOTICE_CLOSE(1), "01 00 00 00 00 00 00 00"),
    };
    // None of these bodies has a transaction id or a result code, so the first expected byte
    // already belongs to the payload.
    CheckGolden(cases);
}

// Stage info is two u64 in the order current, then highest; a swap would still round-trip.
TEST(DungeonInfoBodyBytes, StageInfoReadsCurrentBeforeHighest) {
    // Both fields have the same width and type, so a swap changes neither the length nor the
    // decoding. Different values, 5 first and 9 second, tied to member names are what settles the
    // order.
    const Bytes bytes = Hex("05 00 00 00 00 00 00 00  09 00 00 00 00 00 00 00");
    VxPacketReader reader = wiretest::ReaderOf(bytes);
    const VxPkt_HS2C_DUNGEON_STAGE_INFO body(reader);
    // Checked by member and not by comparison with a body built through the constructor, since a
    // constructor with the same swap in its parameters would agree with a swapped reader.
    EXPECT_EQ(body.m_currentStage, 5u);
    EXPECT_EQ(body.m_topStage, 9u);
}

TEST(DungeonInfoBodyBytes, BestRecordFlagReadsAnyNonZeroByteAsTrue) {
    // One flag byte with the unusual value 2, then eight zero bytes for the score, nine in total,
    // which is the full length of the body.
    const Bytes bytes = Hex("02  00 00 00 00 00 00 00 00");
    VxPacketReader reader = wiretest::ReaderOf(bytes);
    const VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO body(reader);
    EXPECT_TRUE(body.m_victoryInfo.m_isBestRecord);
    // The flag is held as a bool, so the original 2 is lost and writing gives 01. Reading and
    // writing such a body again is therefore not byte for byte the same, and the expected text
    // differs from the input in its first byte.
    EXPECT_EQ(ToHex(ToBytes(body)), "01 00 00 00 00 00 00 00 00");
}

// The pushes of one record, or of a slot or list type before it, frame it with nothing else.
TEST(DungeonInfoBodyBytes, RecordPushesFrameTheirRecords) {
    // Seeds 11 to 26 go on from the session records and do not overlap them. Some records serve
    // several cases: season is the body of four reward pushes, arenaHunter appears behind a slot
    // and inside a list, and bridgeNet is sent alone as well as in a list.
    const auto monster = Filled<VxMonsterNetInfo>(11);
    const auto flashMonster = Filled<VxFlashMonsterInfo>(12);
    const auto season = Filled<VxSeasonRewardInfo>(13);
    const auto attack = Filled<VxWorldBossAttackInfo>(14);
    const auto autoItem = Filled<VxAutoHuntItemInfo>(15);
    const auto autoCurrency = Filled<VxAutoHuntCurrencyInfo>(16);
    const auto arcade = Filled<VxArcadeDungeonInfo>(17);
    const auto element = Filled<VxElementDungeonNetInfo>(18);
    const auto bossPersonal = Filled<VxWorldBossPersonalInfo>(19);
    const auto bossSeason = Filled<VxWorldBossSeasonInfo>(20);
    const auto arenaHunter = Filled<VxArenaHunterInfo>(21);
    const auto arenaResult = Filled<VxArenaResultInfo>(22);
    const auto bridgeSeason = Filled<VxGuardianBridgeSeasonInfo>(23);
    const auto bridgeNet = Filled<VxGuardianBridgeNetInfo>(24);
    const auto stageSeason = Filled<VxStageSeasonInfo>(25);
    const auto stageReward = Filled<VxStageRankRewardInfo>(26);
    // The u16 counts of the lists. A case without one of them in its expected bytes states that
    // the push carries a single record and no count.
    const Bytes one = Hex("01 00");
    const Bytes two = Hex("02 00");

    // As with the session pushes, the records come from their own writer and the table proves what
    // surrounds them. Three shapes occur: a bare record, a u16 count followed by records, and an
    // i32 in front. The matching push combines the last two, with the i32 list type first, then
    // the count, then the hunters. The slot -1 of the chosen hunter must give FF FF FF FF, which
    // shows that a negative slot is sent as a full i32.
    const GoldenCase cases[] = {
        Golden("monsters", VxPkt_HS2C_DUNGEON_MONSTER_INFOS({monster, monster}),
               Cat({two, ToBytes(monster), ToBytes(monster)})),
        Golden("stage monsters", VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS({monster}),
               Cat({one, ToBytes(monster)})),
        Golden("flash monsters", VxPkt_HS2C_DUNGEON_FLASH_MONSTER_INFOS({flashMonster}),
               Cat({one, ToBytes(flashMonster)})),
        Golden("flash reward", VxPkt_HS2C_DUNGEON_FLASH_REWARD_INFO(season), ToBytes(season)),
        Golden("world boss attacks", VxPkt_HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS({attack}),
               Cat({one, ToBytes(attack)})),
        Golden("automatic hunting items", VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS({autoItem}),
               Cat({one, ToBytes(autoItem)})),
        Golden("automatic hunting currencies",
               VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY({autoCurrency}),
               Cat({one, ToBytes(autoCurrency)})),
        Golden("arcade", VxPkt_HS2C_DUNGEON_ARCADE_INFOS({arcade}), Cat({one, ToBytes(arcade)})),
        Golden("elements", VxPkt_HS2C_DUNGEON_ELEMENT_INFOS({element}), Cat({one, ToBytes(element)})),
        Golden("world boss personal", VxPkt_HS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS(bossPersonal),
               ToBytes(bossPersonal)),
        Golden("world boss season", VxPkt_HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS(bossSeason),
               ToBytes(bossSeason)),
        Golden("world boss reward", VxPkt_HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(season), ToBytes(season)),
        Golden("arena own record: i32 slot first", VxPkt_HS2C_DUNGEON_ARENA_MY_INFO(3, arenaHunter),
               Cat({Hex("03 00 00 00"), ToBytes(arenaHunter)})),
        Golden("arena matching: i32 list type, then the hunters",
               VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS(1, {arenaHunter}),
               Cat({Hex("01 00 00 00"), one, ToBytes(arenaHunter)})),
        Golden("arena reward", VxPkt_HS2C_DUNGEON_ARENA_REWARD_INFOS(season), ToBytes(season)),
        Golden("duel results", VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS({arenaResult}),
               Cat({one, ToBytes(arenaResult)})),
        Golden("arena hunter chosen: i32 slot first", VxPkt_HS2C_DUNGEON_ARENA_SELECT_HUNTER(-1, arenaHunter),
               Cat({Hex("FF FF FF FF"), ToBytes(arenaHunter)})),
        Golden("guarded bridge reward", VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(season),
               ToBytes(season)),
        Golden("guarded bridge season", VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(bridgeSeason),
               ToBytes(bridgeSeason)),
        Golden("guarded bridge personal", VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_PERSONAL_INFOS(bridgeNet),
               ToBytes(bridgeNet)),
        Golden("guarded bridge matching", VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING({bridgeNet}),
               Cat({one, ToBytes(bridgeNet)})),
        Golden("stage season", VxPkt_HS2C_DUNGEON_STAGE_SEASON_INFOS(stageSeason), ToBytes(stageSeason)),
        Golden("stage reward", VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS(stageReward), ToBytes(stageReward)),
    };
    CheckGolden(cases);
}

// ---- Result codes ---------------------------------------------------------------------------------

template <class Body>
std::string ResultMembers() {
    // Renders the codes of one answer as a single line such as "SUCCESS 0, FAIL_COST 1". Members
    // appear in the order EnumValues yields them, so the table below fixes that order along with
    // the names and numbers.
    std::string out;
    // Needs Body to declare a nested Result type; a message without one does not compile here, so
    // it cannot be listed in the table by mistake.
    for (const auto code : engine::EnumValues<typename Body::Result>()) {
        // The separator goes in front of every member but the first, so an enum with one member
        // yields plain "SUCCESS 0" with no comma at either end.
        if (!out.empty()) out += ", ";
        // The cast gives std::to_string an integer to print. With name and number side by side, a
        // renamed member and a renumbered one both change the text.
        out += ToString(code) + " " + std::to_string(static_cast<int>(code));
    }
    return out;
}

// Ties each answer type to its full list of codes. The family tests check the last member and the
// count, while this test also fixes the members in between.
TEST(AnswerResultCodes, EveryMemberByNameAndNumber) {
    struct Case {
        const char* message;
        // Every instantiation of ResultMembers has this same signature, so a plain function
        // pointer can stand for a different message type in each row. The function runs in the
        // loop at the end, not while the table is built.
        std::string (*members)();
        // The function returns a std::string, so the comparison with this pointer is one of
        // contents and not of addresses.
        const char* expected;
    };
    // The texts must match the enum names letter by letter, including spellings such as
    // DUPULICATE, TRANCEND in the message names and LIMITE_COUNT. Long rows are split into
    // adjacent literals that the compiler joins, so the space before a split belongs to the text:
    // "FAIL_NOT_SELF " and "5" give "FAIL_NOT_SELF 5". Numbers belong to their own answer:
    // FAIL_COST is 1 for a knowledge of ITEM_USE but 2 for DUNGEON_KNOCK, so rows cannot be copied
    // from one another.
    const Case cases[] = {
        {"HS2C_AUTH_CHANGE_COMPLETE", ResultMembers<VxPkt_HS2C_AUTH_CHANGE_COMPLETE>,
         "SUCCESS 0, FAIL 1, ALREADY_CHANGE 2"},
        {"HS2C_AUTH_CHANGE_TO_GUEST_CHECK", ResultMembers<VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK>,
         "SUCCESS 0, FAIL_DUPULICATE 1"},
        {"HS2C_HUNTER_LOGIN", ResultMembers<VxPkt_HS2C_HUNTER_LOGIN>,
         "SUCCESS 0, NEED_UPDATE_LANGUAGE 1, NEED_CREATE_CHARACTER 2, NEED_REPAIR_CHARACTER 3"},
        {"HS2C_HUNTER_LOGIN_RETRY", ResultMembers<VxPkt_HS2C_HUNTER_LOGIN_RETRY>, "SUCCESS 0, FIRST_LOGIN 1"},
        {"HS2C_HUNTER_CREATE", ResultMembers<VxPkt_HS2C_HUNTER_CREATE>,
         "SUCCESS 0, DUPLICATE_NICK_NAME 1, HUNTER_COUNT_OVER 2, FAIL_NICK_NAME 3"},
        {"HS2C_HUNTER_REPAIR", ResultMembers<VxPkt_HS2C_HUNTER_REPAIR>, "SUCCESS 0"},
        {"HS2C_HUNTER_SELECT_LANGUAGE", ResultMembers<VxPkt_HS2C_HUNTER_SELECT_LANGUAGE>, "SUCCESS 0"},
        {"HS2C_HUNTER_NICK_NAME_UPDATE", ResultMembers<VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE>,
         "SUCCESS 0, FAIL_DUPULICATE 1, FAIL_COST 2, FAIL_DAY_7 3"},
        {"HS2C_HUNTER_SKILL_NAME_UPDATE", ResultMembers<VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_HUNTER_PASSIVE_LEVEL_UPDATE", ResultMembers<VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_GROW 3"},
        {"HS2C_HUNTER_PASSIVE_LEVEL_RESET", ResultMembers<VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET>,
         "SUCCESS 0, FAIL_COST 1, FAIL_NOT_EXISTS 2"},
        {"HS2C_HUNTER_MASTERY_LEVEL_UPDATE", ResultMembers<VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE>,
         "SUCCESS 0, FAIL_COST 1, FAIL_MAX_GROW 2"},
        {"HS2C_HUNTER_TUTORIAL_REWARD", ResultMembers<VxPkt_HS2C_HUNTER_TUTORIAL_REWARD>,
         "SUCCESS 0, DUPULICATE_REWARD 1"},
        {"HS2C_HUNTER_REVIEW_FLAG_UPDATE", ResultMembers<VxPkt_HS2C_HUNTER_REVIEW_FLAG_UPDATE>, "SUCCESS 0"},
        {"HS2C_DUNGEON_KNOCK", ResultMembers<VxPkt_HS2C_DUNGEON_KNOCK>,
         "SUCCESS 0, FAIL_BAN 1, FAIL_COST 2, FAIL_CONDITION 3, FAIL_TIME 4, FAIL_DAY 5, FAIL_END_DUNGEON 6"},
        {"HS2C_DUNGEON_ENTER", ResultMembers<VxPkt_HS2C_DUNGEON_ENTER>,
         "SUCCESS 0, FAIL_BAN 1, FAIL_COST 2, FAIL_CONDITION 3, FAIL_BATTLE_ID 4, FAIL_TIME 5, FAIL_DAY 6, "
         "FAIL_END_DUNGEON 7"},
        {"HS2C_DUNGEON_READY", ResultMembers<VxPkt_HS2C_DUNGEON_READY>,
         "SUCCESS 0, FAIL_COST 1, FAIL_END_DUNGEON 2"},
        {"HS2C_DUNGEON_LEAVE", ResultMembers<VxPkt_HS2C_DUNGEON_LEAVE>, "SUCCESS 0, DUPULICATE_PROCESS 1"},
        {"HS2C_DUNGEON_OPEN", ResultMembers<VxPkt_HS2C_DUNGEON_OPEN>,
         "SUCCESS 0, ALREADY_OPEN 1, ERROR_OPEN_KEY 2, ERROR_CONDITION 3"},
        {"HS2C_DUNGEON_REWARD", ResultMembers<VxPkt_HS2C_DUNGEON_REWARD>,
         "SUCCESS 0, DUPULICATE_PROCESS 1, ERROR_CALCULATING 2"},
        {"HS2C_DUNGEON_QUICK_CLEAR", ResultMembers<VxPkt_HS2C_DUNGEON_QUICK_CLEAR>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION_LEVEL 2, FULL_INVENTORY 3"},
        {"HS2C_DUNGEON_PAUSE_PLAY", ResultMembers<VxPkt_HS2C_DUNGEON_PAUSE_PLAY>,
         "SUCCESS 0, DUPULICATE_PROCESS 1"},
        {"HS2C_DUNGEON_ARENA_RESULT_GET", ResultMembers<VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET>, "SUCCESS 0"},
        {"HS2C_DUNGEON_MONSTER_KILL_UPDATE", ResultMembers<VxPkt_HS2C_DUNGEON_MONSTER_KILL_UPDATE>,
         "SUCCESS 0"},
        {"HS2C_ITEM_USE", ResultMembers<VxPkt_HS2C_ITEM_USE>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_USE_SELECT", ResultMembers<VxPkt_HS2C_ITEM_USE_SELECT>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_MOUNT_SKILL", ResultMembers<VxPkt_HS2C_ITEM_MOUNT_SKILL>,
         "SUCCESS 0, FAIL_MOUNT_DUPULICATE 1, FAIL_MOUNT_FULL_SLOT 2"},
        {"HS2C_ITEM_UNMOUNT", ResultMembers<VxPkt_HS2C_ITEM_UNMOUNT>, "SUCCESS 0, FAIL_CANT_UNEQUIP 1"},
        {"HS2C_ITEM_COMBINATION", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_COMBINATION_MULTI", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION_MULTI>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_COMBINATION_RESEARCH", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION_RESEARCH>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_TRANCEND", ResultMembers<VxPkt_HS2C_ITEM_TRANCEND>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2"},
        {"HS2C_ITEM_TRANSCEND_HOLY", ResultMembers<VxPkt_HS2C_ITEM_TRANSCEND_HOLY>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2"},
        {"HS2C_ITEM_ENCHANT", ResultMembers<VxPkt_HS2C_ITEM_ENCHANT>,
         "SUCCESS 0, FAIL_ENCHANT 1, FAIL_COST 2, FAIL_MAX_ENCHANT 3"},
        {"HS2C_ITEM_DECOMPOSITION", ResultMembers<VxPkt_HS2C_ITEM_DECOMPOSITION>,
         "SUCCESS 0, FAIL_COLLECTION 1, FAIL_ACCOUNT_ITEM 2, FAIL_EQUIPED_ITEM 3, FAIL_LOCKED_ITEM 4, "
         "FAIL_MAX_OVER 5"},
        {"HS2C_ITEM_IDENTIFY", ResultMembers<VxPkt_HS2C_ITEM_IDENTIFY>,
         "SUCCESS 0, FAIL_COST 1, FAIL_MAX_OVER 2"},
        {"HS2C_ITEM_DISCOVERY_REWARD", ResultMembers<VxPkt_HS2C_ITEM_DISCOVERY_REWARD>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_EXCHANGE", ResultMembers<VxPkt_HS2C_ITEM_EXCHANGE>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_OPTION_ALLOC", ResultMembers<VxPkt_HS2C_ITEM_OPTION_ALLOC>,
         "SUCCESS 0, FAIL_COST 1, FAIL_EMPTY 2"},
        {"HS2C_ITEM_OPTION_LOCK", ResultMembers<VxPkt_HS2C_ITEM_OPTION_LOCK>, "SUCCESS 0"},
        {"HS2C_ACHIEVEMENT_COMPLETE", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_COMPLETE>,
         "SUCCESS 0, DUPULICATE_COMPLETE 1"},
        {"HS2C_ACHIEVEMENT_REWARD", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_REWARD>,
         "SUCCESS 0, DUPULICATE_REWARD 1, FAIL_COUNT 2, FAIL_BAN 3"},
        {"HS2C_ACHIEVEMENT_KNOCK", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_KNOCK>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_OPEN", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_OPEN>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_EXCUTE", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_RESET", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_RESET>, "SUCCESS 0"},
        {"HS2C_BATTLE_PASS_BUY", ResultMembers<VxPkt_HS2C_BATTLE_PASS_BUY>,
         "SUCCESS 0, BILL_FIRST 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_SAME_ITEM 4, FAIL_CONDITION_ITEM 5, "
         "FAIL_LIMITE_COUNT 6, FAIL_FULL_INVENTORY 7, FAIL_WAIT_REFRESH 8"},
        {"HS2C_BATTLE_PASS_REWARD", ResultMembers<VxPkt_HS2C_BATTLE_PASS_REWARD>,
         "SUCCESS 0, FAIL_FIRST_DEFAULT 1, FAIL_CONDITION 2"},
        {"HS2C_EVENT_REWARD", ResultMembers<VxPkt_HS2C_EVENT_REWARD>,
         "SUCCESS 0, FAIL_END_TIME 1, FAIL_DUPULICATE_RECV_TODAY 2"},
        {"HS2C_GAMBLE_ITEM", ResultMembers<VxPkt_HS2C_GAMBLE_ITEM>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3, FIRST_NO_COST_GAMBLE 4"},
        {"HS2C_GAMBLE_REWARD", ResultMembers<VxPkt_HS2C_GAMBLE_REWARD>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_COMMUNITY_SELECT", ResultMembers<VxPkt_HS2C_COMMUNITY_SELECT>,
         "SUCCESS 0, FULL_COMMUNITY 1, WAITING_ENTER_COMMUNITY 2"},
        {"HS2C_COMMUNITY_BLOCK_LIST_GET", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_LIST_GET>, "SUCCESS 0"},
        {"HS2C_COMMUNITY_BLOCK_INSERT", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_INSERT>,
         "SUCCESS 0, FULL_BLOCK 1, DUPULICATE 2"},
        {"HS2C_COMMUNITY_BLOCK_REMOVE", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE>,
         "SUCCESS 0, NOT_FOUND 1"},
        {"HS2C_CUPON_REWARD", ResultMembers<VxPkt_HS2C_CUPON_REWARD>,
         "SUCCESS 0, FAIL_UNKNOWN 1, FAIL_DUPULICATE_GROUP 2, FAIL_DUPULICATE_USED 3, FAIL_DAY_STAMP 4, "
         "FAIL_RECV_COUNT 5"},
        {"HS2C_PRESET_EXPANSION", ResultMembers<VxPkt_HS2C_PRESET_EXPANSION>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3"},
        {"HS2C_PRESET_EXPANSION_SLOT", ResultMembers<VxPkt_HS2C_PRESET_EXPANSION_SLOT>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3"},
        {"HS2C_PRESET_SELECT", ResultMembers<VxPkt_HS2C_PRESET_SELECT>, "SUCCESS 0"},
        {"HS2C_PACKAGE_REWARD", ResultMembers<VxPkt_HS2C_PACKAGE_REWARD>,
         "SUCCESS 0, FAIL_DUPULICATE_RECV_TODAY 1"},
        {"HS2C_RECOMMAND_SLAVE_INSERT", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_INSERT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_FULL 2, FAIL_FIST_CANCEL 3, FAIL_BIDIRECTIONAL 4, FAIL_NOT_SELF "
         "5"},
        {"HS2C_RECOMMAND_SLAVE_CANCEL", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_CANCEL>,
         "SUCCESS 0, FAIL_CONNECTED 1"},
        {"HS2C_RECOMMAND_SLAVE_REWARD", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_REWARD>, "SUCCESS 0"},
        {"HS2C_RECOMMAND_SLAVE_RESET", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_RESET>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_RECOMMAND_MASTER_ACCEPT", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_FULL 2, FAIL_EXISTS_USER 3, FAIL_DUPULICATE_USER 4"},
        {"HS2C_RECOMMAND_MASTER_REJECT", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_REJECT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_CONNECTED 2"},
        {"HS2C_RECOMMAND_MASTER_REWARD", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_REWARD>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_SLOT_EMPTY 2, FAIL_DUPULICATE_REWARD 3"},
        {"HS2C_RECOMMAND_MASTER_DELETE", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_DELETE>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_COMPLETE 2"},
        {"HS2C_RECOMMAND_MASTER_SLAVE_LIST", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST>,
         "SUCCESS 0"},
        {"HS2C_SHOP_BUY", ResultMembers<VxPkt_HS2C_SHOP_BUY>,
         "SUCCESS 0, BILL_FIRST 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_SAME_ITEM 4, FAIL_CONDITION_ITEM 5, "
         "FAIL_LIMITE_COUNT 6, FAIL_FULL_INVENTORY 7, FAIL_WAIT_REFRESH 8, FAIL_WAIT_TIME 9"},
        {"HS2C_SHOP_REQUEST_AD", ResultMembers<VxPkt_HS2C_SHOP_REQUEST_AD>,
         "SUCCESS 0, AD_SKIP 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_ONE_DAY_LIMITE 4, FAIL_COOL_TIME 5"},
        {"HS2C_SHOP_BUY_AD_ALL", ResultMembers<VxPkt_HS2C_SHOP_BUY_AD_ALL>,
         "SUCCESS 0, FAIL_AD_SKIP 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_ONE_DAY_LIMITE 4, FAIL_WAIT_REFRESH "
         "5"},
    };
    // Every answer with named codes has its line.
    std::size_t answers = 0;
    // The lambda has a template parameter and no arguments, so the visitor calls it once per type
    // without building a body. The requires expression is evaluated at compile time, and a type
    // without a nested Result simply adds nothing, which leaves requests and plain pushes out of
    // the total.
    VxForEachBodyType([&]<class T>() {
        if constexpr (requires { typename T::Result; }) ++answers;
    });
    // A new answer type raises the total and fails here until it gets its row. The check compares
    // totals, so a failure tells how many rows differ but not which message is concerned.
    EXPECT_EQ(std::size(cases), answers);
    // The message name serves as the label of a failure and takes no part in the comparison, so it
    // has to be kept in step with the type in the same row by hand.
    for (const Case& c : cases) EXPECT_EQ(c.members(), c.expected) << c.message;
}

// The code goes as a u16 and is compared by value: a failure member matches its own number only.
TEST(AnswerResultCodes, CodeIsTheU16FirstField) {
    // Sixteen bytes: the u16 result 7, the u16 kind 12, a u64 id and an i32, the last two zero.
    const Bytes bytes = Hex("07 00  0C 00  00 00 00 00 00 00 00 00  00 00 00 00");
    VxPacketReader reader = wiretest::ReaderOf(bytes);
    const VxPkt_HS2C_DUNGEON_ENTER body(reader);
    // 7 is the number of FAIL_END_DUNGEON in this answer. In the knock answer the same name has
    // the number 6, so a code has to be compared through the Result of its own message.
    EXPECT_TRUE(body.Is(VxPkt_HS2C_DUNGEON_ENTER::Result::FAIL_END_DUNGEON));
    EXPECT_FALSE(body.Is(VxPkt_HS2C_DUNGEON_ENTER::Result::SUCCESS));
    // The kind shows that the code took exactly two bytes. Had it been read as one byte or as
    // four, the field after it would not come out as 12.
    EXPECT_EQ(body.m_dungeonType, 12u);

    // 257 is 0x0101 and its low byte is 1, the number of FIRST_LOGIN. A comparison that cut the
    // code down to one byte would match, so this input tells the two apart.
    const Bytes wide = Hex("01 01  00 00 00 00");  // 257 is no member, and not FIRST_LOGIN either
    VxPacketReader wideReader = wiretest::ReaderOf(wide);
    const VxPkt_HS2C_HUNTER_LOGIN_RETRY retry(wideReader);
    // An unknown code is no read error: the body decodes and keeps the raw number, so a caller can
    // still see which value arrived.
    EXPECT_EQ(retry.m_result, 257u);
    EXPECT_FALSE(retry.Is(VxPkt_HS2C_HUNTER_LOGIN_RETRY::Result::FIRST_LOGIN));
    // Neither member matches, so code that handles the answer cannot assume that something other
    // than SUCCESS must be FIRST_LOGIN.
    EXPECT_FALSE(retry.Is(VxPkt_HS2C_HUNTER_LOGIN_RETRY::Result::SUCCESS));
}

}  // namespace
