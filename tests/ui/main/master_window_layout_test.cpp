// The main window's tab panels on the portrait screen, each shown as the player shows it (its tab
// button pressed, then a page toggle or a list cell where the panel's buttons follow a choice): every
// button of the shown panel takes a touch at its centre and at each corner, neither it nor any list of
// the panel overlaps another control (the panel's own buttons, the tab bar below, the skill strip
// above), and what it draws meets nothing the controls outside the panel draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "engine/present/camera.h"
#include "engine/present/physics.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/widget.h"
#include "master_window_fixture.h"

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
        ScreenRect r = BoxRect(*EnabledBox(obj));
        for (engine::ui::Widget* w : obj.GetComponentsInChildren<engine::ui::Widget>()) {
            if (!w->gameObject().activeInHierarchy()) continue;
            const ScreenRect d = RectOf(w->worldCorners());
            r.left = std::min(r.left, d.left), r.right = std::max(r.right, d.right);
            r.bottom = std::min(r.bottom, d.bottom), r.top = std::max(r.top, d.top);
        }
        return r;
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
    // A holy tier of two items, each held once of its five; the tier's transcend costs gold.
    void HolyTier() {
        auto& holy = dm->ItemTables().m_holyItemDataTable;
        holy.clear();
        for (std::int32_t code : {4100, 4101}) {
            auto row = std::make_shared<VxItemData>();
            row->Code = code;
            row->Name = "holy " + std::to_string(code);
            row->SubKind = VxItemSubKind::HOLY_LV_1;
            row->MaxCount = 5;
            dm->ItemTables().m_itemDataTable.TryAdd(code, row);
            holy.push_back(row);
            holyItems.push_back(Own(row.get(), 1));
        }
        auto transcend = std::make_shared<VxItemTranscendHolyData>();
        transcend->SubKind = VxItemSubKind::HOLY_LV_1;
        transcend->Materials = {{"골드", 50}};
        dm->EnchantTables().m_itemTranscendHolyTable.TryAdd(VxItemSubKind::HOLY_LV_1, transcend);
    }

    static constexpr std::int32_t kHeldSkin = 901;
    static constexpr std::int32_t kSaleSkin = 902;
    std::vector<std::shared_ptr<VxItemInfo>> holyItems;

    // Checks the shown panel: the expected buttons are among its buttons, and every one of them can be
    // touched whole and overlaps no other control; its lists overlap no control outside them.
    // With an overlay (a popup of the panel) only the overlay's buttons are checked, and the panel's
    // controls it lies over are not counted against them.
    void CheckPanel(const char* panelName, const std::vector<std::string>& expected, const char* overlay) {
        engine::GameObject* panel = Find(panelName);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy()) << panelName << " is not shown";
        engine::GameObject* scope = overlay ? Find(overlay) : panel;
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->activeInHierarchy()) << overlay << " is not shown";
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
            if (!EnabledBox(*obj) || ClipAbove(*obj, master->gameObject())) continue;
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
         "pos_holy_option_popup"},
        {"equipment",
         [&] { PressTab(VxMenuCategory::MENU_EQUIPMENT); },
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
        CheckPanel(c.panel, c.buttons, c.overlay);
    }
}

}  // namespace
