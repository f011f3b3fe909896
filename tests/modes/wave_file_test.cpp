// The wave file reader: offsets copied from the generation table in file order, "line" 0, the spot
// time from the file or the configuration, the last "info" winning, and every broken file refused whole
// with the file named; the spawn spot keeps what it had when a file is missing or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "core/base/config.h"
#include "engine/resources.h"
#include "modes/agent_spot.h"
#include "modes/map_manager.h"
#include "modes/wave_file.h"

namespace {

using engine::Vector3;

// The index into this table is what a "spotN" attribute holds: spot1="3" yields {-1, 0, 0}. With
// five entries the valid values run from 0 to 4, so 5 is the first one refused.
const std::vector<Vector3> kTable = {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {1, 0, 0}};

std::string Wave(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<wave>\n" + body + "</wave>\n";
}

// The function returns a value, so it can use only EXPECT: googletest's ASSERT macros need a void
// function. A refused text is recorded as a failure with the parser's error, and the wave comes
// back as Parse left it.
VxWaveFile Read(const std::string& text) {
    VxWaveFile wave;
    std::string error;
    EXPECT_TRUE(VxWaveFile::Parse(text, "wave/T", kTable, wave, error)) << error;
    return wave;
}

TEST(WaveFile, OffsetsAreCopiesOfTheTableInAttributeOrder) {
    // The "line" attribute is the number of spots to read, not a position. Here 3 asks for spot1
    // to spot3, and the table entries 0, 3 and 4 give x = 0, -1 and 1.
    const VxWaveFile wave = Read(Wave(R"(<gen line="3" spot1="0" spot2="3" spot3="4"/>)"));
    ASSERT_EQ(wave.m_lines.size(), 1u);
    EXPECT_EQ(wave.m_lines[0].m_offsets, (std::vector<Vector3>{{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(wave.m_hasInfo);
}

TEST(WaveFile, LinesAndInfoInDocumentOrder) {
    struct Case {
        const char* name;
        std::string body;
        // One entry for each "gen" element, holding its number of offsets; 0 means the line exists
        // but is empty.
        std::vector<std::size_t> lineSizes;
        bool hasInfo;
        int limit;
        std::optional<float> spotTime;
    };
    // In the third row, 9 lies outside the table and "x" is no number. Either would refuse the
    // file if it were read, so the row shows that reading stops at the count. In the row with two
    // "info" elements the second replaces the first as a whole: the limit is 9 and the earlier 0.5
    // is not carried over.
    const std::vector<Case> cases = {
        {"line 0 is an empty line that still counts",
         R"(<gen line="0"/><gen line="1" spot1="2"/>)",
         {0, 1},
         false,
         0,
         {}},
        {"a negative line is empty too", R"(<gen line="-4"/>)", {0}, false, 0, {}},
        {"spots above the line's count are ignored",
         R"(<gen line="1" spot1="2" spot2="9" spot7="x"/>)",
         {1},
         false,
         0,
         {}},
        {"no gen: no lines", R"(<info limitCount="7"/>)", {}, true, 7, {}},
        {"spot time in seconds", R"(<info limitCount="5" spotTime="0.5"/>)", {}, true, 5, 0.5f},
        {"the second info wins, its missing spot time too",
         R"(<info limitCount="5" spotTime="0.5"/><gen line="1" spot1="1"/><info limitCount="9"/>)",
         {1},
         true,
         9,
         {}},
        {"comments and other elements are passed over",
         R"(<!-- x --><note line="z"/><gen line="1" spot1="4"/>)",
         {1},
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VxWaveFile wave = Read(Wave(c.body));
        std::vector<std::size_t> sizes;
        // Only the sizes are compared here; the test above checks the offsets themselves.
        for (const VxWaveLine& line : wave.m_lines) sizes.push_back(line.m_offsets.size());
        EXPECT_EQ(sizes, c.lineSizes);
        EXPECT_EQ(wave.m_hasInfo, c.hasInfo);
        EXPECT_EQ(wave.m_limitCount, c.limit);
        // An empty optional differs from 0, so a wave without a spot time stays distinguishable
        // from one that sets it.
        EXPECT_EQ(wave.m_spotTime, c.spotTime);
    }
}

TEST(WaveFile, BrokenFilesAreRefusedWholeNamingTheFileAndTheCause) {
    struct Case {
        std::string text;
        // A fragment that the error must contain, not the whole message.
        std::string says;
    };
    // The rows with spots 5 and -1 lie just outside the table's range of 0 to 4. NaN has its own
    // row because it compares false with every number, so a test for negative values alone would
    // let it pass. In the row with two "gen" elements the first is valid, yet the file as a whole
    // must fail.
    const std::vector<Case> cases = {
        {Wave(R"(<info spotTime="1"/>)"), "lacks \"limitCount\""},
        {Wave(R"(<info limitCount="many"/>)"), "\"limitCount\" is not an integer"},
        {Wave(R"(<info limitCount="-3"/>)"), "\"limitCount\" is negative: -3"},
        {Wave(R"(<info limitCount="5" spotTime="soon"/>)"), "\"spotTime\""},
        {Wave(R"(<info limitCount="5" spotTime="-1"/>)"), "\"spotTime\""},
        {Wave(R"(<info limitCount="5" spotTime="NaN"/>)"), "\"spotTime\""},
        {Wave(R"(<gen spot1="0"/>)"), "lacks \"line\""},
        {Wave(R"(<gen line="1" spot1="0"/><gen line="2" spot1="0"/>)"), "lacks \"spot2\""},
        {Wave(R"(<gen line="1" spot1="5"/>)"), "\"spot1\" = 5 is outside"},
        {Wave(R"(<gen line="1" spot1="-1"/>)"), "\"spot1\" = -1 is outside"},
        {Wave(R"(<gen line="1" spot1="1.5"/>)"), "\"spot1\" is not an integer"},
        {"<wave><gen line=\"1\" spot1=\"0\"></wave>", "wave/T: line"},
        {"<waves/>", "not \"wave\""},
        {"", "wave/T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VxWaveFile wave;
        // No text above contains 77, so finding it afterwards shows that a failed Parse wrote
        // nothing to the output, even where a valid limitCount came before the bad attribute.
        wave.m_limitCount = 77;
        std::string error;
        EXPECT_FALSE(VxWaveFile::Parse(c.text, "wave/T", kTable, wave, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // With start position 0, rfind can match only at the beginning, which makes this a "starts
        // with" test.
        EXPECT_EQ(error.rfind("wave/T", 0), 0u) << error;
        EXPECT_EQ(wave.m_limitCount, 77) << "out untouched";
    }
}

// The spot's own load, from resources in a folder of the test.
class WaveLoadTest : public vxtest::AppFixture {
protected:
    // googletest constructs the fixture before it calls SetUp, so the root is already set when
    // AppFixture::SetUp runs.
    WaveLoadTest() { resourceRoot = std::string(VX_SOURCE_DIR) + "/content"; }
    // The managers initialise before the resource root moves to the test's own folder, and the
    // files are written before any test loads them. A failed ASSERT here makes googletest skip the
    // test body, so the tests can use the spot without a null check.
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        ASSERT_TRUE(VxMapManager::Instance()->Init());
        spot = VxMapManager::Instance()->AgentSpot();
        ASSERT_NE(spot, nullptr);
        const std::filesystem::path root = dataFolder() / "res";
        std::filesystem::create_directories(root / "wave");
        // Spots 1 and 2 are the table's x = -2 and x = 2, the offsets ExpectA looks for.
        Write(root / "wave/A.xml",
              Wave(R"(<info limitCount="12" spotTime="2.5"/><gen line="2" spot1="1" spot2="2"/>)"));
        Write(root / "wave/NO_TIME.xml",
              Wave(R"(<info limitCount="8"/><gen line="1" spot1="0"/><gen line="0"/>)"));
        Write(root / "wave/NO_INFO.xml", Wave(R"(<gen line="1" spot1="3"/>)"));
        // The "info" and the first "gen" are valid and only the last element lacks its spot. A
        // load that applied elements as it read them would leave a cap of 1 behind.
        Write(root / "wave/BROKEN.xml",
              Wave(R"(<info limitCount="1"/><gen line="1" spot1="0"/><gen line="1"/>)"));
        engine::Resources::SetRoot(root);
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(path) << text;
    }
    // The size is asserted before the first line is indexed. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void ExpectA() {
        EXPECT_EQ(spot->m_limitAdventureMonsterCount, 12);
        EXPECT_FLOAT_EQ(spot->m_spotTime, 2.5f);
        ASSERT_EQ(spot->m_waveLineCount, 1);
        ASSERT_EQ(spot->m_waveLines.size(), 1u);
        EXPECT_EQ(spot->m_waveLines[0].m_offsets, (std::vector<Vector3>{{-2, 0, 0}, {2, 0, 0}}));
    }
    // Borrowed from the map manager; the fixture does not delete it.
    VxAgentSpot* spot = nullptr;
};

TEST_F(WaveLoadTest, TheSpotStartsWithFourLinesACapOfFiveAndTheTableFilled) {
    EXPECT_EQ(spot->m_waveLineCount, 4);
    EXPECT_EQ(spot->m_limitAdventureMonsterCount, 5);
    // The spot's own table equals the one the parser tests pass in, so the same indices give the
    // same offsets in both halves of this file.
    EXPECT_EQ(spot->m_genOffsets, kTable);
}

TEST_F(WaveLoadTest, WithoutSpotTimeTheConfiguredOneStands) {
    // NO_TIME has an "info" without a spot time, the case in which the configured value is taken.
    // It is set before the load, to a value that no test file uses.
    VxConfig::CustomData()->m_spotTime = 4.25f;
    spot->LoadWaveFile("NO_TIME");
    EXPECT_EQ(spot->m_limitAdventureMonsterCount, 8);
    EXPECT_FLOAT_EQ(spot->m_spotTime, 4.25f);
    EXPECT_EQ(spot->m_waveLineCount, 2) << "the empty line counts";
}

TEST_F(WaveLoadTest, WithoutInfoTheCapAndIntervalStay) {
    // Loading A first gives the spot a cap of 12 and an interval of 2.5, so values that are kept
    // can be told from the starting ones. The single line afterwards shows that lines are
    // replaced, not appended.
    spot->LoadWaveFile("A");
    spot->LoadWaveFile("NO_INFO");
    EXPECT_EQ(spot->m_limitAdventureMonsterCount, 12);
    EXPECT_FLOAT_EQ(spot->m_spotTime, 2.5f);
    ASSERT_EQ(spot->m_waveLines.size(), 1u);
    EXPECT_EQ(spot->m_waveLines[0].m_offsets, (std::vector<Vector3>{{-1, 0, 0}}));
}

TEST_F(WaveLoadTest, AMissingOrRefusedFileChangesNothing) {
    spot->LoadWaveFile("A");
    // The cursors get values that a reset to 0 would visibly change.
    spot->m_waveLineIndex = 3;
    spot->m_waveSpotIndex = 1;
    ExpectError("no wave file wave/NOPE");
    spot->LoadWaveFile("NOPE");
    ExpectA();
    ExpectError("wave/BROKEN: line 3: \"gen\" lacks \"spot1\"");
    spot->LoadWaveFile("BROKEN");
    ExpectA();
    EXPECT_EQ(spot->m_waveLineIndex, 3) << "a load never moves the cursors";
    EXPECT_EQ(spot->m_waveSpotIndex, 1);
}

}  // namespace
