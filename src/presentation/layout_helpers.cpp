/*
 * Fits positions and sizes of UI elements to measured text, sprite sizes and the screen. Most
 * components do their work once in Start, so a later change of text needs another UpdateAlign
 * where there is one. The popup refits after each SetText, and the typewriter works every frame on
 * a copy of the text it took in Awake. References that are not set are skipped, leaving the layout
 * as authored.
 */
#include "presentation/layout_helpers.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/util/util.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/text/parse.h"
#include "engine/time.h"
#include "engine/utf8.h"

namespace {

// The width a widget takes in a row: a label's printed width, a texture's or a sprite's own width;
// none for other kinds.
std::optional<float> RowWidth(engine::ui::Widget& widget) {
    // A label counts with the size of its printed text, not with its widget width, which may be
    // larger than the text.
    if (auto* label = dynamic_cast<engine::ui::Label*>(&widget)) return label->printedSize().x;
    if (dynamic_cast<engine::ui::Texture*>(&widget) || dynamic_cast<engine::ui::Sprite*>(&widget))
        return static_cast<float>(widget.width);
    return std::nullopt;
}

void SetLocalX(engine::Transform& t, float x) {
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

}  // namespace

// ---- VxGuiAlign ----

void VxGuiAlign::Start() {
    UpdateAlign();
}

void VxGuiAlign::UpdateAlign() {
    m_totalWidth = 0;
    std::vector<std::pair<engine::ui::Widget*, float>> row;
    for (const auto& ref : m_widgets) {
        engine::ui::Widget* widget = ref.get();
        if (!widget) continue;
        const std::optional<float> width = RowWidth(*widget);
        if (!width) continue;
        row.emplace_back(widget, *width + m_offset);
        m_totalWidth += *width + m_offset;
    }
    // Returns before the trailing gap is taken off, so an empty row keeps a total of 0 instead of
    // a negative one.
    if (row.empty()) return;
    m_totalWidth -= m_offset;
    // Widths 100 and 50 with an offset of 10 add up to 160, so the widgets go to x = -80 and 30.
    // Each x is the left end of a widget, so the row is centred when the widgets have their pivot
    // on the left.
    float x = -m_totalWidth / 2;
    for (const auto& [widget, step] : row) {
        SetLocalX(widget->transform(), x);
        x += step;
    }
}

// ---- VxPivotLabel ----

void VxPivotLabel::Start() {
    engine::ui::Label* label = m_label.get();
    if (!label) return;
    const engine::Vector3 at = label->transform().localPosition();
    // A label at x = 20 with 80 of printed text puts this object at 104. Both positions are local,
    // so the two objects need the same parent space, and the label's text has to start at its
    // pivot.
    transform().SetLocalPosition(engine::Vector3(label->printedSize().x + GAP + at.x, at.y, at.z));
}

// ---- VxPivotTexture ----

void VxPivotTexture::Start() {
    UpdateAlign();
}

void VxPivotTexture::UpdateAlign() {
    engine::ui::Texture* tex = m_tex.get();
    engine::ui::Label* label = GetComponent<engine::ui::Label>();
    if (!tex || !label) return;
    const float w = static_cast<float>(tex->width);
    const float l = label->printedSize().x;
    // A texture 30 wide, an offset of 4 and a text of 66 make 100 together, so the texture goes to
    // -50 and the label to -50 + 34 = -16. The label also takes over the texture's y and z.
    const float x = -(w + m_offset + l) / 2;
    engine::Transform& t = tex->transform();
    const engine::Vector3 at = t.localPosition();
    t.SetLocalPosition(engine::Vector3(x, at.y, at.z));
    transform().SetLocalPosition(engine::Vector3(w + m_offset + x, at.y, at.z));
}

// ---- VxResolutionScrollView ----

void VxResolutionScrollView::Start() {
    const engine::ui::Sprite* board = m_sprBoard.get();
    if (engine::ui::Panel* panel = m_panel.get(); panel && board)
        panel->baseClipRegion =
            engine::Vector4(0, 0, static_cast<float>(board->width), static_cast<float>(board->height));
    // Done after the clip region is set, so the view is reset against its new size.
    if (engine::ui::ScrollView* sv = m_sv.get()) sv->ResetPosition();
    // Disabled only while playing; in the editor the component stays enabled.
    if (engine::Application::isPlaying()) SetEnabled(false);
}

// ---- VxResolutionTexture ----

void VxResolutionTexture::Start() {
    engine::ui::Texture* tex = GetComponent<engine::ui::Texture>();
    if (!tex) return;
    const float ratio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The exact comparison works because 0.75 has an exact float value, and a 3:4 screen such as
    // 1536 by 2048 divides to precisely that.
    if (ratio == KEPT_RATIO) return;
    const int side = engine::Screen::height() + MARGIN;
    tex->SetDimensions(side, side);
}

// ---- VxPopupModifyByText ----

void VxPopupModifyByText::Awake() {
    VxBehaviour::Awake();
    m_sprite = GetComponent<engine::ui::Sprite>();
    m_labName = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), NAME_LABEL);
    m_labDesc = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), DESC_LABEL);
}

void VxPopupModifyByText::SetText(const std::string& name, const std::string& description) {
    if (engine::ui::Label* label = m_labName.get()) label->text = name;
    if (engine::ui::Label* label = m_labDesc.get()) label->text = description;
    StopRoutine(m_fitRoutine);
    m_fitRoutine = StartRoutine(CoFitHeight(), "CoFitHeight");
}

engine::Routine VxPopupModifyByText::CoFitHeight() {
    // Waits for the end of the frame before measuring the description that SetText has just
    // changed.
    co_await engine::WaitEndOfFrame{};
    // Read after the wait, since the objects may have been destroyed in the meantime.
    engine::ui::Sprite* sprite = m_sprite.get();
    engine::ui::Label* desc = m_labDesc.get();
    if (!sprite || !desc) co_return;
    // A description 40 high gives a sprite of 40 + 56 = 96; fractions are cut off.
    sprite->height = static_cast<int>(desc->printedSize().y + EXTRA_HEIGHT);
}

// ---- VxTyping ----

void VxTyping::Awake() {
    VxBehaviour::Awake();
    m_label = GetComponent<engine::ui::Label>();
    m_fullText = m_label ? m_label->text : std::string();
    m_length = static_cast<int>(engine::text::CodePointCount(m_fullText));
    m_shownCount = 0;
    // Time per character: 2 seconds for 10 characters gives 0.2 each. An empty text gets 0 here,
    // which avoids dividing by zero, and Update skips it.
    m_charTime = m_length > 0 ? m_typingTime / static_cast<float>(m_length) : 0.0f;
}

void VxTyping::Update() {
    if (m_length <= 0) return;
    const float dt = engine::Time::deltaTime();
    // While the pause runs, the full text stays on the label. When it ends, the count returns to 0
    // and typing resumes in the same frame.
    if (m_waitLeft > 0) {
        m_waitLeft -= dt;
        if (m_waitLeft > 0) return;
        m_shownCount = 0;
    }
    m_totalTime += dt;
    m_charTimer += dt;
    if (m_charTimer >= m_charTime) {
        m_shownCount += 1;
        // Subtracting instead of resetting to 0 carries the surplus over, so the pace does not
        // drift. At most one character is added per frame.
        m_charTimer -= m_charTime;
        if (m_shownCount >= m_length) {
            m_shownCount = m_length;
            m_waitLeft = m_delayTime;
        }
    }
    ShowTyped();
}

void VxTyping::ShowTyped() {
    engine::ui::Label* label = m_label.get();
    if (!label) return;
    std::size_t pos = 0;
    // Turns the character count into a byte position, because substr counts bytes. With two
    // characters of "aéb" shown, pos ends at 3, after the two bytes of "é".
    for (int i = 0; i < m_shownCount && pos < m_fullText.size(); ++i)
        engine::text::DecodeNextUtf8(m_fullText, pos);
    label->text = m_fullText.substr(0, pos);
}

// ---- VxVersion ----

int VxVersion::GetVersionNumber() const {
    const engine::ui::Label* label = m_labVersion.get();
    const std::string text = label ? label->text : std::string();
    // Split at the first colon, as in GetVersionName: "1.2:34" gives the number 34 and the name
    // "1.2".
    const std::size_t colon = text.find(':');
    const std::optional<std::int32_t> number =
        colon == std::string::npos ? std::nullopt
                                   : engine::text::ParseInt32(std::string_view(text).substr(colon + 1));
    if (!number) {
        engine::Log::Warning("VxVersion: no version number in \"" + text + "\"");
        return 0;
    }
    return *number;
}

std::string VxVersion::GetVersionName() const {
    const engine::ui::Label* label = m_labVersion.get();
    const std::string text = label ? label->text : std::string();
    // Without a colon, find returns npos, which substr takes as everything up to the end.
    return text.substr(0, text.find(':'));
}
