#pragma once
// VxRecommendRegistWindow: the nickname entry that registers the player's referrer
// ("root_recommend_popup"). The typed name keeps its letters and digits only; the untouched preset
// text sends nothing. The answer's handler closes the window on success.
//
// Decisions:
// - The preset text is remembered as cleaned, so a preset with spaces or signs still reads as untouched.
#include <string>

#include "ui/framework/window.h"

class VxRecommendRegistWindow : public VxWindow {
    ENGINE_COMPONENT(VxRecommendRegistWindow, VxWindow)

public:
    static constexpr const char* DESC_FORMAT =
        "[ff0000]{0}[E3D3B4]님을 추천한 분을 입력해주세요 \n단 한명의 유저만 등록 할수 있습니다.";

    bool Init() override;
    // The input's value cleaned; sent when it differs from the preset text.
    void OnClickRegister();
    void OnSubmit();

private:
    std::string m_presetText;
};
