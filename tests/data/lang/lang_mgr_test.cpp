// The language manager: SetLanguage picks each kind's dictionary, getters never fail, the Korean
// flags, the remaining-time caption, and the language labels (registered once, relabelled on a change,
// an empty new text keeps the old one, destroyed labels are dropped).
#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include "../../core/base/app_fixture.h"
#include "core/util/general_text.h"
#include "core/util/number_format.h"
#include "data/lang/lang_label.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/object.h"
#include "engine/ui/label.h"

namespace {

class LangMgrTest : public vxtest::AppFixture {
protected:
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxDataManager& data = *VxDataManager::Instance();
        // Korean (0) and English (1) have texts; Japanese (3) only a UI table without key 20.
        data.m_langTable.GetOrAdd(0).TryAdd(6, "알림");
        data.m_langTable.GetOrAdd(1).TryAdd(6, "Notice");
        data.m_langTable.GetOrAdd(1).TryAdd(129, "Left {0}");
        data.m_langTable.GetOrAdd(1).TryAdd(403, "{0}d {1:00}:{2:00}");
        data.m_langItemTable.GetOrAdd(1).TryAdd(100, "Sword");
        data.m_langItemDescTable.GetOrAdd(1).TryAdd("Sword", "A sharp sword");
        data.m_langKickcodeTable.GetOrAdd(1).TryAdd(3, "Kicked");
        data.m_langShopTable.GetOrAdd(1).TryAdd("GEM_1", "Gems");
        data.m_langEtcTable.GetOrAdd(1).TryAdd("ETC", "Etc");
        data.m_langEventTable.GetOrAdd(1).TryAdd(8, "Event");
        data.m_langFaqTable.GetOrAdd(1) = {"Q1", "A1"};
        data.m_langUiTable.GetOrAdd(0).TryAdd(20, "시작");
        data.m_langUiTable.GetOrAdd(0).TryAdd(21, "종료");
        data.m_langUiTable.GetOrAdd(1).TryAdd(20, "Start");
        data.m_langUiTable.GetOrAdd(1).TryAdd(21, "Quit");
        data.m_langUiTable.GetOrAdd(3).TryAdd(21, "終了");
    }
    VxLangMgr& L() { return *VxLangMgr::Instance(); }

    // A label object with a language label of that key (applied once at creation, as a template would).
    VxLangLabel* MakeLabel(const std::string& name, int key, const std::string& caption = "caption") {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::Label>()->text = caption;
        VxLangLabel* label = go->AddComponent<VxLangLabel>();
        label->m_langIdx = key;
        label->UpdateLang();
        return label;
    }
    static std::string TextOf(VxLangLabel* label) { return label->GetComponent<engine::ui::Label>()->text; }
};

TEST_F(LangMgrTest, GettersGiveTheEmptyTextBeforeAndAfterSetLanguage) {
    EXPECT_EQ(L().GetText(6), "");
    EXPECT_EQ(L().GetItemDescText("Sword"), "");
    L().SetLanguage(1);
    EXPECT_EQ(L().CurrentLangIndex(), 1);
    EXPECT_EQ(L().GetText(6), "Notice");
    EXPECT_EQ(L().GetText(7), "");
    EXPECT_EQ(L().GetItemText(100), "Sword");
    EXPECT_EQ(L().GetItemDescText("Sword"), "A sharp sword");
    EXPECT_EQ(L().GetKickcodeText(3), "Kicked");
    EXPECT_EQ(L().GetShopText("GEM_1"), "Gems");
    EXPECT_EQ(L().GetEtcText("ETC"), "Etc");
    EXPECT_EQ(L().GetEventText(8), "Event");
    EXPECT_EQ(L().GetUiText(20), "Start");
    ASSERT_EQ(L().FaqEntries().size(), 2u);
    // Kinds without a dictionary for the language.
    EXPECT_EQ(L().GetSkillText(1), "");
    EXPECT_EQ(L().GetPassiveDescText(1), "");
    EXPECT_EQ(L().GetTutoText("x"), "");
}

TEST_F(LangMgrTest, SetLanguageSetsTheKoreanFlagsAndAnUnknownIndexLeavesEveryDictionaryEmpty) {
    struct Case {
        int index;
        bool korean;
        const char* text6;
    };
    const Case cases[] = {{0, true, "알림"}, {1, false, "Notice"}, {9, false, ""}, {-1, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        L().SetLanguage(c.index);
        EXPECT_EQ(VxNumberFormat::UseKoreanUnits, c.korean);
        EXPECT_EQ(VxDataManager::m_isKorean, c.korean);
        EXPECT_EQ(L().GetText(6), c.text6);
        if (c.index >= 9 || c.index < 0) {
            EXPECT_EQ(L().GetUiText(20), "");
            EXPECT_TRUE(L().FaqEntries().empty());
        }
    }
}

TEST_F(LangMgrTest, RemainTimeCaption) {
    L().SetLanguage(1);
    EXPECT_EQ(VxLangMgr::GetRemainTimeString(3 * 3600 + 125), "Left 03:02");
    EXPECT_EQ(VxLangMgr::GetRemainTimeString(90000), "Left 1d 01:00");
    // Not a number reads as zero instead of failing the window's refresh.
    EXPECT_EQ(VxLangMgr::GetRemainTimeString(std::nan("")), "Left 00:00");
    // An empty text 129 gives the empty caption.
    L().SetLanguage(0);
    EXPECT_EQ(VxLangMgr::GetRemainTimeString(60), "");
}

TEST_F(LangMgrTest, LabelsRegisterOnceAndRelabelOnALanguageChange) {
    L().SetLanguage(1);
    VxLangLabel* start = MakeLabel("lab_start", 20);
    VxLangLabel* none = MakeLabel("lab_none", 0, "template");
    VxLangLabel* missing = MakeLabel("lab_missing", 99, "template");
    EXPECT_EQ(TextOf(start), "Start");
    EXPECT_EQ(TextOf(none), "template");
    EXPECT_EQ(TextOf(missing), "template");
    EXPECT_EQ(L().LangLabelCount(), 1);
    EXPECT_TRUE(L().IsRegisteredLabel(start));
    EXPECT_FALSE(L().IsRegisteredLabel(none));
    EXPECT_FALSE(L().IsRegisteredLabel(missing));

    // Applying it again and refreshing keep one entry.
    start->UpdateLang();
    L().RefreshLabels();
    EXPECT_EQ(L().LangLabelCount(), 1);

    L().SetLanguage(0);
    EXPECT_EQ(TextOf(start), "시작");
    EXPECT_EQ(L().LangLabelCount(), 1);
}

TEST_F(LangMgrTest, AnEmptyNewTextKeepsTheOldOne) {
    L().SetLanguage(1);
    VxLangLabel* start = MakeLabel("lab_start", 20);
    VxLangLabel* quit = MakeLabel("lab_quit", 21);
    L().SetLanguage(3);  // Japanese: key 21 only
    EXPECT_EQ(TextOf(start), "Start");
    EXPECT_EQ(TextOf(quit), "終了");
    EXPECT_EQ(L().LangLabelCount(), 2);
}

TEST_F(LangMgrTest, DestroyedLabelsAreDroppedByTheNextScan) {
    L().SetLanguage(1);
    VxLangLabel* a = MakeLabel("lab_a", 20);
    VxLangLabel* b = MakeLabel("lab_b", 21);
    VxLangLabel* c = MakeLabel("lab_c", 20);
    EXPECT_EQ(L().LangLabelCount(), 3);
    engine::Ref<VxLangLabel> keepA(a), keepC(c);
    engine::Destroy(&b->gameObject());
    Step();  // destruction takes effect
    EXPECT_EQ(L().LangLabelCount(), 3);
    L().RefreshLabels();
    EXPECT_EQ(L().LangLabelCount(), 2);

    engine::Destroy(&keepC->gameObject());
    Step();
    // A scan that reaches the destroyed entry drops it (it is the last entry).
    EXPECT_TRUE(L().IsRegisteredLabel(keepA.get()));
    EXPECT_EQ(L().LangLabelCount(), 1);
}

TEST_F(LangMgrTest, GeneralTextsOfTheHelpersComeFromTheLanguageManager) {
    L().SetLanguage(1);
    EXPECT_EQ(VxGeneralText::Get(6), "Notice");
}

}  // namespace
