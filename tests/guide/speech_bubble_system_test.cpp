// The guidance's voice: the guide panel answers only once its message is written and gives the
// windows their input back when it closes; free bubbles close by time or by the next bubble; touch
// hints hide after their time; a followed point maps onto the UI root; the creation window's prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../ui/framework/gui_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/present/physics.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "guide/speech_bubble_system.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/create_window.h"

namespace {

using vx_test::GuiFixture;

class SpeechBubbleSystemTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        bubbles = VxSpeechBubbleSystem::Instance();
        ASSERT_NE(bubbles, nullptr);
        ASSERT_NE(bubbles->Root(), nullptr);
        ASSERT_NE(bubbles->SpeechButton(), nullptr);
    }
    bool Active(std::string_view name) {
        engine::GameObject* obj = bubbles->Hint(name);
        return obj && obj->activeInHierarchy();
    }
    engine::ui::Typewriter* Writer() {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(bubbles->Root(), "lab_rtt_msg");
        return label ? label->GetComponent<engine::ui::Typewriter>() : nullptr;
    }
    // A base window with one touchable button.
    engine::Collider* OtherWindowButton() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("other");
        gui->AddWindow<VxWindow>(go.get());
        engine::Ref<engine::GameObject> button = engine::GameObject::Create("btn");
        button->transform().SetParent(&go->transform());
        return button->AddComponent<engine::BoxCollider>();
    }
    VxSpeechBubbleSystem* bubbles = nullptr;
};

TEST_F(SpeechBubbleSystemTest, EveryResourceItNamesIsInTheContentFolder) {
    for (const char* path : VxSpeechBubbleSystem::RESOURCES) {
        const std::string p(path);
        if (p.rfind("sound/", 0) == 0)
            EXPECT_NE(VxSoundManager::Instance()->GetResource(p), nullptr) << p;
        else
            EXPECT_NE(VxResourceManager::Instance()->GetClone(p), nullptr) << p;
    }
}

TEST_F(SpeechBubbleSystemTest, TheHintsStartHiddenUnderTheUiRoot) {
    EXPECT_EQ(bubbles->Root()->transform().parent(), &gui->GuiRoot()->transform());
    for (const char* name :
         {"pos_touch", "pos_double_touch", "pos_two_touch", "pos_one_touch", "pos_slide", "pos_rtt"})
        EXPECT_FALSE(Active(name)) << name;
}

TEST_F(SpeechBubbleSystemTest, TheSpeechButtonAnswersOnlyOnceTheMessageIsWritten) {
    engine::Collider* other = OtherWindowButton();
    int done = 0;
    bubbles->AddGuiderMessage("[0000ff]모험 버튼[292929]을 터치해줘!", [&done] { ++done; });
    EXPECT_TRUE(Active("pos_rtt"));
    EXPECT_FALSE(other->enabled()) << "the guide's focus switches other windows' input off";
    EXPECT_NE(VxGuideRttSystem::Instance()->RTT(), nullptr);
    SendClick(bubbles->SpeechButton());  // still being written
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Active("pos_rtt"));
    ASSERT_NE(Writer(), nullptr);
    Writer()->Finish();
    SendClick(bubbles->SpeechButton());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Active("pos_rtt"));
    EXPECT_TRUE(other->enabled()) << "closing the panel gives the windows their input back";
    EXPECT_EQ(VxGuideRttSystem::Instance()->RTT(), nullptr);
    // A new message unbinds the button again until it is written.
    bubbles->AddGuiderMessage("two", [&done] { done += 10; });
    SendClick(bubbles->SpeechButton());
    EXPECT_EQ(done, 1);
}

TEST_F(SpeechBubbleSystemTest, FreeBubblesCloseByTimeOrByTheNextBubble) {
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    target->transform().SetPosition(engine::Vector3(0.5f, 0.25f, 0));
    for (float duration : {-1.0f, 0.0f}) {
        bubbles->AddMessageGui(&target->transform(), "stay", duration, 0);
        engine::Ref<engine::GameObject> bubble(bubbles->Bubble());
        ASSERT_TRUE(bubble) << duration;
        EXPECT_EQ(bubble->transform().position(), target->transform().position());
        Step(120);  // two seconds
        EXPECT_TRUE(bubble) << duration;
    }
    engine::Ref<engine::GameObject> previous(bubbles->Bubble());
    bubbles->AddMessage(&target->transform(), "gone", 0, 1.0f);  // closes at once: fade, then destroy
    Step(1);
    EXPECT_FALSE(previous) << "the next bubble replaces the last";
    engine::Ref<engine::GameObject> closing(bubbles->Bubble());
    ASSERT_TRUE(closing);
    Step(30);  // the 0.3 s fade and the destroy
    EXPECT_FALSE(closing);
}

TEST_F(SpeechBubbleSystemTest, TouchHintsHideAfterTheirTime) {
    engine::Ref<engine::GameObject> at = engine::GameObject::Create("at");
    bubbles->ShowTouch(&at->transform(), 1.0f);
    EXPECT_TRUE(Active("pos_slide"));
    EXPECT_FALSE(Active("pos_touch"));
    Step(50);
    EXPECT_TRUE(Active("pos_slide"));
    Step(30);  // past 1 s less two frames, plus the 0.2 s fade
    EXPECT_FALSE(Active("pos_slide"));

    bubbles->ShowOneTouch(&at->transform(), "none", 1.0f);
    bubbles->ShowTwoTouch(&at->transform(), 1.0f);  // stops the one-touch hint's routine
    Step(90);
    EXPECT_FALSE(Active("pos_two_touch"));
    EXPECT_TRUE(Active("pos_one_touch"));
    bubbles->ClearTouchs();
    EXPECT_FALSE(Active("pos_one_touch"));
}

// A tutorial picture takes its texture from "texture/tuto/"; a one-touch hint goes to the named child
// of its transform, and with 0.05 s it fades at once; Clear hides the picture again.
TEST_F(SpeechBubbleSystemTest, APictureAndAOneTouchHintAtTheNamedChild) {
    bubbles->AddTutoImage("tuto_1");
    EXPECT_TRUE(Active("pos_tuto_img"));
    auto* picture = VxUtil::FindChildComponent<engine::ui::Texture>(bubbles->Root(), "tex_tuto");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->mainTexture, nullptr) << "texture/tuto/tuto_1";

    engine::Ref<engine::GameObject> at = engine::GameObject::Create("at");
    engine::Ref<engine::GameObject> child = engine::GameObject::Create("btn_target");
    child->transform().SetParent(&at->transform());
    child->transform().SetPosition(engine::Vector3(0.3f, -0.2f, 0));
    bubbles->ShowOneTouch(&at->transform(), "btn_target", 0.05f);
    ASSERT_TRUE(Active("pos_one_touch"));
    EXPECT_EQ(bubbles->Hint("pos_one_touch")->transform().position(), child->transform().position());
    Step(15);  // no wait (0.05 s is less than two frames), then the 0.2 s fade
    EXPECT_FALSE(Active("pos_one_touch"));

    bubbles->Clear();
    EXPECT_FALSE(Active("pos_tuto_img"));
}

TEST_F(SpeechBubbleSystemTest, AFollowedPointMapsOntoTheUiRoot) {
    const float w = 1080, h = 1920, a = 1280;
    const float s = std::floor(w / h * a);
    EXPECT_EQ(VxSpeechBubble::ScreenToLocal(w / 2, h / 2, w, h, a), engine::Vector3(0, 0, 0));
    EXPECT_EQ(VxSpeechBubble::ScreenToLocal(w, h, w, h, a), engine::Vector3(s / 2, a / 2, 0));
    EXPECT_EQ(s, 720.0f);
}

TEST_F(SpeechBubbleSystemTest, TheCreationWindowShowsItsPromptUntilReplaced) {
    gui->CreateCCWindow();
    VxCreateWindow* window = gui->CreateWindow();
    ASSERT_NE(window, nullptr);
    window->ShowBubbleMessage();
    engine::Ref<engine::GameObject> bubble(bubbles->Bubble());
    ASSERT_TRUE(bubble);
    engine::GameObject* at = VxUtil::FindChild(&window->gameObject(), "pos_bubble", true);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(bubble->transform().position(), at->transform().position());
    Step(600);
    EXPECT_TRUE(bubble);
    bubbles->Clear();
    Step(1);
    EXPECT_FALSE(bubble);
}

}  // namespace
