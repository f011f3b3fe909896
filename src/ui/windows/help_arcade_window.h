#pragma once
// VxHelpArcadeWindow: the help pages of the arcade dungeon ("root_help", pushed), 4 pages.
#include <array>
#include <span>
#include <string_view>

#include "ui/windows/help_page_window.h"

class VxHelpArcadeWindow : public VxHelpPageWindow {
    ENGINE_COMPONENT(VxHelpArcadeWindow, VxHelpPageWindow)

public:
    static constexpr std::string_view IMAGE_PATH = "texture/help/arcade_help_{0}";
    static constexpr std::array<std::string_view, 4> PAGES = {
        "[fb191a]제한 시간 [E3D3B4]안에 강력한 적들을 물리쳐야 합니다.\n[fb191a]공격력[E3D3B4]은 클리어 한 "
        "스테이지 [fb191a]1000당 1 데미지[E3D3B4]로 환산합니다.",
        "[E3D3B4]화면 어디든 [fb191a]터치하여 드래그[E3D3B4]하면 캐릭터를 움직일 수 있으며,[fb191a]화면에서 "
        "손을 때면[E3D3B4] 검기를 발사하여 적을 공격합니다. ",
        "[E3D3B4]적에게 [fb191a]가까이 접근하여 공격[E3D3B4]을 시전 하면 기를 응축하여 \n[fb191a]강력한 "
        "피해[E3D3B4]를 입힐 수 있습니다. ",
        "[E3D3B4]다양한 패턴을 공략하여 적들을 물리치세요!",
    };

protected:
    std::span<const std::string_view> PageTexts() const override { return PAGES; }
    std::string_view ImagePath() const override { return IMAGE_PATH; }
};
