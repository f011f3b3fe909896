// Localized labels: the caption at wake, the registry of the language manager and the refresh after a
// language change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/framework/gui_fixture.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_label.h"
#include "data/lang/lang_mgr.h"
#include "data/lang/local_label_line.h"
#include "data/reader/data_manager.h"
#include "engine/instantiate.h"
#include "engine/prefs.h"
#include "engine/template.h"
#include "engine/ui/label.h"

namespace vx_test {
namespace {

class LangLabelTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        data = VxDataManager::Instance();
        lang = VxLangMgr::Instance();
        ASSERT_NE(data, nullptr);
        ASSERT_NE(lang, nullptr);
        Ui(0, 4, "설정");
        Ui(0, 9, "한국어만");
        Ui(1, 4, "Settings");
        lang->SetLanguage(0);
    }
    void Ui(int language, int key, const std::string& text) {
        data->m_langUiTable.GetOrAdd(language).GetOrAdd(key) = text;
    }
    // A label object made from a template, so the key is set before the label wakes.
    engine::ui::Label* Make(int key, const std::string& caption = "template caption") {
        const std::string xml =
            "<template><object name=\"lab_title\" layer=\"UI\">"
            "<component class=\"Label\" text=\"" +
            caption + "\"/><component class=\"VxLangLabel\" m_langIdx=\"" + std::to_string(key) +
            "\"/></object></template>";
        std::vector<engine::TemplateNode> roots;
        std::string error;
        EXPECT_TRUE(engine::ParseTemplate(xml, "lang_label", engine::TemplateKind::Template, roots, error))
            << error;
        engine::Template tmpl(std::move(roots), "lang_label");
        engine::GameObject* obj = engine::Instantiate(tmpl, &gui->GuiRoot()->transform());
        return obj->GetComponent<engine::ui::Label>();
    }
    static VxLangLabel* Of(engine::ui::Label* label) { return label->GetComponent<VxLangLabel>(); }

    VxDataManager* data = nullptr;
    VxLangMgr* lang = nullptr;
};

TEST_F(LangLabelTest, TheLabelTakesItsTextWhenItWakes) {
    struct Case {
        int key;
        const char* shown;
        bool registered;
    };
    for (const Case& c :
         {Case{4, "설정", true}, Case{0, "template caption", false}, Case{77, "template caption", false}}) {
        SCOPED_TRACE(c.key);
        engine::ui::Label* label = Make(c.key);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(lang->IsRegisteredLabel(Of(label)), c.registered);
    }
}

TEST_F(LangLabelTest, ALanguageChangeRefreshesRegisteredLabelsOnly) {
    engine::ui::Label* both = Make(4);
    engine::ui::Label* koreanOnly = Make(9);
    engine::ui::Label* never = Make(77);
    const int count = lang->LangLabelCount();
    lang->SetLanguage(1);
    EXPECT_EQ(both->text, "Settings");
    EXPECT_EQ(koreanOnly->text, "한국어만") << "no text in the new language: the previous one stays";
    EXPECT_EQ(never->text, "template caption");
    EXPECT_EQ(lang->LangLabelCount(), count) << "each label is registered once";
    Ui(1, 77, "Late");
    lang->SetLanguage(1);
    EXPECT_EQ(never->text, "template caption") << "unregistered at its wake, so never refreshed";
    lang->SetLanguage(0);
    EXPECT_EQ(both->text, "설정");
}

TEST_F(LangLabelTest, DestroyedLabelsLeaveTheRegistryAtTheNextScan) {
    engine::ui::Label* a = Make(4);
    engine::ui::Label* b = Make(4);
    const int count = lang->LangLabelCount();
    engine::Destroy(&a->gameObject());
    Step();
    lang->SetLanguage(1);
    EXPECT_EQ(lang->LangLabelCount(), count - 1);
    EXPECT_EQ(b->text, "Settings");
}

TEST_F(LangLabelTest, ARegistrationScansPastItsOwnEntryAndDropsEveryDestroyedOne) {
    // Destroyed entries on both sides of the label that registers again.
    engine::ui::Label* first = Make(4);
    engine::ui::Label* kept = Make(4);
    engine::ui::Label* last = Make(4);
    const int count = lang->LangLabelCount();
    engine::Destroy(&first->gameObject());
    engine::Destroy(&last->gameObject());
    Step();
    Of(kept)->UpdateLang();
    EXPECT_EQ(lang->LangLabelCount(), count - 2);
    EXPECT_TRUE(lang->IsRegisteredLabel(Of(kept)));
    EXPECT_EQ(lang->LangLabelCount(), count - 2) << "still registered once";
}

TEST_F(LangLabelTest, UpdateLangWithoutALabelWidgetDoesNothing) {
    engine::GameObject* obj = engine::GameObject::Create("no_label").get();
    auto* langLabel = obj->AddComponent<VxLangLabel>();
    langLabel->m_langIdx = 4;
    langLabel->UpdateLang();
    EXPECT_FALSE(lang->IsRegisteredLabel(langLabel));
}

TEST_F(LangLabelTest, TheLineLabelTakesOneLineInJapaneseAndTwoOtherwise) {
    // Made from a template, so the class must be registered with the components.
    std::vector<engine::TemplateNode> roots;
    std::string error;
    ASSERT_TRUE(
        engine::ParseTemplate("<template><object name=\"lab_desc\" layer=\"UI\">"
                              "<component class=\"Label\" maxLineCount=\"5\"/>"
                              "<component class=\"VxLocalLabelLine\"/></object></template>",
                              "line_label", engine::TemplateKind::Template, roots, error))
        << error;
    engine::Template tmpl(std::move(roots), "line_label");
    engine::GameObject* obj = engine::Instantiate(tmpl, &gui->GuiRoot()->transform());
    ASSERT_NE(obj, nullptr);
    auto* line = obj->GetComponent<VxLocalLabelLine>();
    auto* label = obj->GetComponent<engine::ui::Label>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(line->LabelWidget(), label);
    EXPECT_EQ(label->maxLineCount, 5) << "nothing applies the limit before UpdateLang";
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_NE(settings, nullptr);
    struct Case {
        int stored;  // -1: no stored index
        int lines;
    };
    for (const Case& c : {Case{3, 1}, Case{1, 2}, Case{0, 2}, Case{8, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0) {
            engine::Prefs::DeleteKey(VxSettingManager::KEY_LANGUAGE_IDX);
        } else {
            engine::Prefs::SetInt(VxSettingManager::KEY_LANGUAGE_IDX, c.stored);
        }
        line->UpdateLang();
        EXPECT_EQ(label->maxLineCount, c.lines);
        EXPECT_EQ(settings->m_selectedLanguageIdx, c.stored) << "the stored index is read into the cache";
    }
}

}  // namespace
}  // namespace vx_test
