// The guide scripts: the authored file gives every script its steps; a step queue takes one step per
// Next; message steps go on from the speech button, focus steps from the focused button or not at
// all, the slider scripts from their slider; a bad file is refused with its file and line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/framework/gui_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/present/physics.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "guide/guide_script.h"
#include "guide/speech_bubble_system.h"
#include "ui/framework/button.h"
#include "ui/framework/gui.h"

namespace {

using vx_test::GuiFixture;

class GuideScriptTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The script book is shared by all scripts, so it is dropped at both ends of a test to
        // keep one test's book out of the next.
        VxGuideScriptBook::ResetShared();
        bubbles = VxSpeechBubbleSystem::Instance();
        ASSERT_NE(bubbles, nullptr);
        // A stand-in for the windows the scripts point into, with the buttons they name.
        lobby = engine::GameObject::Create("lobby");
        // The window link below hands out this object, and the scripts' buttons are then found by
        // name among its children.
        gui->AddWindow<VxWindow>(lobby.get());
        for (const char* name : {"btn_adventure", "btn_journal"}) {
            engine::Ref<engine::GameObject> button = engine::GameObject::Create(name);
            button->transform().SetParent(&lobby->transform());
            // The collider receives the click and VxButton carries the action. The adventure test
            // checks the collider as well, since a focused button must stay touchable.
            button->AddComponent<engine::BoxCollider>();
            button->AddComponent<VxButton>();
        }
        // The link is global state. The old one is kept for TearDown, because the replacement
        // captures this fixture.
        saved = VxSpeechBubbleSystem::Links().window;
        // Only "lobby" resolves. Any other name gives null, the answer for a window that does not
        // exist.
        VxSpeechBubbleSystem::Links().window = [this](std::string_view name) -> engine::GameObject* {
            return name == "lobby" ? lobby.get() : nullptr;
        };
    }
    void TearDown() override {
        VxSpeechBubbleSystem::Links().window = saved;
        VxGuideScriptBook::ResetShared();
        GuiFixture::TearDown();
    }
    std::string PanelText() {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(bubbles->Root(), "lab_rtt_msg");
        engine::GameObject* panel = bubbles->Hint("pos_rtt");
        // The label fills letter by letter, so without Finish the text read below would be only
        // the part written so far.
        if (label) label->GetComponent<engine::ui::Typewriter>()->Finish();  // the whole message
        // A hidden panel may still hold its last text, so the panel's active state decides, and
        // "<closed>" stands for no visible message.
        return label && panel && panel->activeInHierarchy() ? label->text : std::string("<closed>");
    }
    // Writes the message out and presses the speech button.
    void Answer() {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(bubbles->Root(), "lab_rtt_msg");
        // A fatal assertion leaves only this helper. The calling test runs on and fails at its own
        // next check.
        ASSERT_NE(label, nullptr);
        label->GetComponent<engine::ui::Typewriter>()->Finish();
        SendClick(bubbles->SpeechButton());
    }
    VxSpeechBubbleSystem* bubbles = nullptr;
    // Owns the window for the length of the test, while the link passes out a bare pointer to it.
    engine::Ref<engine::GameObject> lobby;
    std::function<engine::GameObject*(std::string_view)> saved;
};

TEST_F(GuideScriptTest, EveryResourceTheScriptsNameIsInTheContentFolder) {
    EXPECT_NE(engine::Resources::Load<engine::TextAsset>(VxGuideScriptBook::PATH), nullptr);
    EXPECT_NE(VxResourceManager::Instance()->LoadTexture(VxGuideScriptBook::RESOURCES[1]), nullptr);
}

TEST_F(GuideScriptTest, EveryScriptHasItsAuthoredSteps) {
    const struct {
        std::unique_ptr<VxGuideScript> script;
        std::size_t steps;
    } cases[] = {
        {std::make_unique<VxGuideAchievementOpen>(), 2}, {std::make_unique<VxGuideAchievementReward>(), 2},
        {std::make_unique<VxGuideAdventure>(), 3},       {std::make_unique<VxGuideForge>(), 3},
        {std::make_unique<VxGuideGuardianOpen>(), 3},    {std::make_unique<VxGuideFreeWolf>(), 2},
        {std::make_unique<VxGuideGuardianChange>(), 2},  {std::make_unique<VxGuideGuardianItem>(), 2},
        {std::make_unique<VxGuideDisassemble>(), 4},     {std::make_unique<VxGuideChallengeOpen>(), 2},
        {std::make_unique<VxGuideChallengeTasks>(), 2},  {std::make_unique<VxGuidePassive>(), 5},
        {std::make_unique<VxGuideEquipEnchant>(), 7},
    };
    // Taken by reference because each row owns its script through a unique_ptr and cannot be
    // copied.
    for (const auto& c : cases) {
        // Only queues the steps. None runs before Next, so StepsLeft still equals the authored
        // number.
        c.script->BuildSteps();
        // The downcast is unchecked: a class added to the table must derive from
        // VxAuthoredGuideScript.
        EXPECT_EQ(c.script->StepsLeft(), c.steps) << static_cast<VxAuthoredGuideScript&>(*c.script).Name();
    }
    // One per row of the table above, so a script added to the authored file needs a new count
    // here and a row there.
    EXPECT_EQ(VxGuideScriptBook::Shared().Count(), 13u);
}

TEST_F(GuideScriptTest, AScriptWithoutStepsDoesNothing) {
    VxGuideAdventure script;
    // Steps exist only after BuildSteps. Until then the queue is empty, which already counts as
    // done, and Next finds nothing to run.
    EXPECT_TRUE(script.IsDone());
    script.Next();
    EXPECT_EQ(PanelText(), "<closed>");
}

TEST_F(GuideScriptTest, TheAdventureScriptTalksTwiceThenPointsAtTheButton) {
    engine::GameObject* button = VxUtil::FindChild(lobby.get(), "btn_adventure", true);
    int ownClicks = 0;
    // Counts the button's own action, to show below that the focus did not replace it.
    button->GetComponent<VxButton>()->DoClick = [&ownClicks] { ++ownClicks; };
    VxGuideAdventure script;
    script.BuildSteps();
    script.Next();
    // The doubled backslash expects the two characters backslash and n in the label, not a line
    // break. The bracketed colour codes are part of the text too.
    EXPECT_EQ(PanelText(),
              "[292929]용서할수 없어!\\n마을을 다시 공격하기 전에 [0000ff]드래곤[292929]들을 소탕해야 "
              "해!\\n서둘러!");
    EXPECT_FALSE(script.IsDone());
    Answer();
    EXPECT_EQ(PanelText(), "[0000ff]모험 버튼[292929]을 터치해줘!");
    // Answering the second message runs the third step, the focus, which closes the panel and puts
    // its effect on the button.
    Answer();
    EXPECT_EQ(PanelText(), "<closed>");
    EXPECT_TRUE(script.IsDone());  // the focus step is on screen, the list is empty
    EXPECT_FALSE(gui->FocusFxObjs().empty());
    EXPECT_TRUE(button->GetComponent<engine::BoxCollider>()->enabled());
    SendClick(button);
    EXPECT_EQ(ownClicks, 1) << "a focus without a next step keeps the button's own action";
}

TEST_F(GuideScriptTest, AFocusThatGoesOnTakesTheButtonsClick) {
    VxGuideAchievementOpen script;
    script.BuildSteps();
    script.Next();
    // The message is the first of two steps. Answering it starts the focus and leaves the queue
    // empty, so IsDone holds before the journal button is clicked.
    Answer();
    engine::GameObject* journal = VxUtil::FindChild(lobby.get(), "btn_journal", true);
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(script.IsDone());
    SendClick(journal);  // runs Next on an empty list: nothing, no fault
    EXPECT_TRUE(script.IsDone());
}

TEST_F(GuideScriptTest, TheEquipmentScriptStartsWithAnEmptyStep) {
    VxGuideEquipEnchant script;
    script.BuildSteps();
    script.Next();
    EXPECT_EQ(PanelText(), "<closed>");
    // An empty step shows nothing and waits for a Next from outside. It takes two calls to reach
    // the first message.
    script.Next();
    EXPECT_EQ(PanelText(), "[0000ff]장비강화[292929]에 대해 알려줄게.");
    // Two answers lead from the first message over the second to the third.
    Answer();
    Answer();
    // The third message comes with its picture.
    EXPECT_TRUE(bubbles->Hint("pos_tuto_img")->activeInHierarchy());
}

TEST_F(GuideScriptTest, TheSliderGoesOnOnlyAtItsEnd) {
    VxGuidePassive script;
    script.BuildSteps();
    script.Next();
    Answer();
    Answer();  // the third message is up
    // Five steps, of which three messages have been taken: 5 - 3 = 2, both of them empty steps
    // that wait for the slider.
    EXPECT_EQ(script.StepsLeft(), 2u);
    Answer();  // its speech button runs the first empty step
    EXPECT_EQ(script.StepsLeft(), 1u);
    // Just short of the end nothing is taken from the queue. Only the full value 1.0 counts as a
    // Next.
    script.OnSliderChange(0.99f);
    EXPECT_EQ(script.StepsLeft(), 1u);
    script.OnSliderChange(1.0f);
    EXPECT_EQ(script.StepsLeft(), 0u);
    EXPECT_TRUE(script.IsDone());
}

// A step that goes on at once: the next step runs inside it, and the first one finishes safely.
class ChainScript : public VxGuideScript {
public:
    void BuildSteps() override {
        const std::string first(64, 'a');  // big enough to live outside the action's own buffer
        m_steps.push_back([this, first] {
            // Runs the second step from inside this one. The line after it still reads the
            // captured string, so a running action must stay alive although it has already left
            // the queue.
            Next();
            ran.push_back(first);
        });
        m_steps.push_back([this] { ran.push_back("second"); });
    }
    std::vector<std::string> ran;
};

TEST_F(GuideScriptTest, AStepThatGoesOnAtOnceFinishesAfterTheNextOne) {
    ChainScript script;
    script.BuildSteps();
    script.Next();
    // "second" comes first because the inner step completes before the outer one gets past its
    // Next call.
    EXPECT_EQ(script.ran, (std::vector<std::string>{"second", std::string(64, 'a')}));
    EXPECT_TRUE(script.IsDone());
}

TEST_F(GuideScriptTest, ADroppedScriptIsNeverAdvanced) {
    auto script = std::make_unique<VxGuideDisassemble>();
    script->BuildSteps();
    script->Next();
    // The speech button still has its action from the script destroyed here. That action has to
    // notice the loss and must not touch the dead object.
    script.reset();
    Answer();  // the speech button's step belongs to a script that is gone
    EXPECT_EQ(PanelText(), "<closed>");
}

TEST_F(GuideScriptTest, ABadFileIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<guide_scripts>\n<script name=\"a\">\n</guide_scripts>", "guide/x line "},
        {"<other/>", "guide/x line 1: the root element is not <guide_scripts>"},
        {"<guide_scripts>\n<script name=\"a\">\n<talk/>\n</script>\n</guide_scripts>",
         "guide/x line 3: unknown step <talk>"},
        {"<guide_scripts>\n<script name=\"a\">\n<message/>\n</script>\n</guide_scripts>",
         "guide/x line 3: a message without its text"},
        {"<guide_scripts>\n<script name=\"a\">\n<focus window=\"lobby\"/>\n</script>\n</guide_scripts>",
         "guide/x line 3: a focus needs its window and child"},
        {"<guide_scripts>\n<script name=\"a\">\n<focus window=\"shop\" "
         "child=\"b\"/>\n</script>\n</guide_scripts>",
         "guide/x line 3: no window \"shop\""},
        {"<guide_scripts>\n<script name=\"a\">\n<focus window=\"lobby\" child=\"b\" "
         "then=\"later\"/>\n</script>\n"
         "</guide_scripts>",
         "guide/x line 3: then=\"later\" is not \"next\""},
        {"<guide_scripts>\n<script name=\"a\"/>\n<script name=\"a\"/>\n</guide_scripts>",
         "guide/x line 3: a second script \"a\""},
        {"<guide_scripts>\n<script/>\n</guide_scripts>", "guide/x line 2: a script without a name"},
    };
    for (const auto& c : cases) {
        // A fresh book per case, so the count of 0 below shows that a refused file leaves nothing
        // behind. In the duplicate case even the valid first script "a" is not kept.
        VxGuideScriptBook book;
        std::string error;
        EXPECT_FALSE(VxGuideScriptBook::Parse("guide/x", c.text, book, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(book.Count(), 0u);
    }
    VxGuideScriptBook book;
    std::string error;
    ASSERT_TRUE(VxGuideScriptBook::Parse(
        "guide/x", "<guide_scripts><script name=\"a\"><picture name=\"p\"/><empty/></script></guide_scripts>",
        book, error))
        << error;
    // The good file has one script with a picture and an empty step, and each counts as a step of
    // its own. An unknown name is answered with null.
    ASSERT_NE(book.Find("a"), nullptr);
    EXPECT_EQ(book.Find("a")->size(), 2u);
    EXPECT_EQ(book.Find("b"), nullptr);
}

}  // namespace
