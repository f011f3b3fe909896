// The window factories: every kind's template, placement and reuse rule, the cached properties, the
// registration of every window class, the failure of a missing template, and the children each
// window's code needs from its template.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gui_fixture.h"
#include "ui/framework/window_classes.h"

namespace vx_test {
namespace {

struct KindRow {
    const char* factory;
    const char* cls;
    const char* tmpl;
    std::string placement;
    std::string reuse;
    std::function<VxWindow*(VxGui&)> property;
};

#define VX_TEST_KIND_ROW_(factory, cls, property, tmpl, placement, reuse) \
    KindRow{#factory, #cls, tmpl, #placement, #reuse, [](VxGui& g) -> VxWindow* { return g.property(); }},
const std::vector<KindRow> kKinds = {VX_GUI_WINDOW_KINDS(VX_TEST_KIND_ROW_)};
#undef VX_TEST_KIND_ROW_

#define VX_TEST_CACHED_CLASS_(cls, property) #cls,
const std::vector<std::string> kCachedClasses = {VX_GUI_CACHED_WINDOWS(VX_TEST_CACHED_CLASS_)};
#undef VX_TEST_CACHED_CLASS_

// Opens every kind through its factory, one engine for all, and the message box in each of its forms.
void OpenEveryKind(VxGui& gui) {
    for (const KindRow& k : kKinds) {
        SCOPED_TRACE(k.factory);
        auto factory = engine::FindOp<engine::Ref<engine::GameObject>()>(gui, k.factory);
        ASSERT_TRUE(factory);
        EXPECT_TRUE(factory());
    }
    EXPECT_TRUE(gui.ShowMessageBox(VxMessageBoxType::OK, "caption", "message"));
    EXPECT_TRUE(gui.ShowMessageBox(VxMessageBoxType::OK_CANCEL, "caption", "message"));
    EXPECT_TRUE(gui.ShowMessageBox(VxMessageBoxType::OK_CANCEL, "caption", "message", "preface", "icon", 10,
                                   {}, {}, false));
}

// The logged errors about template children.
std::vector<std::string> TemplateChildErrors(const std::vector<std::string>& logged) {
    std::vector<std::string> out;
    for (const std::string& e : logged)
        if (e.rfind("template \"", 0) == 0 && e.find("child \"") != std::string::npos) out.push_back(e);
    return out;
}

bool Contains(const std::vector<VxWindow*>& list, const VxWindow* w) {
    for (const VxWindow* x : list)
        if (x == w) return true;
    return false;
}

using FactoryTest = GuiFixture;

TEST_F(FactoryTest, TheKindTableHasEveryFactory) {
    EXPECT_EQ(kKinds.size(), 114u);
    std::set<std::string> names;
    int pushed = 0, bases = 0, neither = 0, reused = 0;
    for (const KindRow& k : kKinds) {
        names.insert(k.factory);
        pushed += k.placement == "PUSH";
        bases += k.placement == "BASE";
        neither += k.placement == "NONE";
        reused += k.reuse == "REUSE";
    }
    EXPECT_EQ(names.size(), 114u);
    EXPECT_EQ(pushed, 88);  // 87 reused and the loading window
    EXPECT_EQ(bases, 25);   // 20 reused and five always new
    EXPECT_EQ(neither, 1);  // the order popup
    EXPECT_EQ(reused, 108);
}

// Each factory by name, in a fresh engine: the window comes from its template, with its class,
// under the UI root, in the list its placement names, stored in its property.
TEST_F(FactoryTest, EveryFactoryOpensItsKind) {
    for (const KindRow& k : kKinds) {
        SCOPED_TRACE(k.factory);
        RestartEngine();
        gui = VxGui::Instance();
        ASSERT_TRUE(gui->Init());
        auto factory = engine::FindOp<engine::Ref<engine::GameObject>()>(*gui, k.factory);
        ASSERT_TRUE(factory);
        engine::Ref<engine::GameObject> obj = factory();
        ASSERT_TRUE(obj);
        EXPECT_EQ(obj->name(), k.tmpl);
        EXPECT_EQ(obj->transform().parent(), &gui->GuiRoot()->transform());
        VxWindow* window = obj->GetComponent<VxWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TypeName(), k.cls);
        EXPECT_EQ(k.property(*gui), window);
        EXPECT_EQ(Contains(gui->PushWindows(), window), k.placement == "PUSH");
        EXPECT_EQ(Contains(gui->BaseWindows(), window), k.placement == "BASE");
        EXPECT_EQ(obj->GetComponents<VxWindow>().size(), 1u) << "one window component";

        engine::Ref<engine::GameObject> again = factory();
        if (k.reuse == "REUSE")
            EXPECT_EQ(again, obj);
        else
            EXPECT_NE(again, obj);
    }
}

// The registration comes from the kind table: every window class is known by its own name.
TEST_F(FactoryTest, EveryWindowClassIsRegisteredUnderItsName) {
    std::vector<std::string> classes = kCachedClasses;
    for (const KindRow& k : kKinds) classes.push_back(k.cls);
    ASSERT_EQ(classes.size(), 116u);
    for (const std::string& cls : classes) {
        const engine::TypeInfo* type = engine::Registry::Lookup(cls);
        ASSERT_NE(type, nullptr) << cls;
        EXPECT_EQ(type->name, cls);
    }
}

// Every child a window's code asks its template for is there, in every kind and the message box.
TEST_F(FactoryTest, EveryWindowKindFindsEveryTemplateChildItNeeds) {
    OpenEveryKind(*gui);
    EXPECT_EQ(TemplateChildErrors(LoggedErrors()), std::vector<std::string>{});
}

// A shop window that counts its refreshes.
class CountingShop : public VxShopWindow {
public:
    int updates = 0;
    // The bare tree has none of the shop's children.
    bool Init() override { return true; }
    void UpdateWindow() override { ++updates; }
};

TEST_F(FactoryTest, AReusedWindowIsReturnedAsItIs) {
    engine::GameObject* tree = MakeTree("root_shop");
    CountingShop* shop = gui->AddWindow<CountingShop>(tree);
    gui->SetShopWindow(shop);  // a write opens and closes nothing
    EXPECT_EQ(shop->updates, 1);
    CountingWindow* above = Push("A");
    EXPECT_EQ(gui->CreateShopWindow().get(), tree);
    EXPECT_EQ(gui->CreateShopWindow().get(), tree);
    EXPECT_EQ(shop->updates, 1) << "not refreshed";
    EXPECT_EQ(TreeLayer(shop), Layer("HIDDEN_UI")) << "not unblocked";
    EXPECT_EQ(gui->GetCurrentWindow(), above) << "not moved to the top";
    EXPECT_EQ(gui->BaseWindows().size(), 1u);
}

TEST_F(FactoryTest, AClosedWindowIsBuiltAgain) {
    engine::Ref<engine::GameObject> first = gui->CreateSettingWindow();
    gui->SettingWindow()->Close();
    engine::Ref<engine::GameObject> second = gui->CreateSettingWindow();  // same frame: first is going
    EXPECT_NE(second, first);
    EXPECT_EQ(gui->GetCurrentWindow(), gui->SettingWindow());
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(gui->CreateSettingWindow(), second);
}

TEST_F(FactoryTest, LobbyTwiceGivesTwoBaseWindows) {
    engine::Ref<engine::GameObject> a = gui->CreateLobbyWindow();
    engine::Ref<engine::GameObject> b = gui->CreateLobbyWindow();
    ASSERT_NE(a, b);
    EXPECT_EQ(gui->BaseWindows().size(), 2u);
    EXPECT_EQ(&gui->LobbyWindow()->gameObject(), b.get());
}

TEST_F(FactoryTest, KindsSharingATemplateKeepTheirOwnWindows) {
    engine::Ref<engine::GameObject> help = gui->CreateHelpWindow();
    engine::Ref<engine::GameObject> tower = gui->CreateHelpTowerWindow();
    ASSERT_NE(help, tower);
    EXPECT_EQ(help->name(), "root_help");
    EXPECT_EQ(tower->name(), "root_help");
    EXPECT_EQ(&gui->HelpWindow()->gameObject(), help.get());
    EXPECT_EQ(&gui->HelpTowerWindow()->gameObject(), tower.get());
    EXPECT_EQ(gui->PushWindows().size(), 2u);
    EXPECT_EQ(gui->CreateHelpWindow(), help);
}

TEST_F(FactoryTest, TheOrderPopupJoinsNoListAndBlocksNothing) {
    CountingWindow* open = Push("A");
    engine::Ref<engine::GameObject> popup = gui->CreateOrderPopupWindow();
    ASSERT_TRUE(popup);
    EXPECT_EQ(TreeLayer(open), Layer("UI"));
    EXPECT_EQ(TreeLayer(*popup), Layer("UI")) << "the template's layer";
    EXPECT_EQ(gui->PushWindows(), std::vector<VxWindow*>{open});
    EXPECT_TRUE(gui->BaseWindows().empty());
    EXPECT_EQ(gui->CreateOrderPopupWindow(), popup);
}

TEST_F(FactoryTest, TheTitleWindowDrawsBeneathTheOthers) {
    engine::Ref<engine::GameObject> title = gui->CreateTitleWindow();
    EXPECT_EQ(title->GetComponentInChildren<engine::ui::Panel>(true)->depth, -4);
    EXPECT_EQ(gui->BaseWindows().size(), 1u);
}

TEST_F(FactoryTest, LoadingWindowsStackUp) {
    engine::Ref<engine::GameObject> a = gui->CreateLoadingWindow();
    engine::Ref<engine::GameObject> b = gui->CreateLoadingWindow();
    EXPECT_EQ(gui->PushWindows().size(), 2u);
    gui->PopWindow(typeid(VxLoadingWindow));
    EXPECT_TRUE(a->IsPendingDestroy());
    EXPECT_FALSE(b->IsPendingDestroy());
}

TEST_F(FactoryTest, CallApiReachesOnlyTheTableOfOperations) {
    gui->CallAPI("CreateShopWindow");
    ASSERT_NE(gui->ShopWindow(), nullptr);
    gui->CallAPI("CreateMailWindow");
    EXPECT_EQ(gui->GetCurrentWindow(), gui->MailWindow());
    gui->CallAPI("PopWindow");
    EXPECT_TRUE(gui->IsNothingPushWindow());
    for (const char* name :
         {"", "Init", "Tick", "CreateHUD", "ShowMessageBox", "createshopwindow", "Destroy"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(gui->CallAPI(name), std::invalid_argument);
    }
}

class MissingTemplateTest : public PartialContentFixture {
protected:
    std::set<std::string> Missing() const override { return {"gui/root_lobby.tmpl", "gui/root_shop.tmpl"}; }
};

TEST_F(MissingTemplateTest, AFactoryFailsClearlyAndKeepsItsProperty) {
    CountingWindow* base = AddBase("M");
    engine::GameObject* tree = MakeTree("old_lobby");
    VxLobbyWindow* earlier = gui->AddWindow<VxLobbyWindow>(tree);
    gui->SetLobbyWindow(earlier);
    ExpectError("no template at \"gui/root_lobby\"");
    ExpectError("CreateLobbyWindow: the template");
    EXPECT_FALSE(gui->CreateLobbyWindow());
    EXPECT_EQ(gui->LobbyWindow(), earlier);
    ExpectError("no template at \"gui/root_shop\"");
    ExpectError("CreateShopWindow: the template");
    EXPECT_FALSE(gui->CreateShopWindow());
    EXPECT_EQ(gui->ShopWindow(), nullptr);
    EXPECT_EQ(gui->BaseWindows().size(), 2u);
    EXPECT_EQ(TreeLayer(base), Layer("UI"));
}

// A window that needs two children and can go without a third.
class NeedyWindow : public VxWindow {
    ENGINE_COMPONENT(NeedyWindow, VxWindow)

public:
    bool Init() override {
        VxWindow::Init();
        group = FindChild("grp_needed");
        label = FindChildComponent<engine::ui::Label>(group, "lab_needed");
        optional = TryFindChild("spr_optional");
        optionalLabel = TryFindChildComponent<engine::ui::Label>("spr_optional");
        return true;
    }
    engine::GameObject* group = nullptr;
    engine::ui::Label* label = nullptr;
    engine::GameObject* optional = nullptr;
    engine::ui::Label* optionalLabel = nullptr;
};

using TemplateChildTest = GuiFixture;

TEST_F(TemplateChildTest, AMissingChildIsAnErrorNamingTheTemplateAndTheChild) {
    // Everything there: no error.
    engine::GameObject* full = MakeTree("root_full");
    engine::GameObject* group = engine::GameObject::Create("grp_needed").get();
    group->transform().SetParent(&full->transform());
    engine::GameObject* lab = engine::GameObject::Create("lab_needed").get();
    lab->transform().SetParent(&group->transform());
    engine::ui::Label* label = lab->AddComponent<engine::ui::Label>();
    NeedyWindow* ok = gui->AddWindow<NeedyWindow>(full);  // runs Init
    EXPECT_EQ(ok->group, group);
    EXPECT_EQ(ok->label, label);
    EXPECT_EQ(ok->optional, nullptr);
    EXPECT_EQ(ok->optionalLabel, nullptr);
    EXPECT_TRUE(LoggedErrors().empty());

    // The child lacks its component.
    engine::Object::DestroyImmediate(label);
    ExpectError("template \"root_full\": the child \"lab_needed\" has no Label");
    ok->Init();
    EXPECT_EQ(ok->label, nullptr);

    // No group: one error for the group, none for what it would hold; the optional child is quiet.
    ExpectError("template \"root_bare\" has no child \"grp_needed\"");
    NeedyWindow* bare = gui->AddWindow<NeedyWindow>(MakeTree("root_bare"));
    EXPECT_EQ(bare->group, nullptr);
    EXPECT_EQ(bare->label, nullptr);
    EXPECT_EQ(TemplateChildErrors(LoggedErrors()),
              (std::vector<std::string>{"template \"root_full\": the child \"lab_needed\" has no Label",
                                        "template \"root_bare\" has no child \"grp_needed\""}));
}

// The sweep over every kind fails on a template that lost a child its window needs.
class MissingChildTest : public PartialContentFixture {
protected:
    std::set<std::string> Missing() const override { return {}; }
    std::map<std::string, std::string> Replaced() const override {
        return {{"gui/root_server_check.tmpl",
                 "<template>\n  <object name=\"root_server_check\" layer=\"UI\">\n"
                 "    <component class=\"Panel\" depth=\"10\"/>\n"
                 "    <object name=\"lab_caption\" layer=\"UI\"><component class=\"Label\"/></object>\n"
                 "  </object>\n</template>\n"}};
    }
};

TEST_F(MissingChildTest, AWindowKindWhoseTemplateLacksAChildFailsTheSweep) {
    ExpectError("template \"root_server_check\" has no child \"lab_msg\"");
    OpenEveryKind(*gui);
    EXPECT_EQ(TemplateChildErrors(LoggedErrors()),
              std::vector<std::string>{"template \"root_server_check\" has no child \"lab_msg\""});
}

}  // namespace
}  // namespace vx_test
