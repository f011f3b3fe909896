// The stretch camera finder and the development head-up over a unit.
#include <gtest/gtest.h>

#include "actors/unit_actor.h"
#include "core/base/build_config.h"
#include "engine/registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gui_fixture.h"
#include "ui/framework/screen_fit.h"

namespace {

using vx_test::GuiFixture;

TEST_F(GuiFixture, TheStretchFinderGivesItsStretchTheGuiCamera) {
    ASSERT_NE(gui->GuiCamera(), nullptr);
    engine::GameObject* obj = engine::GameObject::Create("spr_full").get();
    auto* stretch = obj->AddComponent<engine::ui::Stretch>();
    // Added after the Stretch, which it looks for on its own object. No frame is stepped before
    // the check, so the camera must be set as soon as the component is added.
    obj->AddComponent<VxStretchFinder>();
    EXPECT_EQ(stretch->uiCamera.get(), gui->GuiCamera());
    EXPECT_NE(stretch->uiCamera.get(), gui->HiddenGuiCamera());
}

TEST_F(GuiFixture, TheDebugHeadupShowsTheUnitStateInRed) {
    // Made by name only in development builds; this build is one.
    ASSERT_TRUE(kVxDevelopmentBuild);
    // Looks the class up by its name string, the way a template refers to a component.
    EXPECT_NE(engine::Registry::Lookup("VxDebugHeadup"), nullptr);
    engine::GameObject* unit = engine::GameObject::Create("monster").get();
    auto* actor = unit->AddComponent<VxUnitActor>();
    actor->m_currentState = VxUnitState::ATTACK;
    engine::GameObject* head = engine::GameObject::Create("debug_headup").get();
    auto* label = head->AddComponent<engine::ui::Label>();
    auto* headup = head->AddComponent<VxDebugHeadup>();
    headup->m_labDebug = label;
    // Steps once before m_actor is set, so the head-up must cope with a null unit and leave the
    // label empty.
    Step();
    EXPECT_EQ(label->text, "") << "nothing without a unit";
    headup->m_actor = actor;
    Step();
    EXPECT_EQ(label->text, "ATTACK");
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    // The label is rewritten as frames pass: after one Step the text goes from ATTACK to DIE
    // without the head-up being told.
    actor->m_currentState = VxUnitState::DIE;
    Step();
    EXPECT_EQ(label->text, "DIE");
}

}  // namespace
