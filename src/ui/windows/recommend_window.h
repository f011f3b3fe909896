#pragma once
// VxRecommendWindow: the referral screen ("root_recommend"): the player's own referrer with its state
// and buttons (register, cancel, take the reward, undo "no referrer"), the five referral slots and the
// button to the waiting requests, which carries a new-mark while a request waits.
//
// Decisions:
// - The referrer's nickname is another player's text: its markup is escaped in the line.
// - A slot cell missing from the template is skipped with an error at Init.
#include <cstdint>
#include <map>

#include "engine/ref.h"
#include "ui/framework/window.h"

class VxCellRecommend;

class VxRecommendWindow : public VxWindow {
    ENGINE_COMPONENT(VxRecommendWindow, VxWindow)

public:
    static constexpr const char* MASTER_FORMAT = "내가 추천한 사람 : {0}";
    static constexpr const char* MASTER_NONE = "내가 추천한 사람 : 없음";
    static constexpr const char* RESET_TEXT =
        "[FF6034]다이아몬드 3000 개[FFFFFF]를 반납하여 추천인 없음을\n 되돌릴 수 있으며 추천인 재등록을 "
        "통해\n"
        " 추천인 보상을 다시 받을 수 있습니다.\n 추천인 없음을 되돌리시겠습니까?";

    bool Init() override;
    void UpdateWindow() override;
    // The referrer block from the referral state.
    void UpdateMasterInfo();

    VxCellRecommend* SlotCell(std::int32_t index) const;

private:
    void OnClickRegist();
    void OnClickCancel();
    void OnClickReward();
    void OnClickManager();
    void OnClickReset();

    std::map<std::int32_t, engine::Ref<VxCellRecommend>> m_slots;
};
