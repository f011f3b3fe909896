// The captions of the window templates come from the language table in the client's language: the
// creation window's caption and its nickname preset in English and Korean, a language change that
// follows the preset but never replaces typed text, and every caption of every shipped template keyed
// to a text that each language of the table has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/instantiate.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace {

// Runs against the built content, with the data tables loaded before each test body starts, since
// captions are looked up in the language table by key.
class TemplateTextsTest : public vxtest::AppFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base class already sees
    // the content root when it starts the app.
    TemplateTextsTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxDataManager* data = VxDataManager::Instance();
        // InitLoad is a routine that needs frames to pass. RunUntil drives them up to a limit of
        // 100, and a negative result means the load did not finish.
        engine::RoutineHandle load = data->StartRoutine(data->InitLoad(), "InitLoad");
        ASSERT_GE(RunUntil([&] { return load.finished(); }, 100), 0);
        // The tests below switch between languages 0 and 1, so at least two must be loaded.
        ASSERT_GE(data->LangCount(), 2);
    }
    engine::GameObject* Clone(const char* path) {
        auto tmpl = engine::Resources::Load<engine::Template>(path);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check for null themselves.
        EXPECT_NE(tmpl, nullptr) << path;
        return tmpl ? engine::Instantiate(tmpl) : nullptr;
    }
    // A missing label yields a text that names it, so the comparison fails with a readable message
    // instead of reading through null.
    static std::string LabelText(engine::GameObject* root, const char* name) {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(root, name);
        return label ? label->text : "<no label " + std::string(name) + ">";
    }
};

TEST_F(TemplateTextsTest, TheCreationWindowSpeaksTheClientsLanguage) {
    struct Case {
        int language;
        const char* create;
        const char* nickname;
    };
    for (const Case& c : {Case{1, "Create", "Nickname"}, Case{0, "생성", "닉네임"}}) {
        SCOPED_TRACE(c.language);
        // Set before the window is cloned, so this covers the text a window starts with; the next
        // test covers a change while it is open.
        VxLangMgr::Instance()->SetLanguage(c.language);
        engine::GameObject* window = Clone("gui/root_create");
        ASSERT_NE(window, nullptr);
        Step();
        EXPECT_EQ(LabelText(window, "lab_create"), c.create);
        auto* input = VxUtil::FindChildComponent<engine::ui::TextInput>(window, "input");
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->value(), c.nickname) << "the preset the window compares the typed name with";
        EXPECT_EQ(LabelText(window, "input"), c.nickname);
        engine::Object::DestroyImmediate(window);
    }
}

TEST_F(TemplateTextsTest, ALanguageChangeFollowsThePresetButKeepsTypedText) {
    VxLangMgr* lang = VxLangMgr::Instance();
    lang->SetLanguage(1);
    // Two copies of one window differ only in whether text was typed, so any difference after the
    // language change comes from that.
    engine::GameObject* untouched = Clone("gui/root_create");
    engine::GameObject* typed = Clone("gui/root_create");
    ASSERT_TRUE(untouched && typed);
    Step();
    auto* typedInput = VxUtil::FindChildComponent<engine::ui::TextInput>(typed, "input");
    ASSERT_NE(typedInput, nullptr);
    typedInput->SetValue("Hunter7");
    // No frame is stepped after this, so open windows must take the new language within the call
    // itself.
    lang->SetLanguage(0);
    EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::TextInput>(untouched, "input")->value(), "닉네임");
    EXPECT_EQ(typedInput->value(), "Hunter7");
    // Typing protects the input alone: the other captions of the same window still change.
    EXPECT_EQ(LabelText(typed, "lab_create"), "생성");
}

// Names that read the same in every language.
bool IsProperName(const std::string& text) {
    for (const char* name : {"Google", "Google Play", "Apple", "PID"})
        if (text == name) return true;
    return false;
}

bool HasLetters(const std::string& text) {
    // Read as unsigned char so that the bytes of UTF-8 text such as Korean, all 0x80 or above,
    // count as letters. A text like 10/20 has none and needs no language key.
    for (unsigned char ch : text)
        if (ch >= 0x80 || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
    return false;
}

// Walks the node and then its children, adding to the caller's count. The ASSERT below returns
// from this call alone, so after an unkeyed caption the walk goes on with the node's siblings.
void CheckNode(const engine::TemplateNode& node, const std::string& file, const VxDataManager& data,
               int& captions) {
    const engine::TemplateComponent* langLabel = nullptr;
    // A pass of its own, because the language label may be listed after the component whose
    // caption it translates.
    for (const auto& c : node.components)
        if (c.className == "VxLangLabel") langLabel = &c;
    for (const auto& c : node.components) {
        for (const auto& f : c.fields) {
            const bool caption = (c.className == "Label" && f.name == "text") ||
                                 (c.className == "VxInputField" && f.name == "value");
            if (!caption || !HasLetters(f.value) || IsProperName(f.value)) continue;
            ++captions;
            SCOPED_TRACE(file + ": line " + std::to_string(f.line) + ": \"" + f.value + "\"");
            ASSERT_NE(langLabel, nullptr) << "a fixed caption without its language label";
            // Stays 0 when the template does not write m_langIdx, and the lookups below then use
            // key 0.
            int key = 0;
            for (const auto& lf : langLabel->fields)
                if (lf.name == "m_langIdx") key = std::stoi(lf.value);
            for (int language = 0; language < data.LangCount(); ++language) {
                const auto* dict = data.m_langUiTable.Find(language);
                const VxLangText* text = dict ? dict->Find(key) : nullptr;
                EXPECT_TRUE(text && !text->empty()) << "UI text " << key << " in language " << language;
            }
            // The template's own caption is the English fallback.
            const auto* english = data.m_langUiTable.Find(1);
            const VxLangText* text = english ? english->Find(key) : nullptr;
            // A missing English text compares as empty and fails, because a caption that gets this
            // far contains letters.
            EXPECT_EQ(text ? text->str() : std::string(), f.value);
        }
    }
    for (const auto& child : node.children) CheckNode(child, file, data, captions);
}

TEST_F(TemplateTextsTest, EveryShippedCaptionIsKeyedToATextOfEachLanguage) {
    const VxDataManager& data = *VxDataManager::Instance();
    int captions = 0;
    int templates = 0;
    for (const auto& tmpl : engine::Resources::LoadAll<engine::Template>("")) {
        ++templates;
        for (const auto& root : tmpl->roots()) CheckNode(root, tmpl->file(), data, captions);
    }
    // Lower bounds keep the test from passing with nothing checked, for example when the content
    // was not found.
    EXPECT_GT(templates, 50);
    EXPECT_GE(captions, 12) << "the captions of the title, box, server check, scenario and creation windows";
}

}  // namespace
