#pragma once
// VxHelpPageWindow: the paged help windows ("root_help", pushed): one illustration and one text per page,
// with left and right arrows; each kind gives its pages and its image path.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"

class VxHelpPageWindow : public VxWindow {
    ENGINE_COMPONENT(VxHelpPageWindow, VxWindow)

public:
    bool Init() override;
    void OnClickPrev();
    void OnClickNext();

    int Page() const { return m_page; }
    int LastPage() const { return static_cast<int>(m_pages.size()); }

protected:
    // The page texts, page 1 first, and the image path with "{0}" for the page number.
    virtual std::span<const std::string_view> PageTexts() const { return {}; }
    virtual std::string_view ImagePath() const { return {}; }

private:
    void ShowPage();

    int m_page = 1;
    std::map<int, std::string> m_pages;
    engine::Ref<engine::ui::Texture> m_texImg;
    engine::Ref<engine::ui::Label> m_labHelp;
    engine::Ref<engine::GameObject> m_btnLeft;
    engine::Ref<engine::GameObject> m_btnRight;
};
