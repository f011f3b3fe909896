// The UI tree dump: stable text, compared with a golden file.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/overlay.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class OverlayWriter : public MonoBehaviour {
    ENGINE_COMPONENT(OverlayWriter, MonoBehaviour)

public:
    void OnOverlay(Overlay& overlay) override {
        overlay.Label(engine::Rect(10, 20, 300, 40), "fps 60", Alignment::Left, Color::green, 24);
    }
};

std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(VX_TEST_DATA_DIR) + "/engine/ui/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class UiDumpTest : public UiFixture {};

TEST_F(UiDumpTest, SmallWindowMatchesTheGoldenFile) {
    ASSERT_NE(Load("ui/dump_window"), nullptr);
    GameObject::Create("dev")->AddComponent<OverlayWriter>();
    Step(2);
    const std::string dump =
        "-- active --\n" + test::UiDump() + "-- with inactive --\n" + test::UiDump({.inactive = true});
    const std::string golden = ReadGolden("dump_window.txt");
    ASSERT_FALSE(golden.empty()) << "missing golden file; the dump is:\n" << dump;
    EXPECT_EQ(dump, golden);
}

TEST_F(UiDumpTest, DumpFollowsStateChanges) {
    ASSERT_NE(Load("ui/dump_window"), nullptr);
    Step();
    const std::string before = test::UiDump();
    EXPECT_EQ(before, test::UiDump());  // stable from call to call

    GameObject* ok = test::FindUiObject("btn_ok");
    ok->GetComponent<BoxCollider>()->SetEnabled(false);
    test::FindUiObject("tgl_1")->GetComponent<Toggle>()->SetValue(true);
    test::FindUiObject("lab_caption")->GetComponent<Label>()->text = "changed";
    const std::string after = test::UiDump();
    EXPECT_NE(after.find("btn_ok Sprite(depth=2 sprite=btn_blue) Button(enabled blocked)"), std::string::npos)
        << after;
    EXPECT_NE(after.find("tgl_0 Toggle(off group=21)"), std::string::npos) << after;
    EXPECT_NE(after.find("tgl_1 Toggle(on group=21)"), std::string::npos) << after;
    EXPECT_NE(after.find("\"changed\""), std::string::npos) << after;

    // Without a UI root the dump says so.
    Destroy(test::FindUiObject("ui_root(Clone)"));
    Step();
    EXPECT_EQ(test::UiDump(), "(no ui root)\n");
}

}  // namespace
}  // namespace engine::ui
