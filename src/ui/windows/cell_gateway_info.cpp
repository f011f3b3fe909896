/*
 * Shows one promotion step against the character's promotion level and asks the server for the
 * gateway dungeon. Init finds the widgets and binds the click, SetData only stores the row, and
 * UpdateInfo draws it. So UpdateInfo has to be called after a new row or a change of promotion
 * level. The click compares the levels again and does not rely on what was drawn.
 */
#include "ui/windows/cell_gateway_info.h"

#include <string>

#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/dungeon_tables.h"
#include "model/character_info.h"
#include "net/client/net.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/dungeon_type.h"

namespace {

// The level a step asks of the hunter: the row's second number.
std::int64_t RequireLevel(const VxDungeonGatewayData& row) {
    return row.numberB;
}

}  // namespace

void VxCellGatewayInfo::Init() {
    engine::GameObject* root = &gameObject();
    m_texIcon = VxUtil::FindChildComponent<engine::ui::Sprite>(root, "tex_icon");
    m_labName = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_promotion_name");
    m_labStats1 = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_promotion_stats_1");
    m_labStats2 = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_promotion_stats_2");
    m_labRequireLevel = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_require_level");
    m_sprLock = VxUtil::FindChild(root, "spr_lock", true);
    m_btnChallenge = VxUtil::FindChild(root, "btn_challenge", true);
    VxBindClick(this, m_btnChallenge.get(), &VxCellGatewayInfo::OnClickChallenge);
}

int VxCellGatewayInfo::PromotionStep() {
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    // Without a character the level is 0, so step 1 is the one that can be challenged.
    return character ? character->m_promotionLevel : 0;
}

void VxCellGatewayInfo::UpdateInfo() {
    const VxDungeonGatewayData* row = m_row;
    if (!row) return;
    const long long step = row->id;
    // Widened so that adding 1 for the lock test below can't overflow an int.
    const long long promotion = PromotionStep();
    if (engine::ui::Sprite* icon = m_texIcon.get()) icon->spriteName = std::to_string(step);
    if (engine::ui::Label* label = m_labName.get()) {
        const VxLangMgr* lang = VxLangMgr::IfExists();
        label->text = lang ? lang->GetPromotionText(static_cast<int>(step)) : std::string();
    }
    // Step 0, or a required level below 1, leaves the label blank.
    if (engine::ui::Label* label = m_labRequireLevel.get())
        label->text = step != 0 && RequireLevel(*row) >= 1
                          ? VxWindowText(TEXT_REQUIRE_LEVEL, RequireLevel(*row))
                          : std::string();
    if (engine::ui::Label* label = m_labStats1.get())
        label->text = VxWindowText(TEXT_STAT_1, row->statValueA);
    if (engine::ui::Label* label = m_labStats2.get())
        label->text = VxWindowText(TEXT_STAT_2, row->statValueB);
    // At promotion level 2, step 2 has neither lock nor button, step 3 has the button alone, and
    // step 4 has both.
    const bool locked = step > promotion + 1;
    if (engine::GameObject* lock = m_sprLock.get()) lock->SetActive(locked);
    if (engine::GameObject* button = m_btnChallenge.get()) button->SetActive(locked || step > promotion);
}

void VxCellGatewayInfo::OnClickChallenge() {
    // Only the step right after the character's goes to the server: at level 2 a click on step 4
    // is dropped here.
    if (!m_row || static_cast<long long>(m_row->id) != static_cast<long long>(PromotionStep()) + 1) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::GATEWAY, m_row->id);
}
