// Root scaling, rect alpha and anchors, panels and clipping, widgets, sprites, textures, labels,
// stretch and the draw order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/present/material.h"
#include "engine/present/texture.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// Builds a test's widgets below one shared root, which is null until the first MakeUnderRoot call.
// Inputs are mostly written straight to fields; results are read at once where a getter works them
// out, or after Step() where an update writes them.
class UiWidgets : public UiFixture {
protected:
    // A root at the origin with a child holding T.
    template <class T>
    T* MakeUnderRoot(const char* name, Transform* parent = nullptr) {
        if (!root) {
            root = GameObject::Create("ui_root").get();
            rootComp = root->AddComponent<Root>();
            rootComp->fitWidth = true;
        }
        GameObject* obj = GameObject::Create(name).get();
        // Parented before T is added, so T already has its root and panel above it when it is
        // created.
        obj->transform().SetParent(parent ? parent : &root->transform(), Attach::Reset);
        return obj->AddComponent<T>();
    }

    GameObject* root = nullptr;
    Root* rootComp = nullptr;
};

TEST_F(UiWidgets, RootActiveHeightFollowsTheScreenAndFitModes) {
    struct Case {
        const char* name;
        int w, h;
        RootScaling scaling;
        bool fitWidth;
        int expected;
    };
    // The reference is 720 x 1280. Fitting the width raises the height on narrower screens: 1000 x
    // 1900 gives 720 * 1900 / 1000 = 1368. The wider screen keeps 1280. Flexible takes the pixel
    // height, held between 320 and 1536.
    const std::vector<Case> cases = {
        {"reference aspect", 1080, 1920, RootScaling::Constrained, true, 1280},
        {"wider than the reference", 1536, 2048, RootScaling::ConstrainedOnMobiles, true, 1280},
        {"narrower, fitting the width", 720, 1600, RootScaling::Constrained, true, 1600},
        {"narrower, height only", 720, 1600, RootScaling::Constrained, false, 1280},
        {"rounded to whole units", 1000, 1900, RootScaling::Constrained, true, 1368},
        {"flexible uses the screen", 600, 1000, RootScaling::Flexible, true, 1000},
        {"flexible within the minimum", 100, 200, RootScaling::Flexible, true, 320},
        {"flexible within the maximum", 1200, 2400, RootScaling::Flexible, true, 1536},
    };
    Root* r = GameObject::Create("ui_root")->AddComponent<Root>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.w, c.h);
        r->scalingStyle = c.scaling;
        r->fitWidth = c.fitWidth;
        EXPECT_EQ(r->activeHeight(), c.expected);
        EXPECT_FLOAT_EQ(r->pixelSizeAdjustment(), static_cast<float>(c.expected) / static_cast<float>(c.h));
        // activeHeight is worked out when read, but the scale on the transform is written during a
        // frame. A scale of 2 / height makes the full height span two world units.
        Step();
        EXPECT_FLOAT_EQ(r->transform().localScale().y, 2.0f / static_cast<float>(c.expected));
    }
}

TEST_F(UiWidgets, FinalAlphaMultipliesAncestorsAndPanel) {
    Panel* panel = MakeUnderRoot<Panel>("panel");
    Sprite* parent = MakeUnderRoot<Sprite>("parent", &panel->transform());
    Sprite* child = MakeUnderRoot<Sprite>("child", &parent->transform());
    panel->SetAlpha(0.5f);
    parent->SetAlpha(0.5f);
    child->color.a = 0.8f;
    // 0.5 from the panel, 0.5 from the parent and the child's own 0.8 multiply to 0.2.
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
    EXPECT_TRUE(child->isVisible());

    // A panel on the widget's own object counts too.
    Panel* own = child->gameObject().AddComponent<Panel>();
    own->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.1f);
    // Not zero, but so faint that the widget counts as hidden; a plain comparison with 0 would
    // still show it.
    own->SetAlpha(0.001f);
    EXPECT_FALSE(child->isVisible());
    own->SetAlpha(1);

    // Alpha is clamped; a disabled widget hides only itself.
    child->color.a = 7;
    EXPECT_FLOAT_EQ(child->alpha(), 1);
    panel->SetAlpha(-1);
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    // Back to 1, or the panel would hide the child and the checks below would show nothing about
    // the parent.
    panel->SetAlpha(1);
    parent->SetEnabled(false);
    EXPECT_FALSE(parent->isVisible());
    EXPECT_TRUE(child->isVisible());
    // Deactivating the object, unlike disabling its component, takes the children with it.
    parent->gameObject().SetActive(false);
    EXPECT_FALSE(child->isVisible());
}

TEST_F(UiWidgets, PanelClipDecidesVisibility) {
    Panel* panel = MakeUnderRoot<Panel>("panel");
    panel->clipping = Clipping::Clip;
    // Centre x and y, then width and height: the region spans x -100 to 100 and y -50 to 50. The
    // 50 x 20 widget is centred on its position, so at y = 55 it covers 45 to 65 and still
    // overlaps, while at x = -130 its right edge is at -105, just outside.
    panel->baseClipRegion = Vector4(0, 0, 200, 100);
    Widget* w = MakeUnderRoot<Widget>("row", &panel->transform());
    w->width = 50;
    w->height = 20;
    struct Case {
        Vector3 position;
        Vector2 clipOffset;
        bool visible;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0}, true},     {{0, 70, 0}, {0, 0}, false},  // bottom edge at 60, clip top at 50
        {{0, 55, 0}, {0, 0}, true},                                  // overlaps the top edge
        {{0, 70, 0}, {0, 30}, true},                                 // the clip moved up
        {{-130, 0, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.ToString());
        w->transform().SetLocalPosition(c.position);
        panel->clipOffset = c.clipOffset;
        EXPECT_EQ(w->isVisible(), c.visible);
    }
    panel->clipping = Clipping::None;
    EXPECT_TRUE(w->isVisible());
}

TEST_F(UiWidgets, SideAndEdgeAnchorsFollowTheScreenArea) {
    // 1080 x 1920 -> 720 x 1280 units, centred on the root.
    Widget* top = MakeUnderRoot<Widget>("top");
    // The area reaches up to y = 640, so the offset of -20 gives 620. The same offset stays in
    // force for BottomLeft, turning (-360, -640) into (-360, -660).
    top->side = AnchorSide::Top;
    top->pixelOffset = Vector2(0, -20);
    top->UpdateAnchors();
    EXPECT_EQ(top->transform().localPosition(), Vector3(0, 620, 0));
    top->side = AnchorSide::BottomLeft;
    top->UpdateAnchors();
    EXPECT_EQ(top->transform().localPosition(), Vector3(-360, -660, 0));

    Widget* bar = MakeUnderRoot<Widget>("bar");
    // Left and right come to -350 and 350, so the width becomes 700. With no bottom anchor the
    // height is kept, and as the pivot is at the top, the position is the anchored edge itself:
    // 640 - 100 = 540.
    bar->pivot = Pivot::Top;
    bar->leftAnchor = {Ref<Transform>(&root->transform()), 0, 10};
    bar->rightAnchor = {Ref<Transform>(&root->transform()), 1, -10};
    bar->topAnchor = {Ref<Transform>(&root->transform()), 1, -100};
    bar->height = 50;
    bar->UpdateAnchors();
    EXPECT_EQ(bar->width, 700);
    EXPECT_EQ(bar->height, 50);
    EXPECT_EQ(bar->transform().localPosition(), Vector3(0, 540, 0));

    // Anchored to another widget's rectangle, both vertical edges.
    Widget* fill = MakeUnderRoot<Widget>("fill");
    // Needs bar laid out first. Its rectangle runs from 540 - 50 = 490 up to 540, so fill spans
    // 495 to 535: 40 high and centred at 515.
    fill->bottomAnchor = {Ref<Transform>(&bar->transform()), 0, 5};
    fill->topAnchor = {Ref<Transform>(&bar->transform()), 1, -5};
    fill->UpdateAnchors();
    EXPECT_EQ(fill->height, 40);
    EXPECT_FLOAT_EQ(fill->transform().localPosition().y, 515);

    // Enabling updates anchors.
    top->gameObject().SetActive(false);
    // Changed while the object is inactive, then applied by SetActive(true) without a call to
    // UpdateAnchors: 360 - 5 = 355.
    top->side = AnchorSide::Right;
    top->pixelOffset = Vector2(-5, 0);
    top->gameObject().SetActive(true);
    EXPECT_EQ(top->transform().localPosition(), Vector3(355, 0, 0));
}

TEST_F(UiWidgets, CornersPivotAndCollider) {
    Widget* w = MakeUnderRoot<Widget>("w");
    w->width = 100;
    w->height = 40;
    w->pivot = Pivot::BottomLeft;
    w->transform().SetLocalPosition({10, 20, 0});
    // Local corners are measured from the pivot and leave out the position; corner 0 is the bottom
    // left and corner 2 the top right. The world corner adds the position, hence 10 + 100 = 110
    // before scaling.
    const auto corners = w->localCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(100, 40, 0));
    // World corners go through the root's scale (2 / 1280).
    EXPECT_NEAR(w->worldCorners()[2].x, 110.0f * 2 / 1280, 1e-6);

    BoxCollider* box = w->gameObject().AddComponent<BoxCollider>();
    w->autoResizeCollider = true;
    // The collider is resized during the frame. Its centre is the middle of the rectangle as seen
    // from the pivot, here (50, 20).
    Step();
    EXPECT_EQ(box->size, Vector3(100, 40, 1));
    EXPECT_EQ(box->center, Vector3(50, 20, 0));
}

TEST_F(UiWidgets, SpritesUseAtlasNamesAsTheyAre) {
    auto atlas = std::make_shared<AtlasAsset>();
    atlas->sprites = {{"btn", 0, 0, 64, 32}, {"empty", 0, 0, 8, 8}, {"100012", 0, 0, 12, 14}};
    Sprite* s = MakeUnderRoot<Sprite>("s");
    s->atlas = atlas;
    struct Case {
        std::string name;
        bool valid;
        int w, h;
    };
    // Names must match exactly, case included. The invalid rows keep the size left by the row
    // before, so they have to come after 100012 to expect 12 x 14.
    for (const Case& c : std::vector<Case>{{"btn", true, 64, 32},
                                           {"empty", true, 8, 8},
                                           {"100012", true, 12, 14},
                                           {"Btn", false, 12, 14},
                                           {"", false, 12, 14}}) {
        SCOPED_TRACE(c.name);
        s->spriteName = c.name;
        EXPECT_EQ(s->isValid(), c.valid);
        s->MakePixelPerfect();  // keeps the size when invalid
        EXPECT_EQ(s->width, c.w);
        EXPECT_EQ(s->height, c.h);
    }
    s->atlas = nullptr;
    s->spriteName = "btn";
    EXPECT_FALSE(s->isValid());
    s->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(s->fillAmount(), 1);
    s->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(s->fillAmount(), 0);
}

TEST_F(UiWidgets, TextureDrawCallFollowsMaterialAndPanel) {
    Panel* panel = MakeUnderRoot<Panel>("panel");
    panel->useSortingOrder = true;
    panel->sortingOrder = 1001;
    Texture* t = MakeUnderRoot<Texture>("tex", &panel->transform());
    // Without a material the draw call uses queue 3000 and carries no material copy. Its sorting
    // order comes from the panel, because useSortingOrder is on.
    EXPECT_EQ(t->drawCall()->renderQueue, 3000);
    EXPECT_EQ(t->drawCall()->dynamicMaterial, nullptr);
    EXPECT_EQ(t->drawCall()->sortingOrder, 1001);

    auto material = std::make_shared<Material>(std::make_shared<Shader>("UI/Custom", 3100));
    material->SetFloat("_Amount", 2);
    t->material = material;
    DrawCall* dc = t->drawCall();
    EXPECT_EQ(dc->renderQueue, 3100);
    ASSERT_NE(dc->dynamicMaterial, nullptr);
    // The draw call gets a copy, so a change made for this widget does not reach others that share
    // the material.
    EXPECT_NE(dc->dynamicMaterial, material);
    EXPECT_FLOAT_EQ(dc->dynamicMaterial->GetFloat("_Amount"), 2);
    // The copy stays the same while the material does; its changes stay on it.
    dc->dynamicMaterial->SetFloat("_Amount", 5);
    // Asking again must hand back the same copy; a fresh one made from the material would read 2.
    EXPECT_FLOAT_EQ(t->drawCall()->dynamicMaterial->GetFloat("_Amount"), 5);
    EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 2);
    panel->useSortingOrder = false;
    EXPECT_EQ(t->drawCall()->sortingOrder, 0);

    // Render textures are textures too.
    auto rt = std::make_shared<RenderTexture>(256, 128, 24);
    t->mainTexture = rt;
    t->MakePixelPerfect();
    EXPECT_EQ(t->width, 256);
    EXPECT_EQ(t->height, 128);
}

TEST_F(UiWidgets, LabelOverflowModesAndPrintedSize) {
    struct Case {
        const char* name;
        Overflow overflow;
        int maxLines;
        std::string text;
        std::string processed;
        Vector2 printed;
        int width, height;  // afterwards
    };
    // fontSize 20: narrow glyphs 10 wide, lines 20 high; the label starts 60 x 30.
    const std::vector<Case> cases = {
        {"resize freely takes the printed size",
         Overflow::ResizeFreely,
         0,
         "[ff0000]abc def[-] gh",
         "abc def gh",
         {100, 20},
         100,
         20},
        {"resize height wraps at the width",
         Overflow::ResizeHeight,
         0,
         "abc def gh",
         "abc\ndef gh",
         {60, 40},
         60,
         40},
        {"clamp cuts at the height", Overflow::ClampContent, 0, "abc def gh", "abc", {30, 20}, 60, 30},
        {"line limit drops lines", Overflow::ResizeHeight, 1, "abc def gh", "abc", {30, 20}, 60, 20},
        // At 16 and above two lines are too tall; at 15 eight glyphs fit a line and two lines fit.
        {"shrink lowers the font size",
         Overflow::ShrinkContent,
         0,
         "abcdefghijkl",
         "abcdefgh\nijkl",
         {60, 30},
         60,
         30},
    };
    // At size 20 the visible text of the first four rows is ten glyphs, 100 units. At width 60 it
    // breaks after abc, since abc def needs 70, and def gh fits exactly. Two lines are 40 high,
    // over the label's 30, so clamping keeps one line and leaves the label's size alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* l = MakeUnderRoot<Label>("label");
        l->fontSize = 20;
        l->width = 60;
        l->height = 30;
        l->overflow = c.overflow;
        l->maxLineCount = c.maxLines;
        l->text = c.text;
        // Read before width and height, because this runs the layout that writes the new size into
        // the label.
        EXPECT_EQ(l->processedText(), c.processed);
        EXPECT_EQ(l->printedSize(), c.printed);
        EXPECT_EQ(l->width, c.width);
        EXPECT_EQ(l->height, c.height);
    }
}

TEST_F(UiWidgets, LabelRelayoutsWhenItsInputsChange) {
    Label* l = MakeUnderRoot<Label>("label");
    l->fontSize = 10;
    l->overflow = Overflow::ResizeFreely;
    l->text = "ab";
    EXPECT_EQ(l->printedSize(), Vector2(10, 10));
    // The inputs are plain fields, so nothing announces a change; the next read has to find out
    // that the last layout is stale.
    l->text = "abcd";
    EXPECT_EQ(l->printedSize(), Vector2(20, 10));
    l->fontSize = 20;
    EXPECT_EQ(l->printedSize(), Vector2(40, 20));
    // Sizes from data that do not fit an int are held at the limit.
    l->fontSize = 2000000000;
    // The field still shows the old 40 until processedText() runs the layout.
    EXPECT_EQ(l->width, 40);  // laid out when read
    l->processedText();
    // Four glyphs at half of 2000000000 would come to 4000000000 units, more than a 32-bit int
    // holds.
    EXPECT_EQ(l->width, 1000000000);
    l->fontSize = 20;
    l->supportEncoding = false;
    l->text = "[ff0000]";
    EXPECT_EQ(l->processedText(), "[ff0000]");
    l->supportEncoding = true;
    EXPECT_EQ(l->processedText(), "");

    // Markup colours multiply the tint; [c] keeps the tint alone.
    l->text = "[ff0000]a[c]b";
    l->color = Color(0.5f, 1, 1, 1);
    const ParsedText& p = l->parsed();
    ASSERT_EQ(p.runs.size(), 2u);
    // The red (1, 0, 0) times the tint leaves 0.5 in the red channel. b still follows the red tag,
    // but [c] sets that colour aside.
    EXPECT_EQ(l->RunColor(p.runs[0]), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(l->RunColor(p.runs[1]), Color(0.5f, 1, 1, 1));
}

TEST_F(UiWidgets, StretchSizesFromTheScreenArea) {
    Widget* w = MakeUnderRoot<Widget>("w");
    Stretch* s = w->gameObject().AddComponent<Stretch>();
    s->style = StretchStyle::Both;
    s->relativeSize = Vector2(0.5f, 0.25f);
    s->Apply();
    EXPECT_EQ(w->width, 360);
    EXPECT_EQ(w->height, 320);
    s->style = StretchStyle::Horizontal;
    s->relativeSize = Vector2(1, 1);
    s->Apply();
    EXPECT_EQ(w->width, 720);
    EXPECT_EQ(w->height, 320);
}

TEST_F(UiWidgets, StretchLaysOutAgainOnlyWhenItsInputsChanged) {
    Widget* box = MakeUnderRoot<Widget>("box");
    box->width = 400;
    box->height = 200;
    Widget* w = MakeUnderRoot<Widget>("w");
    Stretch* s = w->gameObject().AddComponent<Stretch>();
    s->style = StretchStyle::Both;
    s->container = Ref<GameObject>(&box->gameObject());
    // Padding is taken off on both sides: 400 - 2 * 10 = 380 and 200 - 2 * 5 = 190.
    s->borderPadding = Vector2(10, 5);
    Step();
    EXPECT_EQ(w->width, 380);
    EXPECT_EQ(w->height, 190);
    const std::uint64_t laid = s->layouts();
    Step(5);
    EXPECT_EQ(s->layouts(), laid) << "nothing changed, nothing laid out";

    struct Case {
        const char* what;
        std::function<void()> change;
        int width, height;
    };
    // Changes add up from row to row, so the order matters. Doubling the container's x scale gives
    // 600 * 2 - 20 = 1180. Once parented to the container the widget shares that scale, so its
    // width in local units falls back to 600 - 20 = 580. Moving the widget keeps its size but
    // still counts as a changed input.
    const std::vector<Case> cases = {
        {"the container is resized", [&] { box->width = 600; }, 580, 190},
        {"the container is scaled", [&] { box->transform().SetLocalScale(Vector3(2, 1, 1)); }, 1180, 190},
        {"the stretched widget moves", [&] { w->transform().SetLocalPosition(Vector3(10, 10, 0)); }, 1180,
         190},
        {"the stretched widget is re-parented under a scaled object",
         [&] { w->transform().SetParent(&box->transform(), Attach::Reset); }, 580, 190},
        {"its size is written by someone else", [&] { w->height = 7; }, 580, 190},
        {"its padding changes", [&] { s->borderPadding = Vector2(0, 0); }, 600, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = s->layouts();
        c.change();
        Step();
        EXPECT_EQ(w->width, c.width);
        EXPECT_EQ(w->height, c.height);
        // At least one layout, so a change may take more than one pass to settle; after that the
        // count must stand still over three idle frames.
        EXPECT_GE(s->layouts(), before + 1);
        const std::uint64_t after = s->layouts();
        Step(3);
        EXPECT_EQ(s->layouts(), after);
    }
}

TEST_F(UiWidgets, DrawOrderKeyRanksSortingThenPanelThenDepthThenCreation) {
    Panel* low = MakeUnderRoot<Panel>("low");
    Panel* high = MakeUnderRoot<Panel>("high");
    low->depth = 5;
    high->depth = 1;
    Widget* a = MakeUnderRoot<Widget>("a", &low->transform());
    Widget* b = MakeUnderRoot<Widget>("b", &high->transform());
    a->depth = 0;
    b->depth = 100;
    // The smaller key ranks below. Panel depth 1 against 5 puts b under a, although b's own depth
    // is 100.
    EXPECT_TRUE(b->orderKey() < a->orderKey());  // panel depth first
    high->useSortingOrder = true;
    high->sortingOrder = 1;
    EXPECT_TRUE(a->orderKey() < b->orderKey());  // explicit sorting above all
    Widget* c = MakeUnderRoot<Widget>("c", &low->transform());
    c->depth = 0;
    EXPECT_TRUE(a->orderKey() < c->orderKey());  // same depth: the newer on top
}

}  // namespace
}  // namespace engine::ui
