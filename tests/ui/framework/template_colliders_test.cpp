// The touch areas of the shipped window templates: a BoxCollider takes the size of its widget only
// when the widget asks for it (autoResizeCollider) or the collider names a size, else it stays one UI
// unit square and touches meant for it (a dim under a popup, a toggle, a cell) go to whatever lies
// below. Every template of content/gui is opened under the UI root with all its parts shown and laid
// out, and each collider must cover more than a unit in both directions. Then one real popup, the
// item window, over the main window: a touch on a tab button under it lands on the popup's dim, and
// after the popup is closed the button takes touches again.
//
// Decisions:
// - Every object of a template is shown before the check, so colliders of parts the code shows later
//   (popups, pages, optional buttons) are checked too.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../main/master_window_fixture.h"
#include "engine/instantiate.h"
#include "engine/present/physics.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/test/ui_driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "gui_fixture.h"
#include "ui/windows/item_window.h"

namespace {

// Colliders whose size game code sets at run time, by template file and path below the template's
// root. None today: no game code sizes a collider, they all follow their widgets.
struct SizedByCode {
    const char* file;
    const char* path;
};
constexpr std::array<SizedByCode, 0> kSizedByCode{};

bool IsSizedByCode(const std::string& file, const std::string& path) {
    for (const SizedByCode& s : kSizedByCode)
        if (file == s.file && path == s.path) return true;
    return false;
}

std::string PathBelow(const engine::GameObject& obj, const engine::GameObject& top) {
    std::string path = obj.name();
    for (const engine::Transform* t = obj.transform().parent(); t && &t->gameObject() != &top;
         t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return &obj == &top ? path : top.name() + "/" + path;
}

std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    for (const engine::Transform* t = obj.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

class TemplateCollidersTest : public vx_test::GuiFixture {};

TEST_F(TemplateCollidersTest, EveryColliderOfEveryWindowTemplateCoversItsWidget) {
    int templates = 0;
    int colliders = 0;
    for (const auto& tmpl : engine::Resources::LoadAll<engine::Template>("gui")) {
        ASSERT_NE(tmpl, nullptr);
        ++templates;
        std::vector<engine::GameObject*> roots = engine::InstantiateRoots(tmpl->roots());
        for (engine::GameObject* root : roots) {
            ASSERT_NE(root, nullptr) << tmpl->file();
            VxUtil::AttachChild(gui->GuiRoot(), root);
            std::vector<engine::GameObject*> all;
            root->CollectSubtree(all, true);
            for (engine::GameObject* obj : all) obj->SetActive(true);
        }
        Step();
        for (engine::GameObject* root : roots) {
            for (const engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>(true)) {
                ASSERT_NE(box, nullptr);
                ++colliders;
                const std::string path = PathBelow(box->gameObject(), *root);
                if (IsSizedByCode(tmpl->file(), path)) continue;
                EXPECT_TRUE(std::abs(box->size.x) > 1.0f && std::abs(box->size.y) > 1.0f)
                    << tmpl->file() << ": " << path << " has a touch area of " << box->size.x << " x "
                    << box->size.y << " (autoResizeCollider on its widget, or a size on the collider)";
            }
            engine::Object::DestroyImmediate(root);
        }
    }
    EXPECT_GT(templates, 200) << "the window templates were not all found";
    EXPECT_GT(colliders, 600) << "the templates' colliders were not all counted";
}

TEST_F(TemplateCollidersTest, TheCodeSizedListNamesRealObjects) {
    for (const SizedByCode& s : kSizedByCode) {
        auto tmpl = engine::Resources::Load<engine::Template>(s.file);
        ASSERT_NE(tmpl, nullptr) << s.file;
        engine::GameObject* root = engine::Instantiate(tmpl);
        ASSERT_NE(root, nullptr) << s.file;
        bool found = false;
        for (const engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>(true))
            found = found || PathBelow(box->gameObject(), *root) == s.path;
        EXPECT_TRUE(found) << s.file << ": no collider at " << s.path;
        engine::Object::DestroyImmediate(root);
    }
}

class PopupOverWindowTest : public vx_test::MasterWindowTest {};

// The item window opened over the main window: the tab buttons at the bottom of the screen lie under
// its dim, which takes their touches until the player closes the popup.
TEST_F(PopupOverWindowTest, TheItemWindowsDimTakesTheTouchesOfTheWindowBelow) {
    engine::GameObject* tab = master->GetMenuButton(VxMenuCategory::MENU_SKILL);
    ASSERT_NE(tab, nullptr);
    Step();
    const engine::test::UiResult before = engine::test::CheckTouchable(PathOf(*tab));
    ASSERT_TRUE(before.ok()) << before;
    engine::Vector2 point;
    ASSERT_TRUE(engine::ui::EventSystem::ScreenPointOf(*tab, point));

    VxItemWindow* popup = VxItemWindow::Open();
    ASSERT_NE(popup, nullptr);
    Step(2);
    engine::GameObject* dim = VxUtil::FindChild(&popup->gameObject(), "spr_dim", false);
    ASSERT_NE(dim, nullptr);
    ASSERT_TRUE(dim->activeInHierarchy());
    engine::GameObject* hit = engine::ui::EventSystem::Raycast(point);
    EXPECT_EQ(hit, dim) << "the tab button's centre hits " << (hit ? PathOf(*hit) : std::string("nothing"));
    const engine::test::UiResult under = engine::test::CheckTouchable(PathOf(*tab));
    EXPECT_FALSE(under.ok()) << PathOf(*tab) << " takes a touch under the item window";
    // The screen's corners lie under the dim as well.
    for (const engine::Vector2 p : {engine::Vector2(2, 2), engine::Vector2(1078, 1918)}) {
        engine::GameObject* corner = engine::ui::EventSystem::Raycast(p);
        EXPECT_TRUE(corner && (corner == dim || IsAncestor(popup->gameObject(), *corner)))
            << "(" << p.x << ", " << p.y << ") hits " << (corner ? PathOf(*corner) : std::string("nothing"));
    }

    engine::GameObject* close = VxUtil::FindChild(&popup->gameObject(), "btn_close", true);
    ASSERT_NE(close, nullptr);
    // Closing may destroy the window: only a weak reference outlives it.
    const engine::Ref<engine::GameObject> shown(&popup->gameObject());
    ASSERT_TRUE(Click(PathOf(*close)));
    Step(2);
    EXPECT_TRUE(!shown || !shown->activeInHierarchy()) << "the close button did not close the item window";
    const engine::test::UiResult after = engine::test::CheckTouchable(PathOf(*tab));
    EXPECT_TRUE(after.ok()) << after;
}

// The skill popup shown inside the main window over its skill tab: every control of the tab whose
// centre lies under the popup's frame took touches before, and the frame takes them while it is shown,
// until its close button hides it.
TEST_F(PopupOverWindowTest, TheSkillPopupsFrameTakesTheTouchesOfTheTabBelow) {
    engine::GameObject* tab = master->GetMenuButton(VxMenuCategory::MENU_SKILL);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Click(PathOf(*tab)));
    Step(2);
    engine::GameObject* popup = Find("pos_skill_popup");
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->activeInHierarchy());
    // The controls shown now, with the screen point a touch on each lands on.
    std::vector<std::pair<engine::GameObject*, engine::Vector2>> controls;
    std::vector<engine::GameObject*> all;
    master->gameObject().CollectSubtree(all, false);
    for (engine::GameObject* obj : all) {
        const auto* box = obj->GetComponent<engine::BoxCollider>();
        engine::Vector2 p;
        if (!box || !box->enabled() || !engine::ui::EventSystem::ScreenPointOf(*obj, p)) continue;
        if (engine::ui::EventSystem::Raycast(p) == obj) controls.emplace_back(obj, p);
    }

    auto book = std::make_shared<VxItemData>();
    book->Code = 4242;
    book->Name = "skill book";
    master->SetVisibleSkillPopup(book.get());
    Step();
    ASSERT_TRUE(popup->activeInHierarchy());
    const auto* frame = popup->GetComponent<engine::BoxCollider>();
    ASSERT_NE(frame, nullptr);
    // The frame as drawn, 600 x 760 UI units, at 1.5 pixels a unit on the 1080 x 1920 screen.
    const auto* drawn = popup->GetComponent<engine::ui::Widget>();
    ASSERT_NE(drawn, nullptr);
    const engine::Vector2 half(drawn->width * 0.5f, drawn->height * 0.5f);
    engine::Vector2 low, high;
    ASSERT_TRUE(engine::ui::EventSystem::ScreenPointOf(*popup, low));
    high = low;
    low.x -= half.x * 1.5f, low.y -= half.y * 1.5f, high.x += half.x * 1.5f, high.y += half.y * 1.5f;
    EXPECT_NEAR(high.x - low.x, 900.0f, 0.5f);
    EXPECT_NEAR(high.y - low.y, 1140.0f, 0.5f);
    std::size_t covered = 0;
    for (const auto& [control, p] : controls) {
        if (IsAncestor(*popup, *control) || p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y)
            continue;
        engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
        EXPECT_TRUE(hit && (hit == popup || IsAncestor(*popup, *hit)))
            << PathOf(*control) << " takes a touch under the skill popup: (" << p.x << ", " << p.y
            << ") hits " << (hit ? PathOf(*hit) : std::string("nothing"));
        ++covered;
    }
    EXPECT_GE(covered, 1u) << "no control of the skill tab lies under the popup";

    engine::GameObject* close = VxUtil::FindChild(popup, "btn_close_popup", true);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Click(PathOf(*close)));
    Step();
    EXPECT_FALSE(popup->activeInHierarchy()) << "the close button did not close the skill popup";
    for (const auto& [control, p] : controls)
        EXPECT_EQ(engine::ui::EventSystem::Raycast(p), control) << PathOf(*control);
}

}  // namespace
