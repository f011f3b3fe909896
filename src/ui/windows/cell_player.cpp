/*
 * Fills the name, the dead mark and the revive time of a player cell; each setter skips its own
 * widget when that is missing.
 */
#include "ui/windows/cell_player.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "model/character_info.h"

void VxCellPlayer::SetPlayerInfo(const VxCharacterInfo& character, bool hideName) {
    engine::ui::Label* name = m_labName.get();
    if (!name) return;
    if (!hideName) {
        name->text = character.m_nickname;
    } else {
        const VxLangMgr* lang = VxLangMgr::IfExists();
        name->text = lang ? lang->GetUiText(HIDDEN_NAME_TEXT) : std::string();
    }
}

void VxCellPlayer::SetDie(bool dead) {
    VxUtil::SetActive(m_goDie, dead);
}

bool VxCellPlayer::IsDead() const {
    // The mark's own active state is the only record of death, so a cell without the mark reads as
    // alive.
    return m_goDie && m_goDie->activeSelf();
}

void VxCellPlayer::SetTime(float seconds) {
    if (engine::ui::Label* label = m_labTime.get()) label->text = VxStringFormat::Format("{0:n0}", seconds);
}
