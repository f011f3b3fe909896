// The language tables: row layouts by the number of languages, key rules, line breaks, duplicates,
// the language queries and the two text validators.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/reader/data_manager.h"
#include "table_test_util.h"

namespace {

using vxtest::ByteBuilder;
using vxtest::Bytes;
using vxtest::Found;

const std::vector<std::string> kNine{"한국어",    "English", "繁體中文", "日本語",    "Español",
                                     "Português", "ไทย",     "Deutsch",  "Tiếng Việt"};

class LangTablesTest : public vxtest::TableFixture {
protected:
    bool ParseAs(std::string_view asset, const ByteBuilder& bytes) {
        VxDataManager::EndCallback none;
        return dm().ParseTable(asset, bytes.Shared(), dm().MakeRowReader(asset), none);
    }
    void LoadLanguages(const std::vector<std::string>& names) {
        ByteBuilder b;
        b.I32(static_cast<std::int32_t>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i)
            b.Prefix().I32(static_cast<std::int32_t>(i)).Str(names[i]);
        ASSERT_TRUE(ParseAs("00_LANG_KIND_V01", b));
        ASSERT_EQ(dm().LangCount(), static_cast<int>(names.size()));
    }
    // A file of rows: the key written by keyOf, then one str per text.
    template <class Key>
    static ByteBuilder File(const std::vector<std::pair<Key, std::vector<std::string>>>& rows) {
        ByteBuilder b;
        b.I32(static_cast<std::int32_t>(rows.size()));
        for (const auto& [key, texts] : rows) {
            b.Prefix(0xBEEF);
            if constexpr (std::is_same_v<Key, std::string>)
                b.Str(key);
            else
                b.I32(key);
            for (const auto& t : texts) b.Str(t);
        }
        return b;
    }
};

TEST_F(LangTablesTest, TheLanguageCountSetsTheWidthOfEveryRow) {
    LoadLanguages(kNine);
    std::vector<std::string> texts9;
    for (int i = 0; i < 9; ++i) texts9.push_back("t" + std::to_string(i));
    // Two rows each: if a reader took one str too few or too many, the second row would be misread.
    ASSERT_TRUE(ParseAs("01_LANG_ITEM_V01", File<std::int32_t>({{3, texts9}, {4, texts9}})));
    ASSERT_TRUE(ParseAs("11_LANG_SHOP_V01", File<std::string>({{"gem", texts9}, {"gold", texts9}})));
    for (int language = 0; language < 9; ++language) {
        const auto* items = dm().m_langItemTable.Find(language);
        ASSERT_NE(items, nullptr) << language;
        ASSERT_NE(items->Find(4), nullptr);
        EXPECT_EQ(*items->Find(4), "t" + std::to_string(language));
        ASSERT_NE(dm().m_langShopTable.Find(language)->Find("gold"), nullptr);
    }
    EXPECT_EQ(dm().m_langItemTable.size(), 9u);
    EXPECT_EQ(*dm().GetLanguageType(8), "Tiếng Việt");
    EXPECT_EQ(dm().GetLanguageType(9), nullptr);
    EXPECT_EQ(dm().GetLanguageType(-1), nullptr);

    // The layouts say the same: one key column, then one str per language.
    const VxLayoutInfo* item = VxDataManager::FindTableLayout("01_LANG_ITEM_V01");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->columns().size(), 2u);
    EXPECT_EQ(item->columns()[0].type, VxTypeWord::I32);
    EXPECT_EQ(item->columns()[1].repeat, VxColumnRepeat::PER_LANGUAGE);
    EXPECT_EQ(Found(VxDataManager::FindTableLayout("11_LANG_SHOP_V01")).columns()[0].type, VxTypeWord::STR);
}

TEST_F(LangTablesTest, BackslashNBecomesALineBreakExceptInTheKindAndItemTables) {
    LoadLanguages({"ko\\n", "en"});
    EXPECT_EQ(*dm().GetLanguageType(0), "ko\\n");
    const std::vector<std::string> texts{"one\\ntwo", "a\\n\\nb"};
    ASSERT_TRUE(ParseAs("01_LANG_ITEM_V01", File<std::int32_t>({{1, texts}})));
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({{1, texts}})));
    ASSERT_TRUE(ParseAs("13_LANG_TUTO_V01", File<std::string>({{"k\\n", texts}})));
    EXPECT_EQ(Found(Found(dm().m_langItemTable.Find(0)).Find(1)), "one\\ntwo");
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(0)).Find(1)), "one\ntwo");
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(1)).Find(1)), "a\n\nb");
    EXPECT_EQ(Found(Found(dm().m_langTutoTable.Find(0)).Find("k\\n")), "one\ntwo");  // keys stay as read
}

TEST_F(LangTablesTest, FirstTextTablesKeyEveryLanguageByTheFirstNonEmptyTextAsRead) {
    LoadLanguages({"ko", "en", "ja"});
    // Row 3 would put language 0 under the empty key a second time: it fails the table.
    ExpectError("table 06_LANG_OPTION_V01: parse stopped: row 2 of 3: key '' repeats in language 0");
    EXPECT_FALSE(ParseAs("06_LANG_OPTION_V01", File<std::int32_t>({
                                                   {1, {"공격력 +{0}%\\n", "Attack +{0}%", "攻撃力"}},
                                                   {2, {"", "X", "Y"}},
                                                   {3, {"", "", "Z"}},
                                               })));
    const auto& option = dm().m_langOptionTable;
    EXPECT_EQ(Found(Found(option.Find(0)).Find("공격력 +{0}%\\n")), "공격력 +{0}%\n");
    EXPECT_EQ(Found(Found(option.Find(1)).Find("공격력 +{0}%\\n")), "Attack +{0}%");
    EXPECT_EQ(Found(Found(option.Find(2)).Find("공격력 +{0}%\\n")), "攻撃力");
    // Row 2: language 0 under the empty key, the others under X.
    EXPECT_EQ(Found(Found(option.Find(0)).Find("")), "");
    EXPECT_EQ(Found(Found(option.Find(1)).Find("X")), "X");
    EXPECT_EQ(Found(Found(option.Find(2)).Find("X")), "Y");
    EXPECT_EQ(Found(option.Find(0)).size(), 2u);  // rows 1 and 2 stay
}

TEST_F(LangTablesTest, ARepeatedKeyFailsTheTableAndKeepsTheRowsBeforeIt) {
    LoadLanguages({"ko", "en"});
    struct Case {
        const char* asset;
        ByteBuilder file;
        const char* error;
        std::function<std::size_t()> koreanRows;
    };
    const std::vector<std::string> t{"a", "b"};
    const std::vector<Case> cases = {
        {"05_LANG_NOTICE_V01", File<std::int32_t>({{7, t}, {8, t}, {7, t}, {9, t}}),
         "table 05_LANG_NOTICE_V01: parse stopped: row 2 of 4: key '7' repeats in language 0",
         [&] { return Found(dm().m_langTable.Find(0)).size(); }},
        {"12_LANG_SHOP_DESC_V01", File<std::string>({{"p", t}, {"p", t}}),
         "table 12_LANG_SHOP_DESC_V01: parse stopped: row 1 of 2: key 'p' repeats",
         [&] { return Found(dm().m_langShopDescTable.Find(0)).size(); }},
        {"17_LANG_ETC_V01", File<std::int32_t>({{1, {"same", "x"}}, {2, {"same", "y"}}}),
         "table 17_LANG_ETC_V01: parse stopped: row 1 of 2: key 'same' repeats",
         [&] { return Found(dm().m_langEtcTable.Find(0)).size(); }},
        {"02_LANG_ITEM_DESC_V01", File<std::int32_t>({{1, {"", "x"}}, {2, {"", "y"}}}),
         "table 02_LANG_ITEM_DESC_V01: parse stopped: row 1 of 2: key '' repeats",
         [&] { return Found(dm().m_langItemDescTable.Find(0)).size(); }},
    };
    for (const auto& c : cases) ExpectError(c.error);
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseAs(c.asset, c.file)) << c.asset;
        EXPECT_EQ(c.koreanRows(), c.asset == std::string_view("05_LANG_NOTICE_V01") ? 2u : 1u) << c.asset;
    }
    // The language list itself refuses a repeated index.
    ExpectError("language index 0 repeats");
    VxDataManager other;
    VxDataManager::EndCallback none;
    auto dup = ByteBuilder().I32(2).Prefix().I32(0).Str("ko").Prefix().I32(0).Str("en").Shared();
    EXPECT_FALSE(other.ParseTable("00_LANG_KIND_V01", dup, other.MakeRowReader("00_LANG_KIND_V01"), none));
    EXPECT_EQ(other.LangCount(), 1);
}

TEST_F(LangTablesTest, TextsAreTrimmedAtTheirEndAndKeyedAsTrimmed) {
    LoadLanguages({"ko", "en"});
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({
                                                  {1, {"확인\xE3\x80\x80", "OK \t"}},
                                                  {2, {"공간", "space\xC2\xA0"}},
                                                  {3, {"\xE3\x80\x80앞", "a\xE4\x80\x80"}},
                                              })));
    const auto* korean = dm().m_langTable.Find(0);
    const auto* english = dm().m_langTable.Find(1);
    ASSERT_TRUE(korean && english);
    EXPECT_EQ(*korean->Find(1), "확인");
    EXPECT_EQ(*english->Find(1), "OK");
    EXPECT_EQ(*korean->Find(2), "공간");
    EXPECT_EQ(*english->Find(2), "space");
    EXPECT_EQ(*korean->Find(3), "\xE3\x80\x80앞");
    EXPECT_EQ(*english->Find(3), "a\xE4\x80\x80");  // U+4000 is no space

    ASSERT_TRUE(
        ParseAs("17_LANG_ETC_V01", File<std::int32_t>({{1, {"기타\xE3\x80\x80", "etc\xE3\x80\x80"}}})));
    ASSERT_NE(dm().m_langEtcTable.Find(1)->Find("기타"), nullptr);
    EXPECT_EQ(*dm().m_langEtcTable.Find(1)->Find("기타"), "etc");
}

TEST_F(LangTablesTest, ARowCutShortFilesNoneOfItsTexts) {
    LoadLanguages({"ko", "en"});
    // Row 1 has its key and its Korean text; the file ends before its English one.
    ExpectError("table 05_LANG_NOTICE_V01: parse stopped: row 1 of 2");
    EXPECT_FALSE(ParseAs("05_LANG_NOTICE_V01",
                         ByteBuilder().I32(2).Prefix().I32(1).Str("가").Str("a").Prefix().I32(2).Str("나")));
    EXPECT_EQ(dm().m_langTable.Find(0)->size(), 1u);
    EXPECT_EQ(dm().m_langTable.Find(0)->Find(2), nullptr);
    EXPECT_EQ(dm().m_langTable.Find(1)->size(), 1u);
}

TEST_F(LangTablesTest, ARowCutShortInItsTextsNamesTheColumnInEveryShape) {
    LoadLanguages({"ko", "en", "ja"});
    // Row 1 of each file ends after its Korean text: the error names the text column and the offset of
    // the missing count, and row 0 stays filed in every language.
    struct Case {
        const char* asset;
        ByteBuilder bytes;
        const char* error;
    };
    const std::vector<Case> cases{
        {"05_LANG_NOTICE_V01",
         ByteBuilder().I32(2).Prefix().I32(1).Str("가").Str("a").Str("a").Prefix().I32(2).Str("나"),
         "table 05_LANG_NOTICE_V01: parse stopped: row 1 of 2: column 'text': a read of 2 bytes at offset "
         "32"},
        {"11_LANG_SHOP_V01",
         ByteBuilder().I32(2).Prefix().Str("k").Str("가").Str("a").Str("a").Prefix().Str("m").Str("나"),
         "table 11_LANG_SHOP_V01: parse stopped: row 1 of 2: column 'text': a read of 2 bytes at offset 30"},
        {"06_LANG_OPTION_V01",
         ByteBuilder().I32(2).Prefix().I32(1).Str("가").Str("a").Str("a").Prefix().I32(2).Str("나"),
         "table 06_LANG_OPTION_V01: parse stopped: row 1 of 2: column 'text': a read of 2 bytes at offset "
         "32"},
    };
    for (const auto& c : cases) {
        ExpectError(c.error);
        EXPECT_FALSE(ParseAs(c.asset, c.bytes)) << c.asset;
    }
    for (int language = 0; language < 3; ++language) {
        EXPECT_EQ(Found(dm().m_langTable.Find(language)).size(), 1u) << language;
        EXPECT_EQ(Found(dm().m_langShopTable.Find(language)).size(), 1u) << language;
        EXPECT_EQ(Found(dm().m_langOptionTable.Find(language)).size(), 1u) << language;
    }
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(2)).Find(1)), "a");
    EXPECT_EQ(Found(Found(dm().m_langShopTable.Find(0)).Find("k")), "가");
    EXPECT_EQ(Found(Found(dm().m_langOptionTable.Find(1)).Find("가")), "a");
}

TEST_F(LangTablesTest, NeighbouringTextsThatDifferInOneByteStayApart) {
    LoadLanguages({"ko", "en", "ja"});
    // Each row's en and ja texts have one length and differ only in their first, a middle or their
    // last byte: ja must keep its own text whatever the length (short, one word, words and a tail).
    struct Case {
        std::int32_t key;
        std::string en;
        std::string ja;
    };
    const std::vector<Case> cases{
        {1, "a", "b"},
        {2, "abcdefg", "abcdefh"},
        {3, "abcdefgh", "abcdefgi"},
        {4, "abcdefghi", "abcdefghj"},
        {5, "abcdefghijklmnop", "abcdefghijklmnoq"},
        {6, "abcdefghijklmnopq", "abcdefghijklmnopr"},
        {7, "abcdefghijklmnopq", "xbcdefghijklmnopq"},
        {8, "abcdefghijklmnopq", "abcdefghiXklmnopq"},
        {9, "abcdefghijklmnopq", "abcdefghijklmnopq"},
    };
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> rows;
    for (const auto& c : cases) rows.push_back({c.key, {"가", c.en, c.ja}});
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>(rows)));
    const auto& english = Found(dm().m_langTable.Find(1));
    const auto& japanese = Found(dm().m_langTable.Find(2));
    for (const auto& c : cases) {
        EXPECT_EQ(Found(english.Find(c.key)), c.en) << c.key;
        EXPECT_EQ(Found(japanese.Find(c.key)), c.ja) << c.key;
    }
}

TEST_F(LangTablesTest, AHugeRowCountReservesOnlyWhatTheFileCanHold) {
    LoadLanguages(kNine);
    // 2^31 - 1 rows announced, one there: the holdings are sized for what the file can hold, the row
    // is kept, and the parse stops where the bytes end.
    ByteBuilder b;
    b.I32(0x7FFFFFFF).Prefix().I32(1);
    for (int i = 0; i < 9; ++i) b.Str("t");
    ExpectError("table 05_LANG_NOTICE_V01: parse stopped: row 1 of 2147483647: a read of 2 bytes");
    EXPECT_FALSE(ParseAs("05_LANG_NOTICE_V01", b));
    ASSERT_NE(dm().m_langTable.Find(8), nullptr);
    EXPECT_EQ(*dm().m_langTable.Find(8)->Find(1), "t");
    ExpectError("table 19_LANG_FAQ_V01: parse stopped: row 1 of 2147483647");
    EXPECT_FALSE(ParseAs("19_LANG_FAQ_V01", b));
    EXPECT_EQ(dm().m_langFaqTable.Find(0)->size(), 1u);
}

TEST_F(LangTablesTest, TextsRepairedPastTheFileLengthAndTheLastTextOfTheFileReadWhole) {
    LoadLanguages({"한국어", "English"});
    // The texts are stored in a block sized for the file (or 1 KiB); 400 stray bytes repaired to 1200
    // bytes of U+FFFD do not fit it, and the texts before, inside and after them must all read whole.
    const std::string stray(400, '\xFF');
    std::string repaired;
    for (int i = 0; i < 400; ++i) repaired += "\xEF\xBF\xBD";
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({
                                                  {1, {"앞", "front"}},
                                                  {2, {stray, "a\\nb"}},
                                                  {3, {"뒤\xE3\x80\x80", ""}},
                                              })));
    const auto& korean = Found(dm().m_langTable.Find(0));
    const auto& english = Found(dm().m_langTable.Find(1));
    EXPECT_EQ(Found(korean.Find(1)), "앞");
    EXPECT_EQ(Found(english.Find(1)), "front");
    EXPECT_EQ(Found(korean.Find(2)), repaired);
    EXPECT_EQ(Found(english.Find(2)), "a\nb");
    // The file ends in a Korean cell closed by an ideographic space, then an empty one.
    EXPECT_EQ(Found(korean.Find(3)), "뒤");
    EXPECT_EQ(Found(english.Find(3)), "");
}

TEST(LangTextStoreTest, ViewsStayWholeAcrossBlocksAndLineBreaksAreConvertedOnce) {
    VxTextStore store;
    store.Reserve(2048);
    const std::string a(2044, 'a');
    const std::string_view first = store.Add(a);
    const std::string_view last = store.Add("efgh");  // fills the block to its last byte
    const std::string_view next = store.Add("zz");    // in a block of its own
    EXPECT_EQ(last.data(), first.data() + 2044);
    EXPECT_EQ(first, a);
    EXPECT_EQ(last, "efgh");
    EXPECT_EQ(next, "zz");
    EXPECT_TRUE(store.Add("").empty());
    struct Case {
        const char* text;
        bool convert;
        const char* stored;
    };
    const Case cases[] = {
        {"a\\nb", true, "a\nb"},
        {"a\\nb", false, "a\\nb"},
        {"\\\\n", true, "\\\n"},  // backslash, then backslash-n
        {"ends in \\", true, "ends in \\"},
        {"\\n\\n", true, "\n\n"},
        {"n\\", true, "n\\"},
    };
    for (const auto& k : cases) EXPECT_EQ(store.Add(k.text, k.convert), k.stored) << k.text;
    EXPECT_EQ(first, a);
    EXPECT_EQ(last, "efgh");
}

TEST(LangTextStoreTest, ALangTextGivenOutsideTheReaderKeepsItsOwnCopy) {
    VxLangText copy;
    {
        std::string source = "복사된 텍스트";
        const VxLangText owned(source);
        source.assign("changed");
        copy = owned;
        EXPECT_EQ(owned, "복사된 텍스트");
        EXPECT_NE(copy.data(), owned.data());
    }
    EXPECT_EQ(copy, "복사된 텍스트");  // the copy outlives its source
    VxTextStore store;
    const std::string_view stored = store.Add("보관");
    const VxLangText view = VxLangText::Stored(stored);
    const VxLangText viewCopy = view;
    EXPECT_EQ(view.data(), stored.data());
    EXPECT_EQ(viewCopy.data(), stored.data());
    EXPECT_EQ(viewCopy, "보관");
}

// Languages 0 to 15 are found by position, the others through the map; both answer alike, and sharing
// and the writable copy work across the two.
TEST(LangHoldingTest, LanguagesPastThePositionIndexAnswerAsThoseInsideIt) {
    VxLangIntTable holding;
    const int languages[] = {3, 0, 15, 16, 40, -2};
    for (const int language : languages) {
        VxLangIntDict& dict = holding.FileInto(language);
        ASSERT_TRUE(dict.TryAdd(1, "text of " + std::to_string(language)));
        EXPECT_EQ(&holding.FileInto(language), &dict) << language;
        EXPECT_EQ(holding.Find(language), &dict) << language;
        EXPECT_TRUE(holding.Contains(language)) << language;
    }
    for (const int absent : {1, 14, 17, 63, 64, -1}) {
        EXPECT_EQ(holding.Find(absent), nullptr) << absent;
        EXPECT_FALSE(holding.Contains(absent)) << absent;
    }
    ASSERT_EQ(holding.size(), 6u);
    std::vector<int> order;
    for (const auto& entry : holding) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{3, 0, 15, 16, 40, -2}));

    // 20 (past the index) reads 3's dictionary (inside it), then gets its own copy when written.
    holding.Share(20, 3);
    ASSERT_NE(holding.Find(20), nullptr);
    EXPECT_EQ(holding.Find(20), holding.Find(3));
    EXPECT_TRUE(holding.Shares(20, 3));
    holding.GetOrAdd(20).TryAdd(2, "only in 20");
    ASSERT_NE(holding.Find(20), holding.Find(3));
    EXPECT_FALSE(holding.Shares(20, 3));
    EXPECT_EQ(Found(Found(holding.Find(20)).Find(1)), "text of 3");
    EXPECT_EQ(Found(holding.Find(3)).Find(2), nullptr);
    // And the other way: 5 (inside) reads 40's (outside).
    holding.Share(5, 40);
    EXPECT_EQ(holding.Find(5), holding.Find(40));
    EXPECT_EQ(Found(Found(holding.Find(5)).Find(1)), "text of 40");
}

TEST_F(LangTablesTest, FaqRowsAlternateQuestionAndAnswerPerLanguage) {
    LoadLanguages({"ko", "en"});
    ASSERT_TRUE(
        ParseAs("19_LANG_FAQ_V01", File<std::int32_t>({{10, {"질문", "Q"}}, {10, {"답\\n변", "A"}}})));
    EXPECT_EQ(*dm().m_langFaqTable.Find(0), (std::vector<std::string>{"질문", "답\n변"}));
    EXPECT_EQ(*dm().m_langFaqTable.Find(1), (std::vector<std::string>{"Q", "A"}));
}

TEST_F(LangTablesTest, WithoutTheLanguageListRowsCarryOnlyTheirKey) {
    // No 00 table: L is 0, each row of 05 is just its i32 key, and no dictionary is created.
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", ByteBuilder().I32(2).Prefix().I32(1).Prefix().I32(2)));
    EXPECT_TRUE(dm().m_langTable.empty());
    EXPECT_EQ(dm().LoadReports().back().rowsRead, 2);
}

TEST_F(LangTablesTest, LanguagesWithTheSameTextsReadOneDictionaryUntilARowDiffers) {
    LoadLanguages({"ko", "en", "ja", "de"});
    // ja repeats en throughout; de repeats en up to row 2, then has its own text.
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({
                                                  {1, {"하나", "one", "one", "one"}},
                                                  {2, {"둘", "two", "two", "two"}},
                                                  {3, {"셋", "three", "three", "drei"}},
                                              })));
    const auto& notice = dm().m_langTable;
    ASSERT_TRUE(notice.Find(0) && notice.Find(1) && notice.Find(2) && notice.Find(3));
    EXPECT_EQ(notice.Find(2), notice.Find(1));
    EXPECT_NE(notice.Find(3), notice.Find(1));
    EXPECT_NE(notice.Find(0), notice.Find(1));
    const std::vector<std::vector<std::string>> expected{
        {"하나", "둘", "셋"}, {"one", "two", "three"}, {"one", "two", "three"}, {"one", "two", "drei"}};
    for (int language = 0; language < 4; ++language) {
        const auto& dict = Found(notice.Find(language));
        ASSERT_EQ(dict.size(), 3u) << language;
        for (int key = 1; key <= 3; ++key)
            EXPECT_EQ(Found(dict.Find(key)), expected[language][key - 1]) << language << " " << key;
    }
    // A write through one language never shows through the language it shared with.
    dm().m_langTable.GetOrAdd(2).TryAdd(9, "nine");
    EXPECT_EQ(Found(notice.Find(1)).Find(9), nullptr);
    EXPECT_EQ(Found(Found(notice.Find(2)).Find(9)), "nine");
    EXPECT_EQ(Found(Found(notice.Find(1)).Find(3)), "three");

    // A list table shares the same way; the cells compare as trimmed, so a trailing space is no
    // difference, and a first-text table compares each language's key too.
    ASSERT_TRUE(ParseAs("19_LANG_FAQ_V01",
                        File<std::int32_t>({{1, {"질문", "Q", "Q ", "Q"}}, {1, {"답", "A", "A", "B"}}})));
    EXPECT_EQ(dm().m_langFaqTable.Find(2), dm().m_langFaqTable.Find(1));
    EXPECT_EQ(Found(dm().m_langFaqTable.Find(2)), (std::vector<std::string>{"Q", "A"}));
    EXPECT_EQ(Found(dm().m_langFaqTable.Find(3)), (std::vector<std::string>{"Q", "B"}));
    ASSERT_TRUE(ParseAs("06_LANG_OPTION_V01", File<std::int32_t>({{1, {"", "", "x", "x"}}})));
    // Languages 0 and 1 file "" under the empty key; 2 and 3 file "x" under "x".
    EXPECT_EQ(dm().m_langOptionTable.Find(1), dm().m_langOptionTable.Find(0));
    EXPECT_EQ(dm().m_langOptionTable.Find(3), dm().m_langOptionTable.Find(2));
    EXPECT_EQ(Found(Found(dm().m_langOptionTable.Find(3)).Find("x")), "x");
    EXPECT_EQ(Found(dm().m_langOptionTable.Find(1)).Find("x"), nullptr);
}

TEST_F(LangTablesTest, ALanguageWithADictionaryBeforeItsTableIsNeverShared) {
    LoadLanguages({"ko", "en", "ja", "de"});
    dm().m_langTable.GetOrAdd(2).TryAdd(50, "kept");
    // An empty dictionary may have been handed out already: it is filed, never replaced.
    const VxLangIntDict* handedOut = &dm().m_langTable.GetOrAdd(3);
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({{1, {"가", "a", "a", "a"}}})));
    EXPECT_NE(dm().m_langTable.Find(2), dm().m_langTable.Find(1));
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(2)).Find(50)), "kept");
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(2)).Find(1)), "a");
    EXPECT_EQ(Found(dm().m_langTable.Find(1)).Find(50), nullptr);
    EXPECT_EQ(dm().m_langTable.Find(3), handedOut);
    EXPECT_EQ(Found(handedOut->Find(1)), "a");
}

TEST_F(LangTablesTest, UiIndexByKoreanText) {
    EXPECT_EQ(dm().GetUiLangIdxByKor("확인"), 0);  // no UI table: 0, not a failure
    LoadLanguages({"ko", "en"});
    ASSERT_TRUE(ParseAs(
        "10_LANG_UI_V01",
        File<std::int32_t>({{5, {"취소", "Cancel"}}, {9, {"확인", "OK"}}, {12, {"확인", "OK again"}}})));
    EXPECT_EQ(dm().GetUiLangIdxByKor("확인"), 9);
    EXPECT_EQ(dm().GetUiLangIdxByKor("OK"), 0);
    EXPECT_EQ(dm().GetUiLangIdxByKor("확인 "), 0);
}

TEST(LangValidatorsTest, BracketSpansDecideBothValidators) {
    struct Case {
        const char* text;
        bool color;
        bool braces;
    };
    const Case cases[] = {
        {"plain text", true, true},
        {"[ff0000]red[-]", false, true},     // "[-]" holds 1 character
        {"[ff0000]", true, true},            // a 6-digit colour tag, last character "]"
        {"[ffffffff]bright", true, true},    // 8 characters
        {"[abc]x", true, true},              // 3 characters
        {"[ff0000]a[00ff00]b", true, true},  // every pair checked
        {"[ff0000]a[0]b", false, true},      // a later pair of 1 character
        {"[ff0000", false, true},            // no "]"
        {"]x[ff0000]", false, true},         // the first "]" comes before the "["
        {"{0} of {1}", true, true},
        {"{10}", true, false},     // 2 characters
        {"{0:n0}", true, true},    // 4 characters
        {"{0:000}", true, false},  // 5 characters
        {"{}", true, false},
        {"{0", true, false},
        {"[가나다]", true, true},  // characters, not bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VxDataManager::IsVerifyColorText(c.text), c.color) << c.text;
        EXPECT_EQ(VxDataManager::IsVerifySquareBrackets(c.text), c.braces) << c.text;
    }
}

}  // namespace

// The reader views texts filed as read in the file's bytes: the holding keeps those bytes (once per
// file, through every file of the table) as long as it lives, and only converted or repaired texts
// are copied.
TEST_F(LangTablesTest, DictionariesKeepTheFileBytesTheirTextsView) {
    VxDataManager manager;
    VxDataManager::EndCallback none;
    const auto parse = [&](std::string_view asset, std::shared_ptr<const Bytes> bytes) {
        return manager.ParseTable(asset, std::move(bytes), manager.MakeRowReader(asset), none);
    };
    ASSERT_TRUE(parse("00_LANG_KIND_V01", ByteBuilder()
                                              .I32(3)
                                              .Prefix()
                                              .I32(0)
                                              .Str("ko")
                                              .Prefix()
                                              .I32(1)
                                              .Str("en")
                                              .Prefix()
                                              .I32(2)
                                              .Str("ja")
                                              .Shared()));
    // Japanese repeats English.
    auto shop = File<std::string>(
                    {{"gem", {"보석", "gem\\nstone", "gem\\nstone"}}, {"gold ", {"금", "gold", "gold"}}})
                    .Shared();
    auto more = File<std::string>({{"ruby", {"루비\xFF", "ruby", "ruby"}}}).Shared();
    const std::weak_ptr<const Bytes> shopFile = shop, moreFile = more;
    const std::uint8_t* const shopBytes = shop->data();
    const std::size_t shopSize = shop->size();
    ASSERT_TRUE(parse("11_LANG_SHOP_V01", std::move(shop)));
    ASSERT_TRUE(parse("11_LANG_SHOP_V01", std::move(more)));  // the same table from a second file
    EXPECT_FALSE(shopFile.expired());
    EXPECT_FALSE(moreFile.expired());
    EXPECT_EQ(shopFile.use_count(), 1);  // kept once, by the holding alone

    const auto& korean = Found(manager.m_langShopTable.Find(0));
    const auto& english = Found(manager.m_langShopTable.Find(1));
    EXPECT_EQ(Found(korean.Find("gem")), "보석");
    EXPECT_EQ(Found(english.Find("gem")), "gem\nstone");
    EXPECT_EQ(Found(korean.Find("gold")), "금");
    EXPECT_EQ(Found(english.Find("gold")), "gold");
    EXPECT_EQ(Found(korean.Find("ruby")), "루비\xEF\xBF\xBD");
    EXPECT_EQ(Found(english.Find("ruby")), "ruby");
    const auto inShopFile = [&](std::string_view text) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
        const std::less<const std::uint8_t*> before;
        return !before(p, shopBytes) && !before(shopBytes + shopSize, p + text.size());
    };
    EXPECT_TRUE(inShopFile(Found(english.Find("gold"))));
    auto gold = korean.begin();
    ++gold;
    ASSERT_EQ(gold->first, "gold");
    EXPECT_TRUE(inShopFile(gold->first)) << "the key, trimmed, is viewed in place too";
    EXPECT_FALSE(inShopFile(Found(english.Find("gem"))));

    // A language's own copy, made on its first write, views the same kept bytes.
    ASSERT_EQ(manager.m_langShopTable.Find(2), &english);
    VxLangTextDict& own = manager.m_langShopTable.GetOrAdd(2);
    ASSERT_NE(&own, &english);
    EXPECT_TRUE(own.TryAdd("pearl", "pearl"));
    EXPECT_EQ(Found(own.Find("gem")), "gem\nstone");
    EXPECT_EQ(Found(own.Find("gold")), "gold");
    EXPECT_TRUE(inShopFile(Found(own.Find("gold"))));
    EXPECT_EQ(english.Find("pearl"), nullptr);
}

TEST(LangHoldingTest, KeptBytesLiveAsLongAsTheHolding) {
    auto bytes = vxtest::Share({1, 2, 3});
    const std::weak_ptr<const Bytes> kept = bytes;
    {
        VxLangIntTable holding;
        holding.KeepBytes(bytes);
        holding.KeepBytes(bytes);
        holding.KeepBytes(nullptr);
        EXPECT_EQ(bytes.use_count(), 2);
        bytes.reset();
        VxLangIntTable moved(std::move(holding));
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

// After row 0 a row filed as the one before it takes a shorter way; a row whose languages part takes
// the long one again, which the rows after it follow.
TEST_F(LangTablesTest, LanguagesPartAtAnyRowAndStayApart) {
    LoadLanguages({"ko", "en", "ja", "de"});
    ASSERT_TRUE(ParseAs("05_LANG_NOTICE_V01", File<std::int32_t>({
                                                  {1, {"하나", "one", "one", "one"}},
                                                  {2, {"둘", "two", "two", "two"}},
                                                  {3, {"셋", "three", "three", "drei"}},
                                                  {4, {"넷", "four", "four", "four"}},
                                                  {5, {"다섯", "five", "cinq", "five"}},
                                                  {6, {"여섯", "six", "six", "six"}},
                                              })));
    const auto& notice = dm().m_langTable;
    const std::vector<std::vector<std::string>> expected{
        {"하나", "둘", "셋", "넷", "다섯", "여섯"},
        {"one", "two", "three", "four", "five", "six"},
        {"one", "two", "three", "four", "cinq", "six"},
        {"one", "two", "drei", "four", "five", "six"},
    };
    for (int language = 0; language < 4; ++language) {
        const auto& dict = Found(notice.Find(language));
        ASSERT_EQ(dict.size(), 6u) << language;
        int key = 1;
        for (const auto& [k, text] : dict) {
            EXPECT_EQ(k, key) << language;
            EXPECT_EQ(text, expected[static_cast<std::size_t>(language)][static_cast<std::size_t>(key - 1)])
                << language << " " << key;
            ++key;
        }
    }
    EXPECT_NE(notice.Find(2), notice.Find(1));
    EXPECT_NE(notice.Find(3), notice.Find(1));
    EXPECT_NE(notice.Find(3), notice.Find(2));

    // A key repeated on the short way fails as on the long one, naming the first language filed.
    ExpectError("table 08_LANG_SKILL_V01: parse stopped: row 2 of 3: key '1' repeats in language 0");
    EXPECT_FALSE(ParseAs("08_LANG_SKILL_V01", File<std::int32_t>({
                                                  {1, {"가", "a", "a", "a"}},
                                                  {2, {"나", "b", "b", "b"}},
                                                  {1, {"다", "c", "c", "c"}},
                                              })));
    EXPECT_EQ(Found(dm().m_langSkillTable.Find(3)).size(), 2u);
    EXPECT_EQ(dm().m_langSkillTable.Find(3), dm().m_langSkillTable.Find(1));
}
