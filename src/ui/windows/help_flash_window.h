#pragma once
// VxHelpFlashWindow: the help pages of the flash contest ("root_help", pushed), 3 pages.
#include <array>
#include <span>
#include <string_view>

#include "ui/windows/help_page_window.h"

class VxHelpFlashWindow : public VxHelpPageWindow {
    ENGINE_COMPONENT(VxHelpFlashWindow, VxHelpPageWindow)

public:
    static constexpr std::string_view IMAGE_PATH = "texture/help/flash_help_{0}";
    static constexpr std::array<std::string_view, 3> PAGES = {
        "[E3D3B4]던전에 진입하면 캐릭터가 [fb191a]우측[E3D3B4]으로 달려갑니다.\n[E3D3B4]달려가다 "
        "[fb191a]몬스터가 가까워지면 터치 영역을 눌러[E3D3B4] 타격할 수 있으며, [fb191a]점수[E3D3B4]를 얻을 "
        "수 있습니다.",
        "[E3D3B4]몬스터와 캐릭터가 [fb191a]가까울수록 높은 점수[E3D3B4]를 얻을 수 있으며, \n[E3D3B4]실수 "
        "없이 지속적인 타격 성공 시 [fb191a]콤보 점수[E3D3B4]를 얻게 됩니다.",
        "[fb191a]주의[E3D3B4]하세요! [E3D3B4]던전에는 [fb191a]탐험가[E3D3B4]님이 나올 수 "
        "있어요!\n[E3D3B4]탐험가를 베고 지나가면 [fb191a]감점과 콤보가 끊어진다[E3D3B4]는 사실 \n명심하세요!",
    };

protected:
    std::span<const std::string_view> PageTexts() const override { return PAGES; }
    std::string_view ImagePath() const override { return IMAGE_PATH; }
};
