// The main window's tab panels on the portrait screen, each shown as the player shows it (its tab
// button pressed, then a page toggle or a list cell where the panel's buttons follow a choice): every
// button of the shown panel takes a touch at its centre and at each corner, neither it nor any list of
// the panel overlaps another control (the panel's own buttons, the tab bar below, the skill strip
// above), and what it draws meets nothing the controls outside the panel draw. Then the character
// tab's lists with more rows than they show, the two skill strips' cells, the side buttons and the chat
// line clear of them in every state, and the holy options popup over everything under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/setting_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/passive_tables.h"
#include "engine/present/camera.h"
#include "engine/present/physics.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/scroll.h"
#include "engine/ui/widget.h"
#include "master_window_fixture.h"
#include "model/game_info.h"

namespace {

struct ScreenRect {
    float left = 0, bottom = 0, right = 0, top = 0;
    // Shared area, not a shared edge.
    bool Overlaps(const ScreenRect& o) const {
        constexpr float kEdge = 0.5f;
        return left < o.right - kEdge && o.left < right - kEdge && bottom < o.top - kEdge &&
               o.bottom < top - kEdge;
    }
};

std::ostream& operator<<(std::ostream& os, const ScreenRect& r) {
    return os << "(" << r.left << ", " << r.bottom << ")-(" << r.right << ", " << r.top << ")";
}

bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

bool Related(const engine::GameObject& a, const engine::GameObject& b) {
    return &a == &b || IsAncestor(a, b) || IsAncestor(b, a);
}

// The clipping panel on obj or above it, below `top`; nullptr when none.
const engine::ui::Panel* ClipAbove(const engine::GameObject& obj, const engine::GameObject& top) {
    for (const engine::Transform* t = &obj.transform(); t && &t->gameObject() != &top; t = t->parent())
        if (const auto* p = t->gameObject().GetComponent<engine::ui::Panel>(); p && p->clips()) return p;
    return nullptr;
}

bool HasClickHandler(engine::GameObject& obj) {
    for (std::size_t i = 0; i < obj.componentCount(); ++i) {
        engine::Component* c = obj.GetComponentAt(i);
        if (c && dynamic_cast<engine::ui::IClickHandler*>(c) && engine::ui::detail::HandlerEnabled(*c))
            return true;
    }
    return false;
}

const engine::BoxCollider* EnabledBox(const engine::GameObject& obj) {
    const auto* box = obj.GetComponent<engine::BoxCollider>();
    return box && box->enabled() ? box : nullptr;
}

// Where `path` (a name, or names joined by "/") names the end of `relative`.
bool EndsWithPath(const std::string& relative, const std::string& path) {
    if (relative == path) return true;
    return relative.size() > path.size() &&
           relative.compare(relative.size() - path.size(), path.size(), path) == 0 &&
           relative[relative.size() - path.size() - 1] == '/';
}

class MasterWindowLayoutTest : public vx_test::MasterWindowTest {
public:
    // The full path from the scene root, which names one object even where names repeat.
    static std::string PathOf(const engine::GameObject& obj) {
        std::string path = obj.name();
        for (const engine::Transform* t = obj.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    static std::string PathBelow(const engine::GameObject& obj, const engine::GameObject& top) {
        std::string path = obj.name();
        for (const engine::Transform* t = obj.transform().parent(); t && &t->gameObject() != &top;
             t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = gui->GuiCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    ScreenRect RectOf(const std::array<engine::Vector3, 4>& corners) const {
        ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& c : corners) {
            const engine::Vector2 s = Screen(c);
            r.left = std::min(r.left, s.x), r.right = std::max(r.right, s.x);
            r.bottom = std::min(r.bottom, s.y), r.top = std::max(r.top, s.y);
        }
        return r;
    }
    ScreenRect BoxRect(const engine::BoxCollider& box) const {
        const engine::Transform& t = box.transform();
        const engine::Vector3 h = box.size * 0.5f;
        const engine::Vector3 c = box.center;
        return RectOf({t.TransformPoint(c + engine::Vector3(-h.x, -h.y, 0)),
                       t.TransformPoint(c + engine::Vector3(-h.x, h.y, 0)),
                       t.TransformPoint(c + engine::Vector3(h.x, h.y, 0)),
                       t.TransformPoint(c + engine::Vector3(h.x, -h.y, 0))});
    }
    // What a control draws: its collider and every shown widget of it and its children.
    ScreenRect DrawnRect(engine::GameObject& obj) const {
        return WidgetsRect(obj, BoxRect(*EnabledBox(obj)));
    }
    // What an object draws when it takes no touch: every shown widget of it and its children.
    ScreenRect WidgetsRect(engine::GameObject& obj, ScreenRect r = {1e9f, 1e9f, -1e9f, -1e9f}) const {
        for (engine::ui::Widget* w : obj.GetComponentsInChildren<engine::ui::Widget>()) {
            if (!w->gameObject().activeInHierarchy()) continue;
            const ScreenRect d = RectOf(w->worldCorners());
            r.left = std::min(r.left, d.left), r.right = std::max(r.right, d.right);
            r.bottom = std::min(r.bottom, d.bottom), r.top = std::max(r.top, d.top);
        }
        return r;
    }
    // The cells of the skill strips shown now.
    std::vector<engine::GameObject*> ShownStripCells() const {
        std::vector<engine::GameObject*> cells;
        for (const char* group : {"main_skill_slot", "sv_skill_slot"}) {
            engine::GameObject* strip = Find(group);
            if (!strip || !strip->activeInHierarchy()) continue;
            engine::GameObject* grid = VxUtil::FindChild(strip, "grid_skill_slot", false);
            if (!grid) continue;
            for (std::size_t i = 0; i < grid->transform().childCount(); ++i)
                cells.push_back(&grid->transform().GetChild(i)->gameObject());
        }
        return cells;
    }
    // Each edge of `r` within half a pixel of `expected`'s.
    static void ExpectEdges(const ScreenRect& r, const ScreenRect& expected, const std::string& what) {
        EXPECT_NEAR(r.left, expected.left, 0.5f) << what << " " << r;
        EXPECT_NEAR(r.bottom, expected.bottom, 0.5f) << what << " " << r;
        EXPECT_NEAR(r.right, expected.right, 0.5f) << what << " " << r;
        EXPECT_NEAR(r.top, expected.top, 0.5f) << what << " " << r;
    }
    // The button's touch area lies at `expected`, takes every touch at its centre and near each corner,
    // and overlaps no other shown control of `all` outside the clip areas.
    void CheckButtonAt(engine::GameObject& button, const ScreenRect& expected,
                       const std::vector<engine::GameObject*>& all) const {
        const std::string& name = button.name();
        const ScreenRect r = BoxRect(*EnabledBox(button));
        ExpectEdges(r, expected, name);
        const engine::test::UiResult touch = engine::test::CheckTouchable(PathOf(button));
        EXPECT_TRUE(touch.ok()) << name << ": " << touch;
        const float dx = (r.right - r.left) * 0.05f, dy = (r.top - r.bottom) * 0.05f;
        for (const engine::Vector2 p :
             {engine::Vector2((r.left + r.right) / 2, (r.bottom + r.top) / 2),
              engine::Vector2(r.left + dx, r.bottom + dy), engine::Vector2(r.left + dx, r.top - dy),
              engine::Vector2(r.right - dx, r.top - dy), engine::Vector2(r.right - dx, r.bottom + dy)}) {
            engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
            EXPECT_EQ(hit, &button) << name << " at (" << p.x << ", " << p.y << ") hits "
                                    << (hit ? PathOf(*hit) : std::string("nothing"));
        }
        for (engine::GameObject* other : all) {
            if (!other->activeInHierarchy() || !EnabledBox(*other) || Related(button, *other) ||
                ClipAbove(*other, master->gameObject()))
                continue;
            EXPECT_FALSE(r.Overlaps(BoxRect(*EnabledBox(*other))))
                << name << " " << r << " overlaps " << PathOf(*other);
        }
    }
    void PressTab(VxMenuCategory tab) {
        engine::GameObject* button = master->GetMenuButton(tab);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Click(PathOf(*button))) << ToString(tab);
        Step(2);  // the lists build their rows in Start and LateUpdate
    }
    // A click on the named child of a shown object (a page toggle, a list cell), as the player taps it.
    void Tap(const char* under, const char* child) {
        engine::GameObject* grid = Find(under);
        ASSERT_NE(grid, nullptr);
        engine::GameObject* obj = VxUtil::FindChild(grid, child, false);
        ASSERT_NE(obj, nullptr) << child;
        ASSERT_TRUE(Click(PathOf(*obj))) << child;
        Step(2);
    }
    // Two skins, one held and not worn, the other on sale for diamonds.
    void Skins() {
        for (const auto& [code, name] :
             {std::pair{kHeldSkin, "held skin"}, std::pair{kSaleSkin, "sale skin"}}) {
            VxItemData* row = vx_test::AddItemRow(*dm, code, name);
            row->Kind = VxItemKind::COSTUME;
            row->EquipSlot = VxEquipSlot::COSTUME;
        }
        Own(dm->GetItemData(kHeldSkin), 1, 61);
        Row(3, "다이아");
        AddCostumeProduct(12, "sale skin", "다이아", 1000);
    }
    // A first-tier holy item held once of its five.
    void AddHolyItem(std::int32_t code) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = "holy " + std::to_string(code);
        row->SubKind = VxItemSubKind::HOLY_LV_1;
        row->MaxCount = 5;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        dm->ItemTables().m_holyItemDataTable.push_back(row);
        holyItems.push_back(Own(row.get(), 1));
    }
    // A holy tier of two items, each held once of its five; the tier's transcend costs gold.
    void HolyTier() {
        auto& holy = dm->ItemTables().m_holyItemDataTable;
        holy.clear();
        for (std::int32_t code : {4100, 4101}) AddHolyItem(code);
        auto transcend = std::make_shared<VxItemTranscendHolyData>();
        transcend->SubKind = VxItemSubKind::HOLY_LV_1;
        transcend->Materials = {{"골드", 50}};
        dm->EnchantTables().m_itemTranscendHolyTable.TryAdd(VxItemSubKind::HOLY_LV_1, transcend);
    }

    // The holy page's options popup, opened as the player opens it; null when it did not open.
    engine::GameObject* OpenHolyOptions() {
        PressTab(VxMenuCategory::MENU_CHARACTER);
        Tap("grid_char_category", "HOLY");
        Tap("pos_root_holy", "btn_open_holyoption");
        engine::GameObject* popup = Find("pos_holy_option_popup");
        return popup && popup->activeInHierarchy() ? popup : nullptr;
    }

    static constexpr std::int32_t kHeldSkin = 901;
    static constexpr std::int32_t kSaleSkin = 902;
    std::vector<std::shared_ptr<VxItemInfo>> holyItems;

    // Every shown control of the window outside `except` and outside every clip area.
    std::vector<engine::GameObject*> ControlsOutside(const engine::GameObject& except) const {
        std::vector<engine::GameObject*> all, out;
        master->gameObject().CollectSubtree(all, false);
        for (engine::GameObject* obj : all)
            if (obj->activeInHierarchy() && EnabledBox(*obj) && !Related(except, *obj) &&
                !ClipAbove(*obj, master->gameObject()))
                out.push_back(obj);
        return out;
    }
    // Whether any shown widget of the row is drawn.
    static bool Drawn(engine::GameObject& row) {
        for (engine::ui::Widget* w : row.GetComponentsInChildren<engine::ui::Widget>())
            if (w->isVisible()) return true;
        return false;
    }
    // What the rows of a clipping list show, each widget cut to the clip area, meets nothing any
    // control outside the list draws; a widget wholly outside the area is not drawn at all.
    void CheckRows(engine::GameObject& list, const engine::ui::Panel& clip) const {
        const ScreenRect area = RectOf(clip.worldCorners());
        const std::vector<engine::GameObject*> controls = ControlsOutside(list);
        for (engine::ui::Widget* w : list.GetComponentsInChildren<engine::ui::Widget>()) {
            if (!w->gameObject().activeInHierarchy()) continue;
            const ScreenRect r = RectOf(w->worldCorners());
            const ScreenRect shown{std::max(r.left, area.left), std::max(r.bottom, area.bottom),
                                   std::min(r.right, area.right), std::min(r.top, area.top)};
            const std::string name = PathBelow(w->gameObject(), list);
            if (shown.left >= shown.right || shown.bottom >= shown.top) {
                EXPECT_FALSE(w->isVisible()) << name << " " << r << " is drawn outside the clip " << area;
                continue;
            }
            for (engine::GameObject* other : controls)
                EXPECT_FALSE(shown.Overlaps(DrawnRect(*other)))
                    << name << " shows " << shown << " over " << PathOf(*other) << " drawn "
                    << DrawnRect(*other);
        }
    }

    // Checks the shown panel: the expected buttons are among its buttons, and every one of them can be
    // touched whole and overlaps no other control; its lists overlap no control outside them.
    // With an overlay (a popup of the panel) only the overlay's buttons are checked, and the panel's
    // controls it lies over are not counted against them. The overlay's blocker (the background under
    // its controls that takes every other touch) lies under them by design: BlocksEveryTouch checks it.
    void CheckPanel(const char* panelName, const std::vector<std::string>& expected, const char* overlay,
                    const char* blocker = nullptr) {
        engine::GameObject* panel = Find(panelName);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy()) << panelName << " is not shown";
        engine::GameObject* scope = overlay ? Find(overlay) : panel;
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->activeInHierarchy()) << overlay << " is not shown";
        const engine::GameObject* blocking = blocker ? VxUtil::FindChild(scope, blocker, false) : nullptr;
        if (blocker) {
            ASSERT_NE(blocking, nullptr) << overlay << " has no " << blocker;
        }
        std::vector<engine::GameObject*> all;
        master->gameObject().CollectSubtree(all, false);
        std::vector<engine::GameObject*> buttons, controls;
        std::vector<const engine::ui::Panel*> lists;
        for (engine::GameObject* obj : all) {
            if (!obj->activeInHierarchy()) continue;
            if (const auto* p = obj->GetComponent<engine::ui::Panel>(); p && p->clips()) {
                if (IsAncestor(*scope, *obj)) lists.push_back(p);
                continue;
            }
            if (!EnabledBox(*obj) || ClipAbove(*obj, master->gameObject()) || obj == blocking) continue;
            if (IsAncestor(*panel, *obj) && !Related(*scope, *obj)) continue;
            controls.push_back(obj);
            if (IsAncestor(*scope, *obj) && HasClickHandler(*obj)) buttons.push_back(obj);
        }
        std::string shown;
        for (engine::GameObject* b : buttons) shown += " " + PathBelow(*b, *panel);
        for (const std::string& name : expected) {
            const bool found = std::any_of(buttons.begin(), buttons.end(), [&](engine::GameObject* b) {
                return EndsWithPath(PathBelow(*b, *panel), name);
            });
            EXPECT_TRUE(found) << panelName << ": no shown button " << name << "; shown:" << shown;
        }
        for (engine::GameObject* button : buttons) {
            const std::string name = PathBelow(*button, *panel);
            const engine::test::UiResult touch = engine::test::CheckTouchable(PathOf(*button));
            EXPECT_TRUE(touch.ok()) << panelName << ": " << touch;
            const ScreenRect r = BoxRect(*EnabledBox(*button));
            // Just inside each corner: the whole button is on the screen and nothing lies over it.
            const float dx = (r.right - r.left) * 0.05f, dy = (r.top - r.bottom) * 0.05f;
            for (const engine::Vector2 p :
                 {engine::Vector2(r.left + dx, r.bottom + dy), engine::Vector2(r.left + dx, r.top - dy),
                  engine::Vector2(r.right - dx, r.top - dy), engine::Vector2(r.right - dx, r.bottom + dy)}) {
                engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
                EXPECT_EQ(hit, button) << panelName << ": " << name << " at (" << p.x << ", " << p.y
                                       << ") hits " << (hit ? PathOf(*hit) : std::string("nothing"));
            }
            const ScreenRect drawn = DrawnRect(*button);
            for (engine::GameObject* other : controls) {
                if (Related(*button, *other)) continue;
                EXPECT_FALSE(r.Overlaps(BoxRect(*EnabledBox(*other))))
                    << panelName << ": " << name << " " << r << " overlaps " << PathOf(*other);
                // Outside the panel (the tab bar, the skill strip) not even the drawings may meet.
                if (IsAncestor(*panel, *other)) continue;
                EXPECT_FALSE(drawn.Overlaps(DrawnRect(*other)))
                    << panelName << ": " << name << " drawn " << drawn << " meets " << PathOf(*other)
                    << " drawn " << DrawnRect(*other);
            }
        }
        // The scope's other controls (the play panel's strip cells) stay clear of the ones outside it.
        for (engine::GameObject* control : controls) {
            if (!IsAncestor(*scope, *control) || HasClickHandler(*control)) continue;
            const ScreenRect drawn = DrawnRect(*control);
            for (engine::GameObject* other : controls) {
                if (IsAncestor(*panel, *other)) continue;
                EXPECT_FALSE(drawn.Overlaps(DrawnRect(*other)))
                    << panelName << ": " << PathBelow(*control, *panel) << " drawn " << drawn << " meets "
                    << PathOf(*other) << " drawn " << DrawnRect(*other);
            }
        }
        for (const engine::ui::Panel* list : lists) {
            const ScreenRect r = RectOf(list->worldCorners());
            for (engine::GameObject* other : controls) {
                if (Related(list->gameObject(), *other)) continue;
                EXPECT_FALSE(r.Overlaps(BoxRect(*EnabledBox(*other))))
                    << panelName << ": the list " << list->gameObject().name() << " " << r << " overlaps "
                    << PathOf(*other);
            }
        }
    }
};

TEST_F(MasterWindowLayoutTest, EveryShownPanelButtonCanBeTouchedAndOverlapsNothing) {
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* panel;
        std::vector<std::string> buttons;
        const char* overlay = nullptr;
        const char* blocker = nullptr;
    };
    const Case cases[] = {
        {"play panel", [] {}, "menu_play", {}},
        {"character",
         [&] { PressTab(VxMenuCategory::MENU_CHARACTER); },
         "menu_character",
         {"ENCHANT", "STATS", "SPECIAL", "HOLY", "INFO", "btn_awakening", "btn_gateway",
          "grid_enchant_count/0", "grid_enchant_count/5"}},
        {"character stats",
         [&] { Tap("grid_char_category", "STATS"); },
         "menu_character",
         {"btn_stat_reset", "grid_enchant_stat_count/0", "grid_enchant_stat_count/5", "btn_awakening",
          "btn_gateway"}},
        {"holy",
         [&] { Tap("grid_char_category", "HOLY"); },
         "menu_character",
         {"btn_open_holyoption", "btn_summon_holy", "btn_summon_holy_max", "btn_awakening", "btn_gateway"}},
        {"character info",
         [&] { Tap("grid_char_category", "INFO"); },
         "menu_character",
         {"ENCHANT", "STATS", "SPECIAL", "HOLY", "INFO", "btn_awakening", "btn_gateway"}},
        // Every item of the tier at its maximum: the transcend takes the summons' place.
        {"holy transcend",
         [&] {
             for (const auto& item : holyItems) item->SetAmount(5);
             Tap("grid_char_category", "HOLY");
         },
         "menu_character",
         {"btn_open_holyoption", "btn_transcend_holy", "btn_awakening", "btn_gateway"}},
        {"holy options",
         [&] { Tap("pos_root_holy", "btn_open_holyoption"); },
         "menu_character",
         {"btn_close_holyoption_popup"},
         "pos_holy_option_popup",
         "spr_dim"},
        // The popup takes every touch but its own: the player closes it before touching a tab.
        {"equipment",
         [&] {
             Tap("pos_holy_option_popup", "btn_close_holyoption_popup");
             PressTab(VxMenuCategory::MENU_EQUIPMENT);
         },
         "memu_equipment",
         {"WEAPON", "ACCESSORY", "btn_recommend_equip", "btn_batch_mix"}},
        {"skill",
         [&] { PressTab(VxMenuCategory::MENU_SKILL); },
         "menu_skill",
         {"grid_skill_preset/1", "grid_skill_preset/2", "grid_skill_preset/3", "ENCHANT", "TRANSCEND",
          "btn_skill_mix"}},
        {"costume on sale",
         [&] {
             PressTab(VxMenuCategory::MENU_COSTUME);
             Tap("grid_product", "902");
         },
         "menu_costume",
         {"COSTUME", "AVATAR_RING", "AVATAR_ICON", "btn_buy_product"}},
        {"costume held",
         [&] { Tap("grid_product", "901"); },
         "menu_costume",
         {"COSTUME", "AVATAR_RING", "AVATAR_ICON", "btn_avatar_equip"}},
        {"contents",
         [&] { PressTab(VxMenuCategory::MENU_CONTENTS); },
         "menu_contents",
         {"contents_treasure/btn_enter", "contents_element/btn_enter", "contents_worldboss/btn_enter",
          "contents_chickenworld/btn_enter", "contents_guardianbridge/btn_enter"}},
        {"shop draw page",
         [&] { PressTab(VxMenuCategory::MENU_SHOP); },
         "menu_shop",
         {"UNKNWON", "GEM", "MILEAGE", "grid_gamble_category/WEAPON", "grid_gamble_category/SKILL",
          "btn_gamble_level_reward", "btn_chance_info", "btn_gamble_ad", "btn_gamble_small",
          "btn_gamble_big"}},
    };
    Skins();
    HolyTier();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        CheckPanel(c.panel, c.buttons, c.overlay, c.blocker);
    }
}

// More passive rows than a page shows, and the stats page's 25 rows, each page shown by its toggle:
// every list clips its rows to the area the template gives it between the page's controls and the
// bottom buttons, what a row shows there meets no control, the rows past the area are not drawn, a
// drag on a row scrolls the list, and the list scrolled to its end shows its last row, the bottom
// buttons still taking their touches.
TEST_F(MasterWindowLayoutTest, CharacterListsClipTheirRowsClearOfEveryControl) {
    dm->PassiveTables().m_passiveTable = {};
    std::int32_t id = 0;
    for (VxPassiveType type : {VxPassiveType::GO_ATTACK, VxPassiveType::GO_HP, VxPassiveType::GO_EXP,
                               VxPassiveType::ST_ATTACK, VxPassiveType::ST_HP, VxPassiveType::ST_EXP,
                               VxPassiveType::CW_ATTACK, VxPassiveType::CW_HP, VxPassiveType::CW_EXP}) {
        auto row = std::make_shared<VxPassiveData>();
        row->id = ++id;
        row->passiveType = type;
        row->maxLevel = 10;
        row->requiredPassive = VxPassiveType::UNKNOWNUNKNOWN;
        dm->PassiveTables().m_passiveTable.TryAdd(type, row);
    }
    for (int g = 0; g < 3; ++g) master->BuildPassives(g);
    PressTab(VxMenuCategory::MENU_CHARACTER);
    struct Case {
        const char* page;
        const char* category;
        const char* list;
        std::size_t rows;
        float pitch;  // the grid's row height
        ScreenRect clip;
    };
    // The clip areas on the 1080 x 1920 screen (1.5 a unit, the centre at 540, 960), 680 units wide on
    // the tab at -400: from 4 units over the bottom buttons' top (-70) up to under the count toggles
    // (103), the egg counts (169) or the page toggles (212).
    const Case cases[] = {
        {"pos_char_enchant", "ENCHANT", "sv_enchant_info", 3, 124, {30, 262.5f, 1050, 508.5f}},
        {"pos_char_stats", "STATS", "sv_enchant_info", 3, 124, {30, 262.5f, 1050, 508.5f}},
        {"pos_char_special", "SPECIAL", "sv_enchant_info", 3, 124, {30, 261, 1050, 609}},
        {"pos_char_info", "INFO", "sv_stat_new", 25, 46, {30, 261, 1050, 672}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Tap("grid_char_category", c.category);
        engine::GameObject* page = Find(c.page);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->activeInHierarchy());
        engine::GameObject* list = VxUtil::FindChild(page, c.list, true);
        ASSERT_NE(list, nullptr);
        const auto* clip = list->GetComponent<engine::ui::Panel>();
        ASSERT_TRUE(clip && clip->clips()) << c.list << " has no clip area";
        auto* scroll = list->GetComponent<engine::ui::ScrollView>();
        ASSERT_NE(scroll, nullptr);
        const ScreenRect area = RectOf(clip->worldCorners());
        EXPECT_NEAR(area.left, c.clip.left, 0.5f) << area;
        EXPECT_NEAR(area.bottom, c.clip.bottom, 0.5f) << area;
        EXPECT_NEAR(area.right, c.clip.right, 0.5f) << area;
        EXPECT_NEAR(area.top, c.clip.top, 0.5f) << area;
        ASSERT_EQ(list->transform().childCount(), 1u);
        engine::Transform& grid = *list->transform().GetChild(0);
        ASSERT_EQ(grid.childCount(), c.rows);
        engine::GameObject& first = grid.GetChild(0)->gameObject();
        engine::GameObject& last = grid.GetChild(c.rows - 1)->gameObject();

        CheckRows(*list, *clip);
        EXPECT_TRUE(Drawn(first)) << "the list does not start at its first row";
        EXPECT_FALSE(Drawn(last));
        CheckPanel("menu_character", {"btn_awakening", "btn_gateway"}, nullptr);

        // The player's drag on the first row, one row up (1.5 pixels a unit), moves the list by as much.
        ASSERT_NE(EnabledBox(first), nullptr) << "the first row takes no drag";
        const float before = BoxRect(*EnabledBox(first)).bottom;
        const engine::test::UiResult dragged = Drag(PathOf(first), engine::Vector2(0, c.pitch * 1.5f));
        ASSERT_TRUE(dragged.ok()) << dragged;
        Step(2);
        EXPECT_NEAR(BoxRect(*EnabledBox(first)).bottom - before, c.pitch * 1.5f, 1.0f);
        EXPECT_FALSE(Drawn(first)) << "the first row is drawn past the clip area's top";
        EXPECT_TRUE(Drawn(grid.GetChild(1)->gameObject()));
        CheckRows(*list, *clip);

        scroll->SetDragAmount(0, 1);
        Step(1);
        CheckRows(*list, *clip);
        EXPECT_FALSE(Drawn(first));
        EXPECT_TRUE(Drawn(last)) << "the last row does not scroll into the clip area";
        CheckPanel("menu_character", {"btn_awakening", "btn_gateway"}, nullptr);
    }
}

// Both strips of ten skill slots, the play panel's and the top one a tab shows: each cell lies whole on
// the screen where the template lays it, takes every touch at its centre and near each corner (nothing
// of the HUD over it), and neither its touch area nor what it draws meets its neighbour's.
TEST_F(MasterWindowLayoutTest, SkillStripCellsLieOnTheScreenApart) {
    // Cells 96 wide drawn at 0.7 with a pitch of 100: 67.2 units each, 70 apart, centred on the screen;
    // on the 1080-wide screen 100.8 pixels each, 105 apart, the first centred at 67.5.
    struct Strip {
        const char* group;
        float centreY;  // the play panel's strip at -450 - 20, the top one at -60
        std::function<void()> show;
    };
    const Strip strips[] = {{"sv_skill_slot", 255, [&] { Step(1); }},
                            {"main_skill_slot", 870, [&] { PressTab(VxMenuCategory::MENU_SKILL); }}};
    for (const Strip& s : strips) {
        SCOPED_TRACE(s.group);
        s.show();
        engine::GameObject* group = Find(s.group);
        ASSERT_NE(group, nullptr);
        ASSERT_TRUE(group->activeInHierarchy());
        engine::GameObject* grid = VxUtil::FindChild(group, "grid_skill_slot", false);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->transform().childCount(), 10u);
        std::vector<engine::GameObject*> cells;
        for (std::size_t i = 0; i < 10; ++i) {
            engine::GameObject* cell = &grid->transform().GetChild(i)->gameObject();
            cells.push_back(cell);
            ASSERT_NE(EnabledBox(*cell), nullptr) << cell->name();
            const ScreenRect r = BoxRect(*EnabledBox(*cell));
            const float x = 67.5f + 105.0f * static_cast<float>(i);
            EXPECT_NEAR(r.left, x - 50.4f, 0.5f) << cell->name() << " " << r;
            EXPECT_NEAR(r.right, x + 50.4f, 0.5f) << cell->name() << " " << r;
            EXPECT_NEAR(r.bottom, s.centreY - 50.4f, 0.5f) << cell->name() << " " << r;
            EXPECT_NEAR(r.top, s.centreY + 50.4f, 0.5f) << cell->name() << " " << r;
            const ScreenRect drawn = DrawnRect(*cell);
            EXPECT_TRUE(drawn.left >= 0 && drawn.right <= 1080 && drawn.bottom >= 0 && drawn.top <= 1920)
                << cell->name() << " draws " << drawn << " past the screen";
            const float dx = (r.right - r.left) * 0.05f, dy = (r.top - r.bottom) * 0.05f;
            for (const engine::Vector2 p :
                 {engine::Vector2(x, s.centreY), engine::Vector2(r.left + dx, r.bottom + dy),
                  engine::Vector2(r.left + dx, r.top - dy), engine::Vector2(r.right - dx, r.top - dy),
                  engine::Vector2(r.right - dx, r.bottom + dy)}) {
                engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
                EXPECT_EQ(hit, cell) << cell->name() << " at (" << p.x << ", " << p.y << ") hits "
                                     << (hit ? PathOf(*hit) : std::string("nothing"));
            }
        }
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            EXPECT_FALSE(BoxRect(*EnabledBox(*cells[i])).Overlaps(BoxRect(*EnabledBox(*cells[i + 1]))))
                << cells[i]->name() << " and " << cells[i + 1]->name() << " share touch area";
            EXPECT_FALSE(DrawnRect(*cells[i]).Overlaps(DrawnRect(*cells[i + 1])))
                << cells[i]->name() << " drawn " << DrawnRect(*cells[i]) << " meets " << cells[i + 1]->name()
                << " drawn " << DrawnRect(*cells[i + 1]);
        }
    }
}

// The side buttons and the chat line's button in play and with each tab open, the boss out or not and
// the gift box shown: each lies where the template lays it, takes every touch at its centre and near
// each corner, overlaps no other control, and neither it nor the chat line's caption meets a skill
// cell of the shown strip, a held skill's unequip hint included.
TEST_F(MasterWindowLayoutTest, SideButtonsAndTheChatLineLieClearOfTheSkillStrips) {
    // On the 1080 x 1920 screen (1.5 a unit, the centre at 540, 960): the boss call 110 square at
    // (300, 193), the portal and month package 100 square at (300, 86) and (190, 86), the gift box at
    // (190, 193), the chat button 70 x 40 at (310, 14).
    struct Button {
        const char* name;
        ScreenRect rect;
    };
    const Button call{"btn_boss_call", {907.5f, 1167, 1072.5f, 1332}};
    const Button portal{"btn_portal", {915, 1014, 1065, 1164}};
    const Button month{"btn_month_package", {750, 1014, 900, 1164}};
    const Button gift{"btn_gift_box", {750, 1174.5f, 900, 1324.5f}};
    const Button chat{"btn_chat_open", {952.5f, 951, 1057.5f, 1011}};
    struct State {
        std::string what;
        VxMenuButtonState boss;
        std::function<void()> show;
        std::vector<Button> buttons;  // the side buttons, then the chat line's
        std::size_t cells = 10;       // of the shown strip; the costume tab covers the top one
    };
    std::vector<State> states = {
        {"play", VxMenuButtonState::ENABLE, [] {}, {call, portal, month, gift, chat}},
        {"play, the boss out", VxMenuButtonState::APPEAR, [] {}, {portal, month, gift, chat}},
    };
    for (VxMenuCategory tab :
         {VxMenuCategory::MENU_CHARACTER, VxMenuCategory::MENU_EQUIPMENT, VxMenuCategory::MENU_SKILL,
          VxMenuCategory::MENU_COSTUME, VxMenuCategory::MENU_CONTENTS, VxMenuCategory::MENU_SHOP}) {
        const std::size_t cells = tab == VxMenuCategory::MENU_COSTUME ? 0 : 10;
        states.push_back({ToString(tab),
                          VxMenuButtonState::ENABLE,
                          [this, tab] { PressTab(tab); },
                          {call, portal, month, gift, chat},
                          cells});
        states.push_back({ToString(tab) + ", the boss out",
                          VxMenuButtonState::APPEAR,
                          [] {},
                          {portal, month, gift, chat},
                          cells});
    }
    Own(Row(800, VxMasterWindow::ROULETTE_TICKET_NAME), 2, 4242);
    engine::GameObject* side = Find("root_tr");
    engine::GameObject* chatLine = Find("pos_simple_chat");
    ASSERT_NE(side, nullptr);
    ASSERT_NE(chatLine, nullptr);
    engine::GameObject* caption = VxUtil::FindChild(chatLine, "lab_simple_msg", false);
    ASSERT_NE(caption, nullptr);
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        master->SetBossCallButtonState(s.boss);
        s.show();
        Step(1);
        // Every cell of the shown strip, each with the hint a held skill shows in the skill tab.
        std::vector<engine::GameObject*> cells;
        for (const char* group : {"main_skill_slot", "sv_skill_slot"}) {
            engine::GameObject* strip = Find(group);
            ASSERT_NE(strip, nullptr);
            if (!strip->activeInHierarchy()) continue;
            engine::GameObject* grid = VxUtil::FindChild(strip, "grid_skill_slot", false);
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->transform().childCount(), 10u);
            for (std::size_t i = 0; i < 10; ++i) {
                engine::GameObject* cell = &grid->transform().GetChild(i)->gameObject();
                ASSERT_NE(EnabledBox(*cell), nullptr) << cell->name();
                engine::GameObject* hint = VxUtil::FindChild(cell, "pos_unequip_desc", true);
                ASSERT_NE(hint, nullptr) << cell->name();
                hint->SetActive(true);
                cells.push_back(cell);
            }
        }
        ASSERT_EQ(cells.size(), s.cells) << "the shown strips' cells";
        if (Find("main_skill_slot")->activeInHierarchy()) {
            // The top strip's hints rise to -7.5 (the cell at -60, the hint 60 + 15 over it at 0.7).
            EXPECT_NEAR(DrawnRect(*cells.front()).top, 948.75f, 0.5f) << DrawnRect(*cells.front());
        }

        // The shown buttons of the side column and the chat line are the expected ones.
        std::vector<engine::GameObject*> all, shown;
        for (engine::GameObject* root : {side, chatLine}) {
            std::vector<engine::GameObject*> under;
            root->CollectSubtree(under, false);
            for (engine::GameObject* obj : under)
                if (obj->activeInHierarchy() && EnabledBox(*obj) && HasClickHandler(*obj))
                    shown.push_back(obj);
        }
        std::string names;
        for (engine::GameObject* b : shown) names += " " + b->name();
        EXPECT_EQ(shown.size(), s.buttons.size()) << "shown:" << names;
        master->gameObject().CollectSubtree(all, false);
        for (const Button& b : s.buttons) {
            engine::GameObject* button =
                VxUtil::FindChild(&b == &s.buttons.back() ? chatLine : side, b.name, false);
            ASSERT_NE(button, nullptr) << b.name;
            ASSERT_TRUE(button->activeInHierarchy()) << b.name << " is not shown";
            ASSERT_NE(EnabledBox(*button), nullptr) << b.name;
            CheckButtonAt(*button, b.rect, all);
            const ScreenRect drawn = DrawnRect(*button);
            for (engine::GameObject* cell : cells) {
                EXPECT_FALSE(drawn.Overlaps(DrawnRect(*cell)))
                    << b.name << " drawn " << drawn << " meets " << PathOf(*cell) << " drawn "
                    << DrawnRect(*cell);
            }
        }
        // The chat line's caption, 530 wide from -290, is drawn clear of every cell as well.
        const auto* label = caption->GetComponent<engine::ui::Widget>();
        ASSERT_NE(label, nullptr);
        const ScreenRect text = RectOf(label->worldCorners());
        EXPECT_NEAR(text.left, 105, 0.5f) << text;
        EXPECT_NEAR(text.bottom, 958.5f, 0.5f) << text;
        EXPECT_NEAR(text.right, 900, 0.5f) << text;
        EXPECT_NEAR(text.top, 1003.5f, 0.5f) << text;
        for (engine::GameObject* cell : cells)
            EXPECT_FALSE(text.Overlaps(DrawnRect(*cell)))
                << "the chat caption " << text << " meets " << PathOf(*cell) << " drawn " << DrawnRect(*cell);
    }
}

// The holy options popup opened from the holy page: its background covers the screen, so a touch
// anywhere, on any control of the window under it, lands on the popup; its close button takes the
// touch and closes it, and the page's controls take touches again.
TEST_F(MasterWindowLayoutTest, HolyOptionsPopupTakesEveryTouchOfTheScreen) {
    HolyTier();
    engine::GameObject* popup = OpenHolyOptions();
    ASSERT_NE(popup, nullptr) << "the holy options popup did not open";
    engine::GameObject* dim = VxUtil::FindChild(popup, "spr_dim", false);
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(EnabledBox(*dim), nullptr);
    const ScreenRect r = BoxRect(*EnabledBox(*dim));
    EXPECT_NEAR(r.left, 0, 0.5f) << r;
    EXPECT_NEAR(r.bottom, 0, 0.5f) << r;
    EXPECT_NEAR(r.right, 1080, 0.5f) << r;
    EXPECT_NEAR(r.top, 1920, 0.5f) << r;
    for (const engine::Vector2 p :
         {engine::Vector2(2, 2), engine::Vector2(2, 1918), engine::Vector2(1078, 1918),
          engine::Vector2(1078, 2), engine::Vector2(540, 960)}) {
        engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
        EXPECT_TRUE(hit && (hit == dim || IsAncestor(*popup, *hit)))
            << "(" << p.x << ", " << p.y << ") hits " << (hit ? PathOf(*hit) : std::string("nothing"));
    }
    std::size_t covered = 0;
    for (engine::GameObject* control : ControlsOutside(*popup)) {
        engine::Vector2 p;
        if (!engine::ui::EventSystem::ScreenPointOf(*control, p)) continue;
        if (p.x < 0 || p.x > 1080 || p.y < 0 || p.y > 1920) continue;
        engine::GameObject* hit = engine::ui::EventSystem::Raycast(p);
        EXPECT_TRUE(hit && IsAncestor(*popup, *hit))
            << PathOf(*control) << " takes a touch under the popup: its centre hits "
            << (hit ? PathOf(*hit) : std::string("nothing"));
        ++covered;
    }
    EXPECT_GE(covered, 20u) << "the window's controls under the popup are not all counted";
    engine::GameObject* summon = Find("btn_summon_holy");
    ASSERT_NE(summon, nullptr);
    for (engine::GameObject* under : {summon, Find("btn_holy_left"), Find("btn_awakening"),
                                      master->GetMenuButton(VxMenuCategory::MENU_SKILL)}) {
        ASSERT_NE(under, nullptr);
        const engine::test::UiResult touch = engine::test::CheckTouchable(PathOf(*under));
        EXPECT_FALSE(touch.ok()) << PathOf(*under) << " takes a touch under the popup";
    }

    engine::GameObject* close = VxUtil::FindChild(popup, "btn_close_holyoption_popup", false);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Click(PathOf(*close)));
    Step(1);
    EXPECT_FALSE(popup->activeInHierarchy()) << "the close button did not close the popup";
    const engine::test::UiResult again = engine::test::CheckTouchable(PathOf(*summon));
    EXPECT_TRUE(again.ok()) << again;
}

// Seven drops, one more than the row has cells, in play and with each tab open: the six cells show,
// each where the template lays it, and none meets a cell of the shown skill strip (its unequip hint
// included), a control of the open tab or the HUD, or the chat caption.
TEST_F(MasterWindowLayoutTest, DropRowLiesClearOfTheStripsAndEveryControl) {
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    for (std::int32_t code = 700; code < 707; ++code)
        game->AddDropInfo(Row(code, "drop " + std::to_string(code)), code - 699);
    master->UpdateDropItemInfos();
    Own(Row(800, VxMasterWindow::ROULETTE_TICKET_NAME), 2, 4242);  // the gift box shown as well
    engine::GameObject* grid = Find("grid_drop_item");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform().childCount(), 6u);
    engine::GameObject* caption = Find("lab_simple_msg");
    ASSERT_NE(caption, nullptr);
    const auto* captionLabel = caption->GetComponent<engine::ui::Widget>();
    ASSERT_NE(captionLabel, nullptr);
    struct State {
        std::string what;
        std::function<void()> show;
        std::size_t cells = 10;  // of the shown strip; the costume tab covers the top one
    };
    std::vector<State> states = {{"play", [] {}}};
    for (VxMenuCategory tab :
         {VxMenuCategory::MENU_CHARACTER, VxMenuCategory::MENU_EQUIPMENT, VxMenuCategory::MENU_SKILL,
          VxMenuCategory::MENU_COSTUME, VxMenuCategory::MENU_CONTENTS, VxMenuCategory::MENU_SHOP})
        states.push_back({ToString(tab), [this, tab] { PressTab(tab); },
                          tab == VxMenuCategory::MENU_COSTUME ? std::size_t{0} : std::size_t{10}});
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        s.show();
        Step(1);
        const std::vector<engine::GameObject*> cells = ShownStripCells();
        ASSERT_EQ(cells.size(), s.cells) << "the shown strip's cells";
        for (engine::GameObject* cell : cells)
            if (engine::GameObject* hint = VxUtil::FindChild(cell, "pos_unequip_desc", true))
                hint->SetActive(true);
        const std::vector<engine::GameObject*> controls = ControlsOutside(*grid);
        const ScreenRect text = RectOf(captionLabel->worldCorners());
        for (std::size_t i = 0; i < 6; ++i) {
            engine::GameObject& drop = grid->transform().GetChild(i)->gameObject();
            ASSERT_TRUE(drop.activeInHierarchy()) << drop.name() << " is not shown";
            // At (-320 + 60 i, 57) on the 1080 x 1920 screen: the count 60 wide over the icon's foot.
            const ScreenRect r = WidgetsRect(drop);
            const float x = 60.0f + 90.0f * static_cast<float>(i);
            EXPECT_NEAR(r.left, x - 45, 0.5f) << drop.name() << " " << r;
            EXPECT_NEAR(r.right, x + 45, 0.5f) << drop.name() << " " << r;
            EXPECT_NEAR(r.bottom, 1003.5f, 0.5f) << drop.name() << " " << r;
            EXPECT_NEAR(r.top, 1087.5f, 0.5f) << drop.name() << " " << r;
            for (engine::GameObject* cell : cells)
                EXPECT_FALSE(r.Overlaps(DrawnRect(*cell))) << drop.name() << " " << r << " is drawn over "
                                                           << PathOf(*cell) << " " << DrawnRect(*cell);
            for (engine::GameObject* other : controls)
                EXPECT_FALSE(r.Overlaps(DrawnRect(*other))) << drop.name() << " " << r << " is drawn over "
                                                            << PathOf(*other) << " " << DrawnRect(*other);
            EXPECT_FALSE(r.Overlaps(text)) << drop.name() << " " << r << " meets the chat caption " << text;
        }
    }
}

// The top menu's list opened by its button, in the Korean menu (seven buttons) and the other one
// (six), in play and with the skill tab's strip shown, the boss call, gift box and every drop out:
// each button lies where the template lays it, takes every touch at its centre and near each corner,
// and neither it nor what it draws meets another shown control, a skill cell or a drop.
TEST_F(MasterWindowLayoutTest, TheOpenedTopMenuListLiesClearOfEveryControl) {
    // Three columns 80 apart at -80, 0 and 80, the rows at 212, 139 and 66: on the 1080 x 1920 screen
    // 105 square at 420, 540 and 660 across, 1278, 1168.5 and 1059 up.
    const float columns[] = {420, 540, 660};
    const float rows[] = {1278, 1168.5f, 1059};
    struct Button {
        const char* name;
        int column, row;
    };
    struct Menu {
        int languageIndex;
        const char* root;
        std::vector<Button> buttons;
    };
    const Menu menus[] = {
        {0,
         "pos_top_menu",
         {{"btn_achievement", 0, 0},
          {"btn_attendance", 1, 0},
          {"btn_rank", 2, 0},
          {"btn_power_saving", 0, 1},
          {"btn_noti", 1, 1},
          {"btn_event", 2, 1},
          {"btn_game_setting", 2, 2}}},
        {1,
         "pos_top_menu_global",
         {{"btn_achievement", 0, 0},
          {"btn_attendance", 1, 0},
          {"btn_rank", 2, 0},
          {"btn_power_saving", 0, 1},
          {"btn_event", 1, 1},
          {"btn_game_setting", 2, 1}}},
    };
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    for (std::int32_t code = 700; code < 706; ++code) game->AddDropInfo(Row(code, "drop"), 1);
    master->UpdateDropItemInfos();
    Own(Row(800, VxMasterWindow::ROULETTE_TICKET_NAME), 2, 4242);
    master->SetBossCallButtonState(VxMenuButtonState::ENABLE);
    engine::GameObject* drops = Find("grid_drop_item");
    ASSERT_NE(drops, nullptr);
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.root);
        VxSettingManager::Instance()->SetSelectedLanguageIdx(m.languageIndex);
        master->RefreshMenu();
        for (const bool skillTab : {false, true}) {
            SCOPED_TRACE(skillTab ? "skill tab" : "play");
            if (skillTab) PressTab(VxMenuCategory::MENU_SKILL);
            master->SetVisibleTopExpensionMenu(false);
            engine::GameObject* opener = master->TopMenuButton();
            ASSERT_NE(opener, nullptr);
            ASSERT_TRUE(Click(PathOf(*opener)));
            Step(1);
            ASSERT_TRUE(master->IsVisibleTopExpensionMenu()) << "the button did not open the list";
            engine::GameObject* root = Find(m.root);
            ASSERT_NE(root, nullptr);
            engine::GameObject* list = VxUtil::FindChild(root, "pos_expention_menu", false);
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->activeInHierarchy());
            std::vector<engine::GameObject*> all, shown;
            list->CollectSubtree(shown, false);
            std::size_t buttons = 0;
            for (engine::GameObject* obj : shown)
                if (obj->activeInHierarchy() && EnabledBox(*obj) && HasClickHandler(*obj)) ++buttons;
            EXPECT_EQ(buttons, m.buttons.size()) << "the list's shown buttons";
            master->gameObject().CollectSubtree(all, false);
            std::vector<engine::GameObject*> cells = ShownStripCells();
            for (std::size_t i = 0; i < drops->transform().childCount(); ++i)
                cells.push_back(&drops->transform().GetChild(i)->gameObject());
            for (const Button& b : m.buttons) {
                engine::GameObject* button = VxUtil::FindChild(list, b.name, false);
                ASSERT_NE(button, nullptr) << b.name;
                ASSERT_TRUE(button->activeInHierarchy()) << b.name;
                ASSERT_NE(EnabledBox(*button), nullptr) << b.name;
                const float x = columns[b.column], y = rows[b.row];
                CheckButtonAt(*button, {x - 52.5f, y - 52.5f, x + 52.5f, y + 52.5f}, all);
                const ScreenRect drawn = DrawnRect(*button);
                for (engine::GameObject* other : all) {
                    if (!other->activeInHierarchy() || !EnabledBox(*other) || Related(*button, *other) ||
                        ClipAbove(*other, master->gameObject()))
                        continue;
                    EXPECT_FALSE(drawn.Overlaps(DrawnRect(*other)))
                        << b.name << " drawn " << drawn << " meets " << PathOf(*other) << " drawn "
                        << DrawnRect(*other);
                }
                for (engine::GameObject* cell : cells) {
                    const ScreenRect c = EnabledBox(*cell) ? DrawnRect(*cell) : WidgetsRect(*cell);
                    EXPECT_FALSE(drawn.Overlaps(c))
                        << b.name << " drawn " << drawn << " meets " << PathOf(*cell) << " drawn " << c;
                }
            }
        }
    }
}

// The holy options popup with nine option rows, more than its frame shows: the rows scroll in a clip
// area inside the frame and under the close button, the rows past it are not drawn, a drag on a row
// scrolls the list, the list scrolled to its end shows its last row, and the close button still takes
// its touch and closes the popup.
TEST_F(MasterWindowLayoutTest, HolyOptionsPopupClipsItsRowsUnderTheCloseButton) {
    auto& holy = dm->ItemTables().m_holyItemDataTable;
    holy.clear();
    for (std::int32_t i = 0; i < 9; ++i) {
        const std::int32_t code = 4200 + i;
        const std::string name = "HOLY_OPTION_" + std::to_string(i);
        auto option = std::make_shared<VxOptionData>();
        option->Code = 300 + i;
        option->Name = name;
        option->KindName = "KIND_" + std::to_string(i);
        option->Values = {1, 1, 0, 0, 0, 0};
        dm->OptionTables().m_optionDataTable.TryAdd(option->Code, option);
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
        auto link = std::make_shared<VxItemOptionLinkData>();
        link->Code = code;
        link->OptionNames = {name};
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(code, link);
        AddHolyItem(code);
    }
    engine::GameObject* popup = OpenHolyOptions();
    ASSERT_NE(popup, nullptr) << "the holy options popup did not open";
    engine::GameObject* list = VxUtil::FindChild(popup, "sv_holy_stats", false);
    ASSERT_NE(list, nullptr) << "the rows have no clip area";
    const auto* clip = list->GetComponent<engine::ui::Panel>();
    ASSERT_TRUE(clip && clip->clips()) << "sv_holy_stats does not clip";
    auto* scroll = list->GetComponent<engine::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // The popup at -336 (the tab at -400): the area 620 x 310 at -361, on the 1080 x 1920 screen
    // 75 to 1005 across and 186 to 651 up; the close button 90 square at (990, 703.5) over it, the
    // frame 990 x 600 from 45 to 1035 across and 156 to 756 up.
    const ScreenRect area = RectOf(clip->worldCorners());
    ExpectEdges(area, {75, 186, 1005, 651}, "the clip area");
    engine::GameObject* close = VxUtil::FindChild(popup, "btn_close_holyoption_popup", false);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(EnabledBox(*close), nullptr);
    const ScreenRect closeRect = DrawnRect(*close);
    EXPECT_NEAR(closeRect.left, 945, 0.5f) << closeRect;
    EXPECT_NEAR(closeRect.bottom, 658.5f, 0.5f) << closeRect;
    const ScreenRect frame{45, 156, 1035, 756};
    ASSERT_EQ(list->transform().childCount(), 1u);
    engine::Transform& grid = *list->transform().GetChild(0);
    ASSERT_EQ(grid.gameObject().name(), "grid_holy_stats");
    ASSERT_EQ(grid.childCount(), 9u) << "one row an option kind";
    engine::GameObject& first = grid.GetChild(0)->gameObject();
    engine::GameObject& last = grid.GetChild(8)->gameObject();
    // What each widget of the rows shows, cut to the area, lies in the frame clear of the close button.
    const auto checkRows = [&] {
        for (engine::ui::Widget* w : list->GetComponentsInChildren<engine::ui::Widget>()) {
            if (!w->gameObject().activeInHierarchy()) continue;
            const ScreenRect r = RectOf(w->worldCorners());
            const ScreenRect shown{std::max(r.left, area.left), std::max(r.bottom, area.bottom),
                                   std::min(r.right, area.right), std::min(r.top, area.top)};
            const std::string name = PathBelow(w->gameObject(), *list);
            if (shown.left >= shown.right || shown.bottom >= shown.top) {
                EXPECT_FALSE(w->isVisible()) << name << " " << r << " is drawn outside the clip " << area;
                continue;
            }
            EXPECT_TRUE(shown.left >= frame.left && shown.right <= frame.right &&
                        shown.bottom >= frame.bottom && shown.top <= frame.top)
                << name << " shows " << shown << " past the frame";
            EXPECT_FALSE(shown.Overlaps(closeRect)) << name << " shows " << shown << " over the close button";
        }
    };
    checkRows();
    EXPECT_TRUE(Drawn(first));
    EXPECT_FALSE(Drawn(last)) << "the ninth row is drawn past the clip area";

    // The player's drag on the first row, one row (48) up at 1.5 pixels a unit, moves the list by as much.
    ASSERT_NE(EnabledBox(first), nullptr) << "the first row takes no drag";
    const float before = BoxRect(*EnabledBox(first)).bottom;
    const engine::test::UiResult dragged = Drag(PathOf(first), engine::Vector2(0, 48 * 1.5f));
    ASSERT_TRUE(dragged.ok()) << dragged;
    Step(2);
    EXPECT_NEAR(BoxRect(*EnabledBox(first)).bottom - before, 48 * 1.5f, 1.0f);
    EXPECT_TRUE(Drawn(grid.GetChild(1)->gameObject()));
    checkRows();

    scroll->SetDragAmount(0, 1);
    Step(1);
    checkRows();
    EXPECT_FALSE(Drawn(first)) << "the first row is drawn past the clip area's top";
    EXPECT_TRUE(Drawn(last)) << "the last row does not scroll into the clip area";
    engine::GameObject* hit = engine::ui::EventSystem::Raycast(
        engine::Vector2((closeRect.left + closeRect.right) / 2, (closeRect.bottom + closeRect.top) / 2));
    EXPECT_EQ(hit, close) << (hit ? PathOf(*hit) : std::string("nothing"));
    ASSERT_TRUE(Click(PathOf(*close)));
    Step(1);
    EXPECT_FALSE(popup->activeInHierarchy()) << "the close button did not close the popup";
}

}  // namespace
