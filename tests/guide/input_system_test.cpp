// Touch input on the input window's joystick: nothing before the window exists, the binding and the
// touch area switch, down / drag / up with the direction and offset, the double tap read once.
#include <gtest/gtest.h>

#include "../ui/framework/gui_fixture.h"
#include "core/util/util.h"
#include "engine/present/physics.h"
#include "engine/transform.h"
#include "engine/ui/joystick.h"
#include "guide/input_system.h"

namespace vx_test {
namespace {

// Test fixture that leaves the input window uncreated, so each test chooses when the joystick
// comes into being.
class InputSystemTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        input = VxInputSystem::Instance();
        ASSERT_NE(input, nullptr);
    }
    // Null until CreateInputWindow has run. The search includes inactive objects, so a hidden
    // joystick is found too.
    engine::ui::Joystick* Stick() {
        engine::GameObject* window = gui->Joystick();
        return window ? window->GetComponentInChildren<engine::ui::Joystick>(true) : nullptr;
    }
    VxInputSystem* input = nullptr;
};

TEST_F(InputSystemTest, DownDragRightUpGivesTheDirectionThenZero) {
    input->SetActive(true);
    EXPECT_FALSE(input->IsActive()) << "no input window yet: not even the flag is stored";
    gui->CreateInputWindow();
    engine::ui::Joystick* stick = Stick();
    ASSERT_NE(stick, nullptr);
    input->SetActive(true);
    EXPECT_TRUE(input->IsActive());
    EXPECT_TRUE(stick->normalize);
    // The collider is the touch area. SetActive switches it together with the flag.
    auto* area = stick->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->enabled());

    // What the game reads during the drag, taken right after the system's own binding.
    engine::Vector3 dir{9, 9, 9};
    bool dragging = false;
    float offset = 0;
    bool downSeen = false;
    // Sampled inside the event, because the release at the end of Drag has cleared the down state
    // before the test can look.
    stick->onDown.Add([&] { downSeen = input->IsDown(); });
    // Added after SetActive has bound the system's handlers, so the system has taken in the move
    // before these values are read.
    stick->onDrag.Add([&] {
        dir = input->Direction();
        dragging = input->IsDrag();
        offset = input->Offset();
    });
    // 80 units to the right become the direction (1, 0, 0), since the stick normalises its
    // position. The offset is therefore 1 and not 80.
    ASSERT_TRUE(Drag("joystick", engine::Vector2(80, 0)));  // down, move right, up
    EXPECT_TRUE(downSeen);
    EXPECT_NEAR(dir.x, 1.0f, 1e-4f);
    EXPECT_NEAR(dir.y, 0.0f, 1e-4f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-4f);
    EXPECT_TRUE(dragging);
    EXPECT_NEAR(offset, 1.0f, 1e-4f) << "the normalised position has length 1";
    EXPECT_FALSE(input->IsDown());
    EXPECT_EQ(input->Direction(), engine::Vector3::zero);
    EXPECT_FLOAT_EQ(input->Offset(), 0.0f);
    EXPECT_FALSE(input->IsDrag()) << "dragged stays set, but the direction is zero";

    input->SetActive(false);
    EXPECT_FALSE(area->enabled());
    input->SetActive(true);
    EXPECT_TRUE(area->enabled());
}

TEST_F(InputSystemTest, ADoubleTapIsReadOnceAndADragClearsIt) {
    gui->CreateInputWindow();
    input->SetActive(true);
    engine::ui::Joystick* stick = Stick();
    ASSERT_NE(stick, nullptr);
    engine::GameObject* thumb = VxUtil::FindChild(&stick->gameObject(), "spr_pad", true);
    ASSERT_NE(thumb, nullptr);
    // Placed off centre, so that the click position expected below differs from the zero it starts
    // with.
    thumb->transform().SetLocalPosition(engine::Vector3(30, 40, 0));
    stick->target = &thumb->transform();
    EXPECT_EQ(input->ClickPosition(), engine::Vector3::zero);
    // Goes by method name to the components on the joystick's object, so the receiver must sit
    // there under this exact name.
    stick->SendMessage(VxInputSystem::DOUBLE_TAP_MESSAGE);  // what the joystick sends on a double tap
    EXPECT_EQ(input->ClickPosition(), thumb->transform().position()) << "the target's world position";
    EXPECT_NE(input->ClickPosition(), engine::Vector3::zero);
    // Reading uses the tap up. Of two callers, only the first would see it.
    EXPECT_TRUE(input->IsDoubleDown());
    EXPECT_FALSE(input->IsDoubleDown()) << "read once";
    stick->SendMessage(VxInputSystem::DOUBLE_TAP_MESSAGE);
    stick->onDrag.Invoke();
    EXPECT_FALSE(input->IsDoubleDown()) << "a drag before the read clears it";
    // Unlike the double tap, this state is ended by lifting the finger.
    stick->onTwoFingerDown.Invoke();
    EXPECT_TRUE(input->IsTwoDown());
    stick->onUp.Invoke();
    EXPECT_FALSE(input->IsTwoDown());
}

}  // namespace
}  // namespace vx_test
