#pragma once
// VxHelpWorldBossWindow: the help pages of the world boss ("root_help", pushed), 3 pages.
#include <array>
#include <span>
#include <string_view>

#include "ui/windows/help_page_window.h"

class VxHelpWorldBossWindow : public VxHelpPageWindow {
    ENGINE_COMPONENT(VxHelpWorldBossWindow, VxHelpPageWindow)

public:
    static constexpr std::string_view IMAGE_PATH = "texture/help/worldboss_help_{0}";
    static constexpr std::array<std::string_view, 3> PAGES = {
        "[E3D3B4]월드보스는 [fb191a]3일에 한번 출현[E3D3B4]하며, [fb191a]입장 티켓 2장[E3D3B4]이 주어집니다. "
        "\n[E3D3B4]출현한 날짜에서 2일간 전 서버의 모든 유저들이 피해를 입히고,\n피해량을 합산하여 랭킹이 "
        "결정됩니다. \n[E3D3B4]3일 중 [fb191a]마지막 날[E3D3B4]은 [fb191a]정산 및 월드보스를 준비하는 "
        "날[E3D3B4]이라 \n[fb191a]입장 불가능[E3D3B4]합니다. ",
        "[E3D3B4]월드보스 히드라는 셋다 [fb191a]동시에 공격을 못하는 약점[E3D3B4]을 \n가지고 "
        "있습니다.\n[E3D3B4]히드라의 공격을 [fb191a]위아래 이동[E3D3B4]하여 회피하고\n 최대의 피해를 주세요!",
        "[E3D3B4]주어진 시간 동안 죽지 않고 버텨내면 \n[fb191a]미확인 룬 아이템을 획득[E3D3B4]할 수 "
        "있습니다.\n[fb191a]미확인 룬[E3D3B4]은 [fb191a]장비 탭의 룬 슬롯[E3D3B4]에서 활성화 가능하며 "
        "\n[fb191a]특수한 옵션이 랜덤으로 적용[E3D3B4]됩니다. ",
    };

protected:
    std::span<const std::string_view> PageTexts() const override { return PAGES; }
    std::string_view ImagePath() const override { return IMAGE_PATH; }
};
