// The settings: every key with its kind and default, the bool-as-int rule, the system-language
// mapping, unusable stored values (each key too low, too high and of the wrong kind: the default, a
// warning naming the key, the store untouched), the language derivations and the development command
// timer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app_fixture.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "presentation/damage_font_manager.h"

using engine::Prefs;

namespace {

class SettingManagerTest : public vxtest::AppFixture {
protected:
    void SetUp() override {
        // The base goes first, so warnings from its own start-up are not collected. TearDown runs
        // in reverse: the sink captures this fixture and has to be gone before the fixture is.
        vxtest::AppFixture::SetUp();
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            // The text arrives as a view, and emplace_back copies it into a string that can
            // outlive the call.
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        vxtest::AppFixture::TearDown();
    }
    VxSettingManager& S() { return *VxSettingManager::Instance(); }
    // Counts messages and not occurrences: a line naming the key twice adds one. The search is by
    // substring, so a key contained in another would be counted for both; none of the keys tested
    // here is.
    int WarningsNaming(const std::string& key) const {
        int n = 0;
        for (const auto& w : warnings) n += w.find(key) != std::string::npos;
        return n;
    }

    // The number AddSink returned, needed to remove that same sink again.
    int sink = 0;
    std::vector<std::string> warnings;
};

// ---- keys and defaults ----

struct KeyCase {
    // The table spells the keys out instead of using the class's constants, so a changed constant
    // fails the test. Values that players have already stored would no longer be found under a new
    // key.
    const char* key;
    // Turns the value into text whatever its type, so that one loop can compare all settings.
    std::function<std::string(VxSettingManager&)> read;
    std::string defaultValue;
    std::function<void(VxSettingManager&)> write;  // writes a non-default value
    std::string storedAfterWrite;                  // as the store holds it
};

// std::to_string would turn a bool into "1" or "0"; words keep a bool setting apart from the int
// it is stored as.
std::string B(bool b) {
    return b ? "true" : "false";
}

// The written values show the stored kind: bools go in as int 0, the login method as its number
// (GUEST is 4), volumes as floats. 0.25 and 0.75 are exact in binary, so their text form has no
// rounding noise.
const KeyCase kKeys[] = {
    {"KEY_LANGUAGE_IDX", [](VxSettingManager& s) { return std::to_string(s.SelectedLanguageIdx()); }, "-1",
     [](VxSettingManager& s) { s.SetSelectedLanguageIdx(3); }, "int 3"},
    {"KEY_SERVER_ID", [](VxSettingManager& s) { return std::to_string(s.SelectedServerID()); }, "-1",
     [](VxSettingManager& s) { s.SetSelectedServerID(7); }, "int 7"},
    {"KEY_LOGIN_METHOD", [](VxSettingManager& s) { return std::to_string(s.LoginMethod()); }, "1",
     [](VxSettingManager& s) { s.SetLoginMethod(VxLoginMethod::GUEST); }, "int 4"},
    {"KEY_SKILL_SLOT", [](VxSettingManager& s) { return std::to_string(s.SelectedSkillSlot()); }, "1",
     [](VxSettingManager& s) { s.SetSelectedSkillSlot(3); }, "int 3"},
    {"KEY_SETTING_FPS", [](VxSettingManager& s) { return std::to_string(s.Fps()); }, "60",
     [](VxSettingManager& s) { s.SetFps(30); }, "int 30"},
    {"KEY_SETTING_VISIBLE_DAMAGE_FONT", [](VxSettingManager& s) { return B(s.VisibleDamageFont()); }, "true",
     [](VxSettingManager& s) { s.SetVisibleDamageFont(false); }, "int 0"},
    {"KEY_SETTING_VOLUME_SOUNDFX", [](VxSettingManager& s) { return std::to_string(s.VolumeSoundFx()); },
     std::to_string(1.0f), [](VxSettingManager& s) { s.SetVolumeSoundFx(0.25f); }, "float 0.25"},
    {"KEY_SETTING_VOLUME_BGM", [](VxSettingManager& s) { return std::to_string(s.VolumeBGM()); },
     std::to_string(0.5f), [](VxSettingManager& s) { s.SetVolumeBGM(0.75f); }, "float 0.75"},
    {"KEY_SETTING_ACTIVE_POST_PROCESS", [](VxSettingManager& s) { return B(s.ActivePostProcess()); }, "true",
     [](VxSettingManager& s) { s.SetActivePostProcess(false); }, "int 0"},
    {"KEY_SETTING_VISIBLE_SHADOW", [](VxSettingManager& s) { return B(s.VisibleShadow()); }, "true",
     [](VxSettingManager& s) { s.SetVisibleShadow(false); }, "int 0"},
    {"KEY_SETTING_VISIBLE_GAMBLE_FX", [](VxSettingManager& s) { return B(s.VisibleGambleFx()); }, "true",
     [](VxSettingManager& s) { s.SetVisibleGambleFx(false); }, "int 0"},
    {"KEY_SETTING_AUTO_POWER_SAVE", [](VxSettingManager& s) { return B(s.IsActiveAutoPowerSaving()); },
     "true", [](VxSettingManager& s) { s.SetIsActiveAutoPowerSaving(false); }, "int 0"},
    {"KEY_CHAT_REPORT_TIME", [](VxSettingManager& s) { return s.ChatReportTime(); }, "1970-01-01 00:00:00",
     [](VxSettingManager& s) { s.SetChatReportTime("2024-05-01 10:20:30"); }, "text 2024-05-01 10:20:30"},
};

std::string Stored(const char* key) {
    // The store holds one type per key; report which one.
    const std::string text = Prefs::GetString(key, "\x01none");
    // Each probe asks for one kind with a fallback no test stores, and takes the fallback to mean
    // "not this kind". For a stored int 3, GetString gives the marker back and GetInt then gives
    // 3. A test that stored one of the fallback values would be misreported.
    if (text != "\x01none") return "text " + text;
    const int i = Prefs::GetInt(key, std::numeric_limits<int>::min());
    if (i != std::numeric_limits<int>::min()) return "int " + std::to_string(i);
    const float f = Prefs::GetFloat(key, -12345.0f);
    if (f != -12345.0f) {
        // std::to_string writes six decimals: 0.25 becomes "0.250000", and the loop cuts the zeros
        // back to "0.25". A whole number would keep its point, so 1 would come out as "1.".
        std::string s = std::to_string(f);
        while (!s.empty() && s.back() == '0') s.pop_back();
        return "float " + s;
    }
    return "absent";
}

TEST_F(SettingManagerTest, EveryKeyHasItsDefaultAndStoresItsKind) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        // The key has to be absent first, or the next line could be reading a stored value instead
        // of the default.
        EXPECT_FALSE(Prefs::HasKey(c.key));
        EXPECT_EQ(c.read(S()), c.defaultValue);
        c.write(S());
        EXPECT_EQ(Stored(c.key), c.storedAfterWrite);
    }
}

TEST_F(SettingManagerTest, ABoolIsOneOrZeroAndAnyOtherValueReadsAsItsDefault) {
    struct Case {
        int stored;
        bool expected;
    };
    // 2 and -1 read as true only because the default of all three settings is true; they are not
    // taken as "non-zero".
    const Case cases[] = {{1, true}, {0, false}, {2, true}, {-1, true}};
    // The same manager serves all four rounds, so these getters have to look at the store on every
    // read and not return an earlier answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt(VxSettingManager::KEY_SETTING_VISIBLE_SHADOW, c.stored);
        Prefs::SetInt(VxSettingManager::KEY_SETTING_VISIBLE_DAMAGE_FONT, c.stored);
        Prefs::SetInt(VxSettingManager::KEY_SETTING_AUTO_POWER_SAVE, c.stored);
        EXPECT_EQ(S().VisibleShadow(), c.expected);
        EXPECT_EQ(S().VisibleDamageFont(), c.expected);
        EXPECT_EQ(S().IsActiveAutoPowerSaving(), c.expected);
    }
    // A bool key holding another kind reads as its default.
    Prefs::SetString(VxSettingManager::KEY_SETTING_VISIBLE_SHADOW, "0");
    // The text "0" is not converted to the number 0, which would have read as false.
    EXPECT_TRUE(S().VisibleShadow());
}

TEST_F(SettingManagerTest, InitLoadsItsFourValuesAndTheDamageNumberSwitch) {
    // These stored values all differ from the defaults, so a field holding one must have been
    // loaded from the store.
    Prefs::SetInt(VxSettingManager::KEY_SETTING_VISIBLE_DAMAGE_FONT, 0);
    Prefs::SetFloat(VxSettingManager::KEY_SETTING_VOLUME_SOUNDFX, 0.3f);
    Prefs::SetInt(VxSettingManager::KEY_SETTING_ACTIVE_POST_PROCESS, 0);
    Prefs::SetInt(VxSettingManager::KEY_SETTING_VISIBLE_SHADOW, 0);
    Prefs::SetInt(VxSettingManager::KEY_SETTING_AUTO_POWER_SAVE, 0);
    S().Init();
    // The fields are read directly because the getters go to the store themselves and would hide
    // whether Init had loaded anything.
    EXPECT_FALSE(S().m_visibleDamageFont);
    EXPECT_FLOAT_EQ(S().m_volumeSoundFx, 0.3f);
    EXPECT_FALSE(S().m_activePostProcess);
    EXPECT_FALSE(S().m_visibleShadow);
    // Init also passes the stored switch on to the damage font manager.
    EXPECT_FALSE(VxDamageFontManager::Instance()->GetIsVisible());
    // Not loaded by Init: stays at its construction value until read.
    EXPECT_FALSE(S().m_isActiveAutoPowerSaving);
    // The setter passes the switch on at once, with no second Init.
    S().SetVisibleDamageFont(true);
    EXPECT_TRUE(VxDamageFontManager::Instance()->GetIsVisible());
}

TEST_F(SettingManagerTest, SkillSlotBelowTwoReadsOneAndACachedSlotIsNotReadAgain) {
    for (int stored : {0, -4, 1}) {
        // A field of 0 means the slot has not been read yet, so resetting it makes the getter go
        // back to the store.
        S().m_selectedSkillSlot = 0;
        Prefs::SetInt(VxSettingManager::KEY_SKILL_SLOT, stored);
        EXPECT_EQ(S().SelectedSkillSlot(), 1) << stored;
    }
    S().m_selectedSkillSlot = 0;
    Prefs::SetInt(VxSettingManager::KEY_SKILL_SLOT, 3);
    EXPECT_EQ(S().SelectedSkillSlot(), 3);
    Prefs::SetInt(VxSettingManager::KEY_SKILL_SLOT, 2);
    // The store now holds 2, but the field holds 3 from the previous read and the getter stays
    // with it. Changing the store behind the manager's back has no effect on this setting.
    EXPECT_EQ(S().SelectedSkillSlot(), 3);
}

// ---- unusable stored values ----

using Value = engine::PrefsStore::Value;

// One row tests a key from both sides: each entry in unusable has to give defaultValue, while
// usable has to come back as usableRead.
struct UnusableCase {
    const char* key;
    std::function<std::string(VxSettingManager&)> read;
    std::string defaultValue;
    Value usable;  // read back as usableRead
    std::string usableRead;
    std::vector<Value> unusable;  // too low, too high (where a setting has a top), of another kind
};

// Expected and read volumes go through the same formatting, so they can be compared as text.
std::string F(float f) {
    return std::to_string(f);
}

// Labels a value in failure messages. The last line takes whatever is left to be text; std::get
// would throw if Value gained a fourth kind.
std::string Shown(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + F(*f);
    return "text " + std::get<std::string>(v);
}

// Writes with the setter of the value's own kind, so a row can put a float under an int key.
// Returning the void call is only a way to leave early.
void Store(const char* key, const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return Prefs::SetInt(key, *i);
    if (const float* f = std::get_if<float>(&v)) return Prefs::SetFloat(key, *f);
    Prefs::SetString(key, std::get<std::string>(v));
}

bool SameValue(const std::optional<Value>& a, const Value& b) {
    // An empty optional means the key was deleted, which counts as different. Comparing the kinds
    // first keeps int 1 apart from float 1.0 and makes the std::get below unable to throw.
    if (!a || a->index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&*a)) {
        const float g = std::get<float>(b);
        // NaN is not equal to itself, so a plain comparison would report a stored NaN as changed
        // even when it was left alone.
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return *a == b;
}

// NaN is in the table because a check written as "below 0 or above 1" lets it through: both
// comparisons are false.
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
using SM = VxSettingManager;

// The setting keeps its first usable read in a field, so without the reset the later values in its
// row would never be looked at.
std::string SkillSlotFromTheStore(SM& s) {
    s.m_selectedSkillSlot = 0;  // read the store, not the cache
    return std::to_string(s.SelectedSkillSlot());
}

// clang-format off
const UnusableCase kUnusable[] = {
    {SM::KEY_LANGUAGE_IDX, [](SM& s) { return std::to_string(s.SelectedLanguageIdx()); }, "-1",
     1, "1", {-2, 9, 99, std::string("1")}},
    {SM::KEY_SERVER_ID, [](SM& s) { return std::to_string(s.SelectedServerID()); }, "-1",
     4, "4", {0, -5, 3.0f}},
    {SM::KEY_LOGIN_METHOD, [](SM& s) { return std::to_string(s.LoginMethod()); }, "1",
     4, "4", {-1, 5, std::string("GUEST")}},
    {SM::KEY_SKILL_SLOT, SkillSlotFromTheStore, "1",
     3, "3", {0, -4, 256, 2.0f}},
    {SM::KEY_SETTING_FPS, [](SM& s) { return std::to_string(s.Fps()); }, "60",
     40, "40", {0, -30, 29, 45, 1000000, std::string("60")}},
    {SM::KEY_SETTING_VISIBLE_DAMAGE_FONT, [](SM& s) { return B(s.VisibleDamageFont()); }, "true",
     0, "false", {-1, 2, std::string("1")}},
    {SM::KEY_SETTING_ACTIVE_POST_PROCESS, [](SM& s) { return B(s.ActivePostProcess()); }, "true",
     0, "false", {-1, 2, 1.0f}},
    {SM::KEY_SETTING_VISIBLE_SHADOW, [](SM& s) { return B(s.VisibleShadow()); }, "true",
     0, "false", {-1, 2, std::string("0")}},
    {SM::KEY_SETTING_VISIBLE_GAMBLE_FX, [](SM& s) { return B(s.VisibleGambleFx()); }, "true",
     0, "false", {-1, 2, 0.0f}},
    {SM::KEY_SETTING_AUTO_POWER_SAVE, [](SM& s) { return B(s.IsActiveAutoPowerSaving()); }, "true",
     0, "false", {-1, 2, std::string("on")}},
    {SM::KEY_SETTING_VOLUME_SOUNDFX, [](SM& s) { return F(s.VolumeSoundFx()); }, F(1.0f),
     0.25f, F(0.25f), {-0.5f, 1.5f, kNan, kInf, 1}},
    {SM::KEY_SETTING_VOLUME_BGM, [](SM& s) { return F(s.VolumeBGM()); }, F(0.5f),
     0.0f, F(0.0f), {-2.0f, 7.5f, -kInf, 0, std::string("0.5")}},
    {SM::KEY_CHAT_REPORT_TIME, [](SM& s) { return s.ChatReportTime(); }, "1970-01-01 00:00:00",
     std::string("2024-05-01 10:20:30"), "2024-05-01 10:20:30", {5, 1.0f}},
};
// clang-format on

TEST_F(SettingManagerTest, AnUnusableStoredValueReadsAsTheDefaultWithAWarningAndStaysStored) {
    // The rows test gaps as well as limits: 45 lies between 30 and 60 but is not an offered frame
    // rate, and server 0 is refused although the number is not negative. Several usable values sit
    // on a limit, such as login method 4, with 5 refused, and volume 0.
    for (const UnusableCase& c : kUnusable) {
        SCOPED_TRACE(c.key);
        for (const Value& bad : c.unusable) {
            SCOPED_TRACE(Shown(bad));
            // Empties the store before each value, so nothing from the previous round or key can
            // answer the read.
            engine::PrefsStore::Current()->DeleteAll();
            Store(c.key, bad);
            // The list of warnings grows through the whole test, so each round compares with the
            // count at its start.
            const int before = WarningsNaming(c.key);
            EXPECT_EQ(c.read(S()), c.defaultValue);
            // This holds for each value in the row, so a new unusable value under the same key
            // warns again. Only repeated reads of the same one stay quiet.
            EXPECT_EQ(WarningsNaming(c.key), before + 1) << "a warning naming the key";
            EXPECT_EQ(c.read(S()), c.defaultValue);
            EXPECT_EQ(WarningsNaming(c.key), before + 1) << "once, not at every read";
            // Falling back to the default must not write it: the damaged value stays as it was,
            // and saving the store below does not replace it either.
            EXPECT_TRUE(SameValue(Prefs::Find(c.key), bad)) << "the store keeps what it held";
            ASSERT_TRUE(Prefs::Save());
            EXPECT_TRUE(SameValue(Prefs::Find(c.key), bad));
        }
        // A usable value reads as itself, without a warning.
        engine::PrefsStore::Current()->DeleteAll();
        Store(c.key, c.usable);
        const int before = WarningsNaming(c.key);
        EXPECT_EQ(c.read(S()), c.usableRead);
        // The counterpart of the check above: a warning on a good value would fail here.
        EXPECT_EQ(WarningsNaming(c.key), before);
    }
}

TEST_F(SettingManagerTest, TheStartUpFrameRateIsOneTheSettingsWindowOffers) {
    // A stored rate of a million would run the frame loop flat out.
    for (int stored : {1000000, 45, 0}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(VxSettingManager::KEY_SETTING_FPS, stored);
        // 45 is refused although it lies within the offered range, so the value is checked against
        // the list and not against its two ends.
        EXPECT_EQ(S().Fps(), VxSettingManager::DEFAULT_FPS);
    }
    // Goes through the class's own list, so a rate added there is tested as well; the last line
    // then fixes the list to exactly 30, 40 and 60.
    for (int offered : VxSettingManager::FPS_CHOICES) {
        Prefs::SetInt(VxSettingManager::KEY_SETTING_FPS, offered);
        EXPECT_EQ(S().Fps(), offered);
    }
    EXPECT_EQ(VxSettingManager::FPS_CHOICES, (std::array<int, 3>{30, 40, 60}));
}

TEST_F(SettingManagerTest, TheLanguageIndexIsCheckedAgainstTheLanguageTable) {
    // The client's texts in Korean and English only.
    VxDataManager* data = VxDataManager::Instance();
    // Once the table has entries, only the indexes in it count. The test of language types below
    // leaves it unfilled and reads 2, 3, 4 and 8 as usable.
    ASSERT_TRUE(data->m_langTypeTable.TryAdd(0, "한국어"));
    ASSERT_TRUE(data->m_langTypeTable.TryAdd(1, "English"));
    Prefs::SetInt(VxSettingManager::KEY_LANGUAGE_IDX, 0);
    // Index 0 is a real choice, Korean, and must not be mistaken for "nothing chosen", which would
    // give English here.
    EXPECT_EQ(S().GetSelectedLanguage(), 0);
    // 2, 5 and 8 belong to languages the system mapping knows but this table lacks; 99 belongs to
    // none.
    for (int stored : {2, 5, 8, 99}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(VxSettingManager::KEY_LANGUAGE_IDX, stored);
        // Read as not chosen: the system language (English), not stored over the damaged value.
        EXPECT_EQ(S().GetSelectedLanguage(), 1);
        // Differs from a first run, where the language that was found is stored.
        EXPECT_EQ(Prefs::GetInt(VxSettingManager::KEY_LANGUAGE_IDX, -1), stored);
        EXPECT_EQ(S().GetLanguageType(), VxLanguageType::ALL);
        EXPECT_EQ(S().GetNoticeLanguageCode(), 2);
    }
    // At least one warning for each of the four values. The exact number is left open, as three
    // getters read the key in each round.
    EXPECT_GE(WarningsNaming("KEY_LANGUAGE_IDX"), 4);
    // An index chosen again is stored and read.
    S().SetSelectedLanguageIdx(0);
    // Choosing a language through the setter ends the fallback: the damaged 99 is overwritten with
    // 0.
    EXPECT_EQ(S().GetSelectedLanguage(), 0);
}

// ---- languages ----

TEST(SettingLanguageMapping, SystemLanguagesMapToTheirIndex) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        int index;
    };
    // A language without an index of its own gets 1, English. That includes simplified and
    // unspecified Chinese; only the traditional form maps to 2.
    const Case cases[] = {
        {SystemLanguage::Korean, 0},     {SystemLanguage::ChineseTraditional, 2},
        {SystemLanguage::Japanese, 3},   {SystemLanguage::Spanish, 4},
        {SystemLanguage::Portuguese, 5}, {SystemLanguage::Thai, 6},
        {SystemLanguage::German, 7},     {SystemLanguage::Vietnamese, 8},
        {SystemLanguage::English, 1},    {SystemLanguage::ChineseSimplified, 1},
        {SystemLanguage::Chinese, 1},    {SystemLanguage::French, 1},
        {SystemLanguage::Unknown, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxSettingManager::LanguageIndexFor(c.language), c.index) << ToString(c.language);
}

class FirstRunThaiTest : public SettingManagerTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the application starts with
    // Thai as its system language.
    FirstRunThaiTest() { systemLanguage = engine::SystemLanguage::Thai; }
};

TEST_F(FirstRunThaiTest, FirstRunTakesTheSystemLanguageAndStoresIt) {
    EXPECT_EQ(S().GetSelectedLanguage(), 6);
    // The read itself stores the index; no setter was called.
    EXPECT_EQ(Prefs::GetInt(VxSettingManager::KEY_LANGUAGE_IDX, -1), 6);
    // A stored choice wins over the system language.
    S().SetSelectedLanguageIdx(3);
    EXPECT_EQ(S().GetSelectedLanguage(), 3);
}

TEST_F(FirstRunThaiTest, ASystemLanguageTheTextsDoNotCoverTakesEnglish) {
    VxDataManager* data = VxDataManager::Instance();
    ASSERT_TRUE(data->m_langTypeTable.TryAdd(0, "한국어"));
    ASSERT_TRUE(data->m_langTypeTable.TryAdd(1, "English"));
    // Thai maps to 6, which the two-entry table lacks, so English is taken instead. As the key was
    // absent and not damaged, the result is stored, as the next line checks.
    EXPECT_EQ(S().GetSelectedLanguage(), 1);
    EXPECT_EQ(Prefs::GetInt(VxSettingManager::KEY_LANGUAGE_IDX, -1), 1);
}

TEST_F(SettingManagerTest, LanguageTypeAndNoticeCodeFollowTheStoredIndex) {
    struct Case {
        int stored;  // -1: nothing stored
        VxLanguageType type;
        int notice;
    };
    // Only Korean, Traditional Chinese and Japanese have notice codes of their own; the other rows
    // get 2, the English code. With nothing stored, the type is ALL and not the system language's
    // type.
    const Case cases[] = {{-1, VxLanguageType::ALL, 2},      {0, VxLanguageType::KOREAN, 1},
                          {1, VxLanguageType::ENGLISH, 2},   {2, VxLanguageType::TAIWANESE, 3},
                          {3, VxLanguageType::JAPANESE, 4},  {4, VxLanguageType::SPANISH, 2},
                          {8, VxLanguageType::VIETNAMESE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Removes the key instead of storing -1, so the row tests a setting that was never
        // written.
        if (c.stored < 0)
            Prefs::DeleteKey(VxSettingManager::KEY_LANGUAGE_IDX);
        else
            Prefs::SetInt(VxSettingManager::KEY_LANGUAGE_IDX, c.stored);
        EXPECT_EQ(S().GetLanguageType(), c.type);
        EXPECT_EQ(S().GetNoticeLanguageCode(), c.notice);
    }
}

TEST(SettingServerName, CaptionsOfServerNumbers) {
    // Server 1 is the Korean one. From 2 on the caption counts one less than the number, so 5
    // gives "GLOBAL 4"; zero and negative numbers have no server.
    EXPECT_EQ(VxSettingManager::GetServerName(1), "KOREA 1");
    EXPECT_EQ(VxSettingManager::GetServerName(2), "GLOBAL 1");
    EXPECT_EQ(VxSettingManager::GetServerName(5), "GLOBAL 4");
    EXPECT_EQ(VxSettingManager::GetServerName(0), "UNKNOWN");
    EXPECT_EQ(VxSettingManager::GetServerName(-3), "UNKNOWN");
}

TEST_F(SettingManagerTest, ClearServerIdDeletesTheKeyButKeepsTheCache) {
    S().SetSelectedServerID(4);
    S().ClearServerID();
    EXPECT_FALSE(Prefs::HasKey(VxSettingManager::KEY_SERVER_ID));
    // Code that reads the field directly still sees server 4 after the key is gone.
    EXPECT_EQ(S().m_selectedServerId, 4);
}

// ---- development command timer ----

TEST_F(SettingManagerTest, CommandTimerCyclesAndSendsOnlyWhileACombatSwitchIsOn) {
    VxSettingManager& s = S();
    EXPECT_FLOAT_EQ(s.CommandTimer(), 10.0f);
    // 9.5 s: no expiry yet. The first check comes 10 s after creation.
    Step(95, 0.1f);
    EXPECT_GT(s.CommandTimer(), 0.0f);
    EXPECT_EQ(s.CommandsSent(), 0);
    // Switches off: expiries cycle in 10..15 s and send nothing.
    Step(400, 0.1f);
    EXPECT_EQ(s.CommandsSent(), 0);
    // The timer may run past zero by up to one frame before it is set again, hence the 0.1 of
    // slack.
    EXPECT_GE(s.CommandTimer(), -0.1f);
    EXPECT_LE(s.CommandTimer(), 15.0f);
    // One switch on: the next expiry sends one request.
    s.SetIsOnCheatOnePunch(true);
    ASSERT_TRUE(s.GetIsOnCheatOnePunch());
    // Rounds the remaining time up to whole frames and adds one against float error: 3.25 s gives
    // 33 + 1 = 34 frames. The next expiry is at least 10 s further on, so exactly one request is
    // expected.
    const int framesToExpiry = static_cast<int>(std::ceil(s.CommandTimer() / 0.1f)) + 1;
    Step(framesToExpiry, 0.1f);
    EXPECT_EQ(s.CommandsSent(), 1);
    // Paused game time does not stop it: it runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    // 16 s, longer than the longest interval of 15 s, so at least one more expiry falls within it.
    Step(160, 0.1f);
    EXPECT_GE(s.CommandsSent(), 2);
}

}  // namespace
