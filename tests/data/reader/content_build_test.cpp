// The content pipeline: one layout drives both the writer and the reader; authored tables become table
// files; and the content check: every authored table loads through the client's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/reader/content_build.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/reader/table_writer.h"
#include "data/tables/reward_tables.h"
#include "engine/enum_names.h"
#include "engine/file.h"
#include "table_test_util.h"

namespace fs = std::filesystem;

namespace {

using vxtest::Found;
#define VX_TEST_KINDS(X) X(NONE, 0) X(FIRE) X(WATER, 7)
ENGINE_ENUM(VxTestKind, int, VX_TEST_KINDS)

// A row with every kind of column a layout offers.
struct VxTestRow {
    std::uint8_t grade = 0;
    std::int16_t slot = 0;
    std::int64_t id = 0;        // an i32 column widened
    std::uint64_t eventId = 0;  // an i64 column stored unsigned
    double rate = 0;            // an f32 column widened
    std::string name;
    VxTestKind kind = VxTestKind::NONE;
    bool open = false;
    std::vector<VxRewardItem> rewards;
    std::vector<VxMaterialCost> costs;

    static const VxLayout<VxTestRow>& Layout() {
        static const VxLayout<VxTestRow> layout{
            vxcol::U8<&VxTestRow::grade>("grade"),
            vxcol::I16<&VxTestRow::slot>("slot"),
            vxcol::I32<&VxTestRow::id>("id"),
            vxcol::I64<&VxTestRow::eventId>("event"),
            vxcol::F32<&VxTestRow::rate>("rate"),
            vxcol::Str<&VxTestRow::name>("name"),
            vxcol::Skip<VxTestRow, VxTypeWord::I32>("unused"),
            vxcol::Enum<&VxTestRow::kind>("kind"),
            vxcol::Flag<&VxTestRow::open>("open"),
            vxcol::EntryName<&VxTestRow::rewards>("reward_1"),
            vxcol::EntryAmount<&VxTestRow::rewards>("reward_1_amount"),
            vxcol::EntryName<&VxTestRow::rewards>("reward_2"),
            vxcol::EntryAmount<&VxTestRow::rewards>("reward_2_amount"),
            vxcol::EntryName<&VxTestRow::costs>("cost"),
            vxcol::EntryAmount<&VxTestRow::costs>("cost_amount"),
        };
        return layout;
    }
};

class TableContentTest : public vxtest::TableFixture {
protected:
    std::vector<VxTestRow> ReadBack(const std::vector<std::uint8_t>& bytes) {
        std::vector<VxTestRow> out;
        VxDataManager::RowReader reader = [&](int, int) {
            VxTestRow row;
            VxTestRow::Layout().Read(dm(), row);
            out.push_back(std::move(row));
        };
        VxDataManager::EndCallback none;
        EXPECT_TRUE(dm().ParseTable("TEST_TABLE", vxtest::Share(bytes), reader, none));
        return out;
    }
    // A content folder of the test's own with the given files.
    fs::path Content(const std::vector<std::pair<std::string, std::string>>& files) {
        const fs::path dir = dataFolder() / ("content" + std::to_string(++m_folders));
        for (const auto& [path, text] : files) {
            fs::create_directories((dir / path).parent_path());
            EXPECT_TRUE(engine::File::WriteAll(dir / path, text));
        }
        return dir;
    }
    static std::string Languages(int count) {
        static const char* names[] = {"한국어", "English", "日本語"};
        std::string text = "index\tname\n";
        for (int i = 0; i < count; ++i) text += std::to_string(i) + "\t" + names[i] + "\n";
        return text;
    }
    int m_folders = 0;
};

TEST_F(TableContentTest, OneLayoutDrivesTheWriterAndTheReader) {
    const std::vector<std::vector<std::string>> cells{
        {"255", "-32768", "2147483647", "-1", "1.5", "  검 ", "99", "WATER", "1", "골드", "100", "", "0",
         "강화석", "9000000000"},
        {"0", "7", "-5", "42", "-0.25", "sword", "0", "FIRE", "2", "a", "-1", "b", "2", "c", "-9000000000"},
    };
    for (bool marked : {true, false}) {
        const auto bytes = VxWriteTable(VxTestRow::Layout(), 0, cells, {marked, "key"});
        const auto rows = ReadBack(bytes);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].grade, 255);
        EXPECT_EQ(rows[0].slot, -32768);
        EXPECT_EQ(rows[0].id, 2147483647);
        EXPECT_EQ(rows[0].eventId, UINT64_MAX);
        EXPECT_EQ(rows[0].rate, 1.5);
        EXPECT_EQ(rows[0].name, "  검");  // the reader trims the end only
        EXPECT_EQ(rows[0].kind, VxTestKind::WATER);
        EXPECT_TRUE(rows[0].open);
        ASSERT_EQ(rows[0].rewards.size(), 2u);
        EXPECT_EQ(rows[0].rewards[0].itemName, "골드");
        EXPECT_EQ(rows[0].rewards[0].amount, 100);
        EXPECT_EQ(rows[0].rewards[1].itemName, "");  // entries of amount 0 stay; dropping is a table's rule
        ASSERT_EQ(rows[0].costs.size(), 1u);
        EXPECT_EQ(rows[0].costs[0].amount, 9000000000);
        EXPECT_FALSE(rows[1].open);  // a flag is true only for 1
        EXPECT_EQ(rows[1].kind, VxTestKind::FIRE);
        EXPECT_EQ(rows[1].rate, -0.25);
        EXPECT_EQ(rows[1].costs[0].amount, -9000000000);
        EXPECT_EQ(dm().LoadReports().back().digestMatched, marked);
    }
}

TEST_F(TableContentTest, AnEnumerationTextNamingNoMemberFailsTheTable) {
    std::vector<std::string> row{"1", "1", "1", "1", "1", "n", "0", "WATER", "0", "", "0", "", "0", "", "0"};
    auto bad = row;
    bad[7] = "water";  // names are case-sensitive
    const auto bytes = VxWriteTable(VxTestRow::Layout(), 0, {row, bad, row}, {false, ""});
    ExpectError(
        "table TEST_TABLE: parse stopped: row 1 of 3: column 'kind': 'water' names no member (rows kept: 1)");
    std::vector<VxTestRow> out;
    VxDataManager::RowReader reader = [&](int, int) {
        VxTestRow r;
        VxTestRow::Layout().Read(dm(), r);
        out.push_back(r);
    };
    VxDataManager::EndCallback none;
    EXPECT_FALSE(dm().ParseTable("TEST_TABLE", vxtest::Share(bytes), reader, none));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(TableContentTest, TheWriterRefusesCellsItsTypeWordCannotHold) {
    struct Case {
        VxTypeWord type;
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {VxTypeWord::U8, "255", true},
        {VxTypeWord::U8, "256", false},
        {VxTypeWord::U8, "-1", false},
        {VxTypeWord::I16, "-32768", true},
        {VxTypeWord::I16, "32768", false},
        {VxTypeWord::I32, "", false},
        {VxTypeWord::I32, "12abc", false},
        {VxTypeWord::I32, " 12 ", true},
        {VxTypeWord::I64, "1e3", false},
        {VxTypeWord::F32, "2.5", true},
        {VxTypeWord::F32, "x", false},
        {VxTypeWord::STR, "", true},
        {VxTypeWord::STR, std::string(32767, 'a'), true},
        {VxTypeWord::STR, std::string(32768, 'a'), false},
    };
    for (const auto& c : cases) {
        VxTableFileWriter w;
        w.BeginRow();
        if (c.ok) {
            EXPECT_NO_THROW(w.Cell(c.type, c.text)) << ToTypeWord(c.type) << " " << c.text.substr(0, 10);
        } else {
            EXPECT_THROW(w.Cell(c.type, c.text), VxTableWriteError)
                << ToTypeWord(c.type) << " " << c.text.substr(0, 10);
        }
    }
    // Errors name the row and the column.
    try {
        VxWriteTable(VxTestRow::Layout(), 0,
                     {{"1", "1", "1", "1", "1", "n", "x", "WATER", "0", "", "0", "", "0", "", "0"}}, {});
        ADD_FAILURE() << "no error";
    } catch (const VxTableWriteError& e) {
        EXPECT_STREQ(e.what(), "row 0, column 'unused': 'x' is not a valid i32 (-2147483648 to 2147483647)");
    }
}

TEST_F(TableContentTest, AuthoredTablesAreTabSeparatedWithAHeaderRow) {
    VxAuthoredTable t;
    std::string error;
    ASSERT_TRUE(VxParseAuthoredTable("\xEF\xBB\xBFkey\ttext\r\n\r\n1\ta b\r\n2\t\n", t, error)) << error;
    EXPECT_EQ(t.header, (std::vector<std::string>{"key", "text"}));
    EXPECT_EQ(t.rows, (std::vector<std::vector<std::string>>{{"1", "a b"}, {"2", ""}}));
    EXPECT_EQ(t.lines, (std::vector<int>{3, 4}));
    EXPECT_FALSE(VxParseAuthoredTable("key\ttext\n1\ta\n2\n", t, error));
    EXPECT_EQ(error, "3: 1 cells, the header has 2");
    EXPECT_FALSE(VxParseAuthoredTable("\n\n", t, error));
}

TEST_F(TableContentTest, LanguagesWithoutAColumnGetTheEnglishText) {
    const auto dir = Content({
        {"lang/00_LANG_KIND_V01.tsv", Languages(3)},
        {"lang/05_LANG_NOTICE_V01.tsv", "key\t한국어\tEnglish\n6\t알림\tNotice\n"},
        {"lang/10_LANG_UI_V01.tsv", "key\t한국어\n1\t확인\n"},
    });
    const auto result = VxBuildContent({dir, {}, std::nullopt, false});
    ASSERT_TRUE(result.ok()) << result.errors.front();
    ASSERT_EQ(result.tables.size(), 3u);
    for (const auto& t : result.tables) {
        VxDataManager::EndCallback none;
        ASSERT_TRUE(dm().ParseTable(t.asset, vxtest::Share(t.bytes), dm().MakeRowReader(t.asset), none));
    }
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(2)).Find(6)), "Notice");  // Japanese falls back to English
    EXPECT_EQ(Found(Found(dm().m_langUiTable.Find(1)).Find(1)), "확인");  // no English column: the first one
    EXPECT_EQ(Found(Found(dm().m_langUiTable.Find(2)).Find(1)), "확인");
}

TEST_F(TableContentTest, AuthoringMistakesAreReportedWithTheirFileAndLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a wrong column name",
         {{"lang/00_LANG_KIND_V01.tsv", "idx\tname\n0\tko\n"}},
         "00_LANG_KIND_V01.tsv:1: column 1 should be 'index'"},
        {"an extra column",
         {{"lang/00_LANG_KIND_V01.tsv", "index\tname\tnote\n0\tko\tx\n"}},
         "00_LANG_KIND_V01.tsv:1: column 'note' is not in the layout of 00_LANG_KIND_V01"},
        {"a table the client does not load",
         {{"lang/99_LANG_NONE.tsv", "key\n"}},
         "no table 99_LANG_NONE is loaded"},
        {"a game-data table in the language folder",
         {{"lang/ITEM.tsv", "key\n"}},
         "no table ITEM is loaded from lang/"},
        {"a cell that is not a number",
         {{"lang/00_LANG_KIND_V01.tsv", Languages(2)},
          {"lang/05_LANG_NOTICE_V01.tsv", "key\t한국어\n6\tx\nseven\ty\n"}},
         "05_LANG_NOTICE_V01.tsv:3: column 'key': 'seven' is not a valid i32"},
        {"a language the list lacks",
         {{"lang/00_LANG_KIND_V01.tsv", Languages(2)},
          {"lang/05_LANG_NOTICE_V01.tsv", "key\t日本語\n6\tx\n"}},
         "05_LANG_NOTICE_V01.tsv:1: column 2 should name a language"},
        {"no language list", {{"lang/05_LANG_NOTICE_V01.tsv", "key\t한국어\n6\tx\n"}}, "the language list"},
        {"indices out of order", {{"lang/00_LANG_KIND_V01.tsv", "index\tname\n1\tko\n"}}, "must run 0, 1, 2"},
        {"a game-data table with a foreign header",
         {{"tables/ITEM.tsv", "no_such_column\n1\n"}},
         "tables/ITEM.tsv:1: column 1 should be '"},
    };
    for (const auto& c : cases) {
        const auto result = VxBuildContent({Content(c.files), {}, std::nullopt, false});
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.errors.front().find(c.error), std::string::npos)
            << c.name << ": " << result.errors.front();
    }
}

// The content check wants a file for every line of the two table lists; a folder of some tables
// builds without it.
TEST_F(TableContentTest, ATableOfTheListsWithoutItsFileFailsTheContentCheck) {
    const auto dir = Content({{"lang/00_LANG_KIND_V01.tsv", Languages(2)}});
    EXPECT_TRUE(VxBuildContent({dir, {}, std::nullopt, false}).ok());
    VxContentBuildOptions check{dir, {}, std::nullopt, false};
    check.everyTable = true;
    const auto result = VxBuildContent(check);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors.size(),
              VxDataManager::LanguageAssets().size() - 1 + VxDataManager::GameDataAssets().size());
    auto reported = [&](const std::string& text) {
        return std::any_of(result.errors.begin(), result.errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(
        reported("lang/01_LANG_ITEM_V01.tsv: missing: the table list loads 01_LANG_ITEM_V01 from lang/"));
    EXPECT_TRUE(reported("tables/ITEM.tsv: missing: the table list loads ITEM from tables/"));
    EXPECT_TRUE(reported("tables/SLANG_ID.tsv: missing"));
    EXPECT_FALSE(reported("00_LANG_KIND_V01.tsv: missing"));
    // The game's own content has every file.
    const fs::path content = fs::path(VX_SOURCE_DIR) / "content";
    std::string error;
    VxContentBuildOptions game{content, {}, VxReadTableKeyFile(content / "table_key.txt", error), false};
    game.everyTable = true;
    const auto built = VxBuildContent(game);
    for (const auto& e : built.errors) ADD_FAILURE() << e;
    EXPECT_EQ(built.tables.size(),
              VxDataManager::LanguageAssets().size() + VxDataManager::GameDataAssets().size());
}

TEST_F(TableContentTest, TheResourceFolderMirrorsTheContent) {
    const auto dir = Content({
        {"lang/00_LANG_KIND_V01.tsv", Languages(2)},
        {"table_key.txt", "k\n"},
        {"scenes/boot.scene", "<scene/>"},
        {"engine/layers.txt", "8 HUNTER\n"},
    });
    const fs::path out = dataFolder() / "resources-out";
    ASSERT_TRUE(VxBuildContent({dir, out, std::string("k"), true}).ok());
    EXPECT_TRUE(fs::exists(out / "data/00_LANG_KIND_V01.bytes"));
    EXPECT_EQ(*engine::File::ReadAll(out / "scenes/boot.scene"), "<scene/>");
    EXPECT_TRUE(fs::exists(out / "engine/layers.txt"));
    EXPECT_FALSE(fs::exists(out / "lang"));
    EXPECT_FALSE(fs::exists(out / "table_key.txt"));

    // A file the content no longer has goes; a foreign folder is never written into.
    ASSERT_TRUE(engine::File::WriteAll(out / "scenes/old.scene", "x"));
    fs::remove(dir / "engine/layers.txt");
    ASSERT_TRUE(VxBuildContent({dir, out, std::string("k"), true}).ok());
    EXPECT_FALSE(fs::exists(out / "scenes/old.scene"));
    EXPECT_FALSE(fs::exists(out / "engine/layers.txt"));
    EXPECT_TRUE(fs::exists(out / "scenes/boot.scene"));

    const fs::path foreign = dataFolder() / "foreign";
    ASSERT_TRUE(fs::create_directories(foreign));
    ASSERT_TRUE(engine::File::WriteAll(foreign / "keep.txt", "mine"));
    const auto refused = VxBuildContent({dir, foreign, std::nullopt, true});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.errors.front().find("refusing to write"), std::string::npos);
    EXPECT_TRUE(fs::exists(foreign / "keep.txt"));
    EXPECT_FALSE(VxBuildContent({dir, dir / "resources", std::nullopt, true}).ok());
}

TEST_F(TableContentTest, TheKeySettingIsTheFirstLineOfItsFile) {
    const auto dir = Content({{"key.txt", "secret-ish\r\nsecond line\n"}});
    std::string error;
    EXPECT_EQ(VxReadTableKeyFile(dir / "key.txt", error), std::optional<std::string>("secret-ish"));
    EXPECT_EQ(VxReadTableKeyFile({}, error), std::nullopt);  // no file: unmarked
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(VxReadTableKeyFile(dir / "absent.txt", error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

// The content check: every authored table, built as the build builds it, loads through the client's
// own load sequences with no error and with the row count it was authored with.
TEST_F(TableContentTest, EveryAuthoredTableLoadsThroughTheClientReader) {
    const fs::path content = fs::path(VX_SOURCE_DIR) / "content";
    std::string error;
    const auto key = VxReadTableKeyFile(content / "table_key.txt", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(key.has_value());
    const auto result = VxBuildContent({content, {}, key, false});
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    ASSERT_GE(result.tables.size(), 20u);
    for (const auto& t : result.tables) WriteTable(t.asset, t.bytes);

    RunToEnd(dm().InitLoad());
    RunToEnd(dm().Load());
    ASSERT_TRUE(dm().IsLoaded());
    for (const auto& t : result.tables) {
        const auto& reports = dm().LoadReports();
        const auto r =
            std::find_if(reports.begin(), reports.end(), [&](const auto& x) { return x.asset == t.asset; });
        ASSERT_NE(r, reports.end()) << t.asset << " is not loaded by either sequence";
        EXPECT_TRUE(r->found && r->hasReader && r->parsed) << t.asset;
        EXPECT_EQ(r->rowCount, t.rows) << t.asset;
        EXPECT_EQ(r->rowsRead, t.rows) << t.asset;
        EXPECT_TRUE(r->marked && r->digestMatched) << t.asset;
    }
    // Every language table is authored, with one dictionary per language of the list.
    for (auto asset : VxDataManager::LanguageAssets()) {
        const bool authored = std::any_of(result.tables.begin(), result.tables.end(),
                                          [&](const auto& t) { return t.asset == asset; });
        EXPECT_TRUE(authored) << asset;
    }
    EXPECT_EQ(dm().LangCount(), 9);
    EXPECT_EQ(dm().m_langTable.size(), 9u);
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(0)).Find(6)), "알림");
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(1)).Find(6)), "Notice");
    EXPECT_EQ(Found(dm().m_langFaqTable.Find(0)).size() % 2, 0u);  // questions and answers in pairs
}

}  // namespace
