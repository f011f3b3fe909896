#pragma once
// VxNoticeBoard: the list-and-detail layout shared by the notice and FAQ windows: a scroll list of
// "gui/cell_noti" cells under a grid, and a detail group "pos_detail" with a title label and a text
// list. The owning window keeps one and fills it.
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class TextList;
}  // namespace engine::ui

struct VxNoticeBoard {
    static constexpr std::string_view CELL_NOTI = "gui/cell_noti";

    // Finds the list (scroll view and grid) and the detail group of the window.
    void Find(VxWindow& window, std::string_view scrollViewName, std::string_view gridName);
    // The list shown and the detail hidden, or the reverse.
    void ShowList(bool list);
    // Destroys every cell of the grid.
    void Clear();
    // A new cell under the grid, named `name`, its first label showing `title`; none when the cell
    // template is missing.
    engine::GameObject* AddCell(const std::string& name, const std::string& title);
    void Reposition();
    // Shows the detail with a title and one paragraph of text.
    void ShowDetail(const std::string& title, const std::string& text);

    engine::Ref<engine::GameObject> m_scrollView;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::GameObject> m_goDetail;
    engine::Ref<engine::ui::Label> m_labTitle;
    engine::Ref<engine::ui::TextList> m_textList;
};
