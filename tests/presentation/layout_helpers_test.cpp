// The screen-fit and layout helpers: side-by-side rows, label and texture pairs, the clipped scroll
// view, the square texture off 3:4 screens, the popup's height, the typewriter's timing, the version
// label, and the safe-area insets of the UI cameras.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "periphery_fixture.h"
#include "presentation/camera_resolution.h"
#include "presentation/layout_helpers.h"

namespace {

using engine::Vector3;
using vx_periphery_test::ExpectNear;
using vx_periphery_test::PeripheryFixture;

// Widgets are made under one ui object holding a Root and a Panel, so their local positions share
// a parent and can be compared directly.
class LayoutHelpersTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        ui = Make("ui_root");
        ui->AddComponent<engine::ui::Root>();
        ui->AddComponent<engine::ui::Panel>();
    }
    // A label printing `chars` glyphs of font size 20 on one line: 10 pixels each.
    engine::ui::Label* MakeLabel(const std::string& name, int chars, engine::GameObject* on = nullptr) {
        // With `on` given, the label goes onto that object and the name is ignored; the pivot
        // texture test needs this to put label and component together.
        engine::GameObject* obj = on ? on : Make(name, ui);
        auto* label = obj->AddComponent<engine::ui::Label>();
        label->fontSize = 20;
        // ResizeFreely lets the width follow the text, so the glyph count sets it: 10 glyphs give
        // 100 pixels.
        label->overflow = engine::ui::Overflow::ResizeFreely;
        label->text = std::string(static_cast<std::size_t>(chars), 'a');
        return label;
    }
    // Sets the width only; a test that depends on the height sets it itself.
    template <class W>
    W* MakeWidget(const std::string& name, int width) {
        auto* widget = Make(name, ui)->AddComponent<W>();
        widget->width = width;
        return widget;
    }
    static float LocalX(const engine::Component* c) { return c->transform().localPosition().x; }

    engine::GameObject* ui = nullptr;
};

// Each x is a widget's left edge. For labels of 100 and 60 with gap 10 the total is 100 + 10 + 60
// = 170, so the row starts at -170 / 2 = -85 and the second label at -85 + 100 + 10 = 25. The gap
// falls between widgets only: a single texture of 50 totals 50 and starts at -25.
TEST_F(LayoutHelpersTest, GuiAlignCentresTheRowWithItsGaps) {
    struct Case {
        const char* name;
        std::vector<int> kinds;  // 0 label (width = 10 per glyph), 1 texture, 2 sprite, 3 plain widget
        // Label widths must be multiples of 10, because they are turned into a glyph count by
        // division.
        std::vector<int> widths;
        float offset;
        float total;
        std::vector<float> xs;  // NAN for a widget that stays where it was (at 500)
    } cases[] = {
        {"two labels 100 and 60, gap 10", {0, 0}, {100, 60}, 10, 170, {-85, 25}},
        {"texture 40, sprite 30, label 100, no gap", {1, 2, 0}, {40, 30, 100}, 0, 170, {-85, -45, -15}},
        {"a plain widget takes no place", {0, 3, 1}, {100, 70, 60}, 10, 170, {-85, 500, 25}},
        {"one texture", {1}, {50}, 10, 50, {-25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* align = Make("row", ui)->AddComponent<VxGuiAlign>();
        align->m_offset = c.offset;
        std::vector<engine::ui::Widget*> widgets;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            engine::ui::Widget* w = nullptr;
            switch (c.kinds[i]) {
                case 0:
                    w = MakeLabel("lab", c.widths[i] / 10);
                    break;
                case 1:
                    w = MakeWidget<engine::ui::Texture>("tex", c.widths[i]);
                    break;
                case 2:
                    w = MakeWidget<engine::ui::Sprite>("spr", c.widths[i]);
                    break;
                // A plain widget is neither moved nor counted: its 70 pixels and its gap are both
                // left out, so the total stays 170.
                default:
                    w = MakeWidget<engine::ui::Widget>("plain", c.widths[i]);
                    break;
            }
            // Starts far from any expected x, so a widget left alone is told from one laid out; y
            // 7 and z 1 must survive the layout.
            w->transform().SetLocalPosition(Vector3(500, 7, 1));
            widgets.push_back(w);
            align->m_widgets.emplace_back(w);
        }
        Step();  // laid out at start
        EXPECT_FLOAT_EQ(align->m_totalWidth, c.total);
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(widgets[i]->transform().localPosition(), Vector3(c.xs[i], 7, 1));
        }
    }
}

// After the change the row is 40 + 10 + 60 = 110 wide, starting at -55, with the second label at
// -55 + 40 + 10 = -5.
TEST_F(LayoutHelpersTest, GuiAlignFollowsChangedTextsWhenAskedAgain) {
    auto* align = Make("row", ui)->AddComponent<VxGuiAlign>();
    auto* a = MakeLabel("a", 10);
    auto* b = MakeLabel("b", 6);
    align->m_widgets = {a, b};
    align->m_offset = 10;
    Step();
    a->text = std::string(4, 'x');  // 40 wide now
    // No frame passes between the new text and this call, so the layout has to work with the
    // label's new width at once.
    align->UpdateAlign();
    EXPECT_FLOAT_EQ(align->m_totalWidth, 110);
    EXPECT_FLOAT_EQ(LocalX(a), -55);
    EXPECT_FLOAT_EQ(LocalX(b), -5);
}

// The pair is 40 + 4 + 100 = 144 wide, the 4 being the gap between them. The texture's left edge
// goes to -144 / 2 = -72 and the label's to -72 + 40 + 4 = -28. Both end at the texture's y of 12.
TEST_F(LayoutHelpersTest, PivotTextureCentresTheTextureAndItsLabelAsAPair) {
    engine::GameObject* pair = Make("pair", ui);
    MakeLabel("", 10, pair);  // 100 wide
    auto* tex = MakeWidget<engine::ui::Texture>("tex", 40);
    tex->transform().SetLocalPosition(Vector3(9, 12, 0));
    auto* pivot = pair->AddComponent<VxPivotTexture>();
    pivot->m_tex = tex;
    Step();
    ExpectNear(tex->transform().localPosition(), Vector3(-72, 12, 0));
    ExpectNear(pair->transform().localPosition(), Vector3(-28, 12, 0));
}

// The icon lands at the label's x plus its width plus a gap of 4: 10 + 100 + 4 = 114. It takes y
// and z from the label.
TEST_F(LayoutHelpersTest, PivotLabelSitsJustAfterTheText) {
    auto* label = MakeLabel("lab", 10);
    label->transform().SetLocalPosition(Vector3(10, 5, 2));
    auto* pivot = Make("icon", ui)->AddComponent<VxPivotLabel>();
    pivot->m_label = label;
    Step();
    ExpectNear(pivot->transform().localPosition(), Vector3(114, 5, 2));
}

TEST_F(LayoutHelpersTest, ScrollViewFitClipsToTheBoardAndSwitchesItselfOff) {
    auto* board = MakeWidget<engine::ui::Sprite>("spr_board", 600);
    board->height = 900;
    engine::GameObject* view = Make("sv", ui);
    auto* panel = view->AddComponent<engine::ui::Panel>();
    panel->clipping = engine::ui::Clipping::SoftClip;
    auto* sv = view->AddComponent<engine::ui::ScrollView>();
    view->transform().SetLocalPosition(Vector3(0, 0, 0));
    auto* fit = Make("fit", ui)->AddComponent<VxResolutionScrollView>();
    fit->m_sprBoard = board;
    fit->m_panel = panel;
    fit->m_sv = sv;
    Step();
    // The first two numbers are the region's centre, the last two the board's width and height.
    EXPECT_EQ(panel->baseClipRegion, engine::Vector4(0, 0, 600, 900));
    // The component disables itself once it has fitted the view, so a later change of the board is
    // not followed.
    EXPECT_FALSE(fit->enabled());
}

// On 1080 x 1440, which is 3:4, the authored 300 stays. Elsewhere the square's side is the screen
// height plus 6: 1920 gives 1926 and 1280 gives 1286.
TEST_F(LayoutHelpersTest, TheTextureCoversTheScreenUnlessTheScreenIsThreeByFour) {
    struct Case {
        int width, height;
        int side;
    } cases[] = {{1080, 1440, 300}, {1080, 1920, 1926}, {720, 1280, 1286}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The screen size has to be set before the component's first frame, when the texture is
        // sized.
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* obj = Make("tex_bg", ui);
        auto* tex = obj->AddComponent<engine::ui::Texture>();
        tex->SetDimensions(300, 300);
        obj->AddComponent<VxResolutionTexture>();
        Step();
        EXPECT_EQ(tex->width, c.side);
        EXPECT_EQ(tex->height, c.side);
    }
}

TEST_F(LayoutHelpersTest, ThePopupIsFiftySixPixelsHigherThanItsDescription) {
    engine::GameObject* popup = Make("popup", ui);
    auto* back = popup->AddComponent<engine::ui::Sprite>();
    back->height = 10;
    // No field of the popup component is assigned in this test; the two children are told apart by
    // these names.
    engine::GameObject* name = Make(VxPopupModifyByText::NAME_LABEL, popup);
    auto* labName = name->AddComponent<engine::ui::Label>();
    engine::GameObject* desc = Make(VxPopupModifyByText::DESC_LABEL, popup);
    auto* labDesc = desc->AddComponent<engine::ui::Label>();
    labDesc->fontSize = 20;
    labDesc->overflow = engine::ui::Overflow::ResizeFreely;
    auto* fit = popup->AddComponent<VxPopupModifyByText>();
    // Five lines of font size 20: 100 pixels.
    fit->SetText("Sword", "a\nb\nc\nd\ne");
    EXPECT_EQ(labName->text, "Sword");
    EXPECT_EQ(back->height, 10) << "fitted at the end of the frame";
    Step();
    // Checks the text's own height first, so that a failure below points to the fit and not to the
    // font's line height. Then 100 + 56 = 156.
    ASSERT_FLOAT_EQ(labDesc->printedSize().y, 100.0f);
    EXPECT_EQ(back->height, 156);
    // A second text fits again; a fit still waiting is replaced, not doubled.
    fit->SetText("Sword", "a\nb");
    fit->SetText("Sword", "a");
    Step();
    // One line of 20 plus 56 gives 76; the replaced two-line text would have given 96.
    EXPECT_EQ(back->height, 76);
}

// Reuses the ui setup; tests written for the base fixture are not run again for this one.
class TypingTest : public LayoutHelpersTest {
protected:
    VxTyping* MakeTyping(const std::string& text, float typingTime, float delay) {
        engine::GameObject* obj = Make("lab_typing", ui);
        label = obj->AddComponent<engine::ui::Label>();
        // The text must be set before Awake runs, because the length and the time per character
        // are worked out from it.
        label->text = text;
        auto* typing = obj->AddComponent<VxTyping>();
        // The authored times are template fields, set before creation; here creation is run again.
        typing->m_typingTime = typingTime;
        typing->m_delayTime = delay;
        typing->Awake();
        return typing;
    }
    engine::ui::Label* label = nullptr;
};

TEST_F(TypingTest, TenCharactersInOneAndAQuarterSecondsPauseThenStartAgain) {
    // 1.25 s for ten characters: one every 0.125 s, one per frame of 0.125 s.
    VxTyping* typing = MakeTyping("abcdefghij", 1.25f, 0.5f);
    EXPECT_EQ(typing->m_length, 10);
    // 1.25 / 10 = 0.125, which a float holds exactly, so frames of 0.125 s add up without rounding
    // and each one brings exactly one character.
    EXPECT_FLOAT_EQ(typing->m_charTime, 0.125f);
    const char* shown[] = {"a",      "ab",      "abc",      "abcd",      "abcde",
                           "abcdef", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghij"};
    for (const char* text : shown) {
        Step(1, 0.125f);
        EXPECT_EQ(label->text, text);
    }
    // Complete for the 0.5 s pause.
    Step(3, 0.125f);
    // Three frames make 0.375 s, still short of the 0.5 s pause; the fourth reaches it exactly.
    EXPECT_EQ(label->text, "abcdefghij");
    // The pause runs out: typing starts over from nothing and shows the first character at once.
    Step(1, 0.125f);
    EXPECT_EQ(label->text, "a");
    Step(1, 0.125f);
    EXPECT_EQ(label->text, "ab");
}

TEST_F(TypingTest, AtMostOneCharacterAFrameAndLettersAreNeverCut) {
    VxTyping* typing = MakeTyping("가나다", 0.3f, 1.0f);
    // Length counts characters, not bytes: each of these three takes three bytes in UTF-8, so
    // cutting by bytes would split a letter.
    EXPECT_EQ(typing->m_length, 3);
    // A long frame still adds one character only.
    Step(1, 1.0f);
    EXPECT_EQ(label->text, "가");
    // With 0.3 / 3 = 0.1 s per character, a frame of 0.01 s is too short by itself; the second
    // character comes from time left over from the long frame.
    Step(1, 0.01f);
    EXPECT_EQ(label->text, "가나");
}

// A length of zero leaves no time per character to work out. The five frames cover 1.25 s, past
// the typing time of 1 s, and the label must stay as it was.
TEST_F(TypingTest, AnEmptyTextTypesNothing) {
    MakeTyping("", 1.0f, 1.0f);
    Step(5, 0.25f);
    EXPECT_EQ(label->text, "");
}

// A number is given only when one colon splits the text into a name and a number. Two colons,
// none, or nothing after the colon give 0, while the name is still the part before the first
// colon. A space before the number is accepted, as in "alpha: 7".
TEST_F(LayoutHelpersTest, TheVersionLabelGivesItsNameAndNumber) {
    struct Case {
        const char* text;
        const char* name;
        int number;
        bool warns;
    } cases[] = {
        {"Release:123", "Release", 123, false}, {"alpha: 7", "alpha", 7, false}, {"a:b:3", "a", 0, true},
        {"no colon", "no colon", 0, true},      {"beta:", "beta", 0, true},
    };
    auto* version = Make("version", ui)->AddComponent<VxVersion>();
    version->m_labVersion = MakeLabel("lab_version", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One component serves all cases, so each call has to read the label afresh rather than
        // keep an earlier result.
        version->m_labVersion->text = c.text;
        EXPECT_EQ(version->GetVersionName(), c.name);
        EXPECT_EQ(version->GetVersionNumber(), c.number);
    }
}

TEST_F(LayoutHelpersTest, TheSafeAreaInsetsAreTheUnsafeBandsOfTheScreen) {
    engine::Screen::SetSize(1080, 1920);
    // Without unsafe bands the safe area is the whole screen and nothing moves.
    EXPECT_EQ(VxCameraResolution::GetSafeArea(), engine::Rect(0, 0, 1080, 1920));
    EXPECT_EQ(VxCameraResolution::GetTopOffsetY(), 0);
    EXPECT_EQ(VxCameraResolution::GetBottomOffsetY(), 0);
    // The area's y counts from the bottom of the screen: 40 lie below it and 1920 - 1800 - 40 = 80
    // above.
    engine::Screen::SetSafeArea(engine::Rect(0, 40, 1080, 1800));
    EXPECT_EQ(VxCameraResolution::GetTopOffsetY(), 80);
    EXPECT_EQ(VxCameraResolution::GetBottomOffsetY(), 40);
    // top = screen height - integer part of the height - integer part of y; bottom = integer part of y.
    struct Case {
        const char* name;
        engine::Rect area;
        int top, bottom;
    } cases[] = {
        {"bands of 80 and 40", engine::Rect(0, 40, 1080, 1800), 80, 40},
        {"fractions cut", engine::Rect(0, 0.9f, 1080, 1850.6f), 70, 0},
        {"full height: no insets whatever y says", engine::Rect(0, 100, 1080, 1920), 0, 0},
        {"an area past the screen pushes nothing off it", engine::Rect(0, -10, 1080, 1950), 0, 0},
    };
    // These overloads take the area and the screen height directly. Height and y are cut
    // separately: 1920 - 1850 - 0 = 70, where subtracting the fractions first would leave 68.5.
    // Negative results become 0: an area of 1950 at y -10 would otherwise give 1920 - 1950 + 10 =
    // -20 at the top and -10 at the bottom.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VxCameraResolution::GetTopOffsetY(c.area, 1920), c.top);
        EXPECT_EQ(VxCameraResolution::GetBottomOffsetY(c.area, 1920), c.bottom);
    }
}

}  // namespace
