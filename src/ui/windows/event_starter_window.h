#pragma once
// VxEventStarterWindow ("root_event_starter"): a category list whose entries show one of four pages:
// the starter presents, the coupon entry, a package's rewards or an event's day presents. The window
// adds no category itself: its opener adds them through AddCategory. The coupon and receive-all buttons
// work from the moment the window opens.
//
// Decisions:
// - The category toggles form one group (CATEGORY_GROUP), so exactly the selected one is on.
// - An event's start or end text that does not read as a date and time shows as it came.
// - Of the achievement package record, m_value2 is the package item's index and m_value3 the steps
//   received; of the daily present record, m_value2 is the package's number and m_value5 the presents
//   that can be claimed now.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/recycle.h"
#include "engine/ui/scroll.h"
#include "ui/framework/window.h"

struct VxPackageAchieveInfo;

#define VX_STARTER_CATEGORY_KINDS(X) X(NEWVI, 0) X(COUPON, 1) X(PACKAGE, 2) X(EVENT, 3)
ENGINE_ENUM(VxStarterCategoryKind, std::int32_t, VX_STARTER_CATEGORY_KINDS)

struct VxStarterCategory {
    std::int32_t m_index = 0;
    VxStarterCategoryKind m_kind = VxStarterCategoryKind::NEWVI;
    std::uint64_t m_id = 0;
    engine::Ref<engine::GameObject> m_button;
};

class VxEventStarterWindow : public VxWindow {
    ENGINE_COMPONENT(VxEventStarterWindow, VxWindow)

public:
    static constexpr std::string_view CATEGORY_TEMPLATE = "gui/cell_reward_category";
    static constexpr std::string_view PRESENT_TEMPLATE = "gui/cell_login_reward";
    static constexpr std::string_view SOUND_CATEGORY = "ui_popup_1";
    static constexpr int CATEGORY_GROUP = 100019;
    static constexpr int TEXT_STARTER_TITLE = 122;
    static constexpr int TEXT_NOTHING_TO_CLAIM = 56;
    static constexpr int TEXT_PACKAGE_LEVEL = 126;
    using Handler = void (VxEventStarterWindow::*)(engine::Ref<engine::GameObject>);

    bool Init() override;
    void UpdateWindow() override {}
    void AddCategory(VxStarterCategoryKind kind, const std::string& title, Handler handler, bool startsActive,
                     std::uint64_t id);
    void SelectCategory(std::int32_t index, bool reset);
    const VxStarterCategory* FindCategory(std::int32_t index) const;
    // The handler the window offers for its category buttons.
    void OnClickCategoryEntry(engine::Ref<engine::GameObject> button);
    void OnClickReceiveAll();
    void OnClickCoupon();

    std::int32_t Selected() const { return m_selected; }
    const std::vector<VxStarterCategory>& Categories() const { return m_categories; }
    engine::GameObject* PresentGrid() const { return m_gridItems.get(); }
    engine::ui::RecycleGrid* AchieveList() const { return m_achieveList.get(); }

private:
    void ShowPages(bool starter, bool coupon);
    void ShowStarterPage();
    void ShowPackagePage(std::uint64_t id);
    void ShowEventPresents();
    void ShowAchievePackage(const VxPackageAchieveInfo& record, bool reset);
    void SetTitle(std::string text);

    std::vector<VxStarterCategory> m_categories;
    std::int32_t m_nextIndex = 0;
    std::int32_t m_selected = 1;
    engine::Ref<engine::ui::ScrollView> m_svItems;
    engine::Ref<engine::GameObject> m_gridItems;
    engine::Ref<engine::ui::ScrollView> m_svType;
    engine::Ref<engine::GameObject> m_gridType;
    engine::Ref<engine::GameObject> m_posStarter;
    engine::Ref<engine::GameObject> m_posCoupon;
    engine::Ref<engine::GameObject> m_posPackageDaily;
    engine::Ref<engine::GameObject> m_posPackageAchieve;
    engine::Ref<engine::GameObject> m_receiveAll;
    engine::Ref<engine::ui::ScrollView> m_svAchieve;
    engine::Ref<engine::ui::RecycleGrid> m_achieveList;
};
