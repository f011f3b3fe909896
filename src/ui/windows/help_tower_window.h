#pragma once
// VxHelpTowerWindow: the help pages of the challenge tower ("root_help", pushed), 3 pages.
#include <array>
#include <span>
#include <string_view>

#include "ui/windows/help_page_window.h"

class VxHelpTowerWindow : public VxHelpPageWindow {
    ENGINE_COMPONENT(VxHelpTowerWindow, VxHelpPageWindow)

public:
    static constexpr std::string_view IMAGE_PATH = "texture/help/help_{0}";
    static constexpr std::array<std::string_view, 3> PAGES = {
        "[E3D3B4]시작 버튼을 누르면 공격력 바에 [fb191a]다른 색깔의 영역[E3D3B4]이 생깁니다.",
        "[E3D3B4]잠시 후 공격력 바 아래에 있는 [fb191a]노란색 화살표[E3D3B4]가 \n[fb191a]우측[E3D3B4]으로 "
        "한번 [fb191a]좌측[E3D3B4]으로 한번 이동합니다.\n[fb191a]다른 색깔의 영역들 안[E3D3B4]에 있을 "
        "때[fb191a]정지 버튼[E3D3B4]을 눌러 멈추세요.",
        "[E3D3B4]멈춘 [fb191a]노란색 화살표[E3D3B4]가 [fb191a]가리키는 영역[E3D3B4]에 따라 "
        "[fb191a]점수[E3D3B4]가 결정됩니다.\n[fb191a]회색 영역[E3D3B4]은[fb191a]꽝[E3D3B4]이니 "
        "주의하세요.\n[fb191a]다른 색깔의 영역들[E3D3B4]은[fb191a]좁을수록 높은 점수[E3D3B4]를 얻을 수 "
        "있으며 더 많은 보상을 받을 수 있습니다.",
    };

protected:
    std::span<const std::string_view> PageTexts() const override { return PAGES; }
    std::string_view ImagePath() const override { return IMAGE_PATH; }
};
