// The label markup parser and the label's text layout.
//
// Input: u8 settings (markup on or off, overflow mode), u8 font size, u16 width, u16 height, u8 line
// limit, then the label text. Nothing here throws.
// Checks: the runs cover the visible text in order and adjacent runs differ in style; every visible
// character has a source index, in order; the escaped form of a text shows exactly that text;
// the visible prefix of every length is as long as asked and shows the start of the text; the
// layout keeps lines inside the text and within the limits asked.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"
#include "engine/utf8.h"
#include "fuzz_support.h"

namespace {

namespace ui = engine::ui;

void CheckParsed(const ui::ParsedText& p) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        VX_FUZZ_CHECK(p.runs[i].begin == at && p.runs[i].length > 0);
        at += p.runs[i].length;
        if (i > 0) VX_FUZZ_CHECK(p.runs[i].style != p.runs[i - 1].style);
    }
    VX_FUZZ_CHECK(at == p.plain.size());
    VX_FUZZ_CHECK(p.sourceStart.size() == p.plain.size());
    for (std::size_t i = 0; i < p.sourceStart.size(); ++i) {
        VX_FUZZ_CHECK(p.sourceStart[i] < p.source.size());
        if (i > 0) VX_FUZZ_CHECK(p.sourceStart[i] > p.sourceStart[i - 1]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vxfuzz::Input in(data, size);
    const std::uint8_t settings = in.U8();
    const int fontSize = 1 + in.U8() % 64;
    const int width = in.U16() % 2048;
    const int height = in.U16() % 2048;
    const int maxLines = in.U8() % 8;
    const std::string_view text = in.RestText();
    const bool encoding = (settings & 1) != 0;

    const ui::ParsedText parsed = ui::ParseMarkup(text, encoding);
    CheckParsed(parsed);
    const std::size_t visible = ui::VisibleLength(text, encoding);
    VX_FUZZ_CHECK(visible == parsed.plain.size());
    if (!encoding) VX_FUZZ_CHECK(parsed.plain == engine::text::DecodeUtf8(text));
    if (encoding) VX_FUZZ_CHECK(ui::StripMarkup(text) == parsed.PlainUtf8());

    // Escaping makes any text literal.
    const std::string decoded = engine::text::EncodeUtf8(engine::text::DecodeUtf8(text));
    const ui::ParsedText escaped = ui::ParseMarkup(ui::EscapeMarkup(text));
    CheckParsed(escaped);
    VX_FUZZ_CHECK(escaped.PlainUtf8() == decoded);

    // The typewriter's prefixes.
    const std::size_t step = std::max<std::size_t>(1, visible / 16);
    for (std::size_t k = 0; k <= visible + 1; k += step) {
        const std::string prefix = ui::VisiblePrefix(text, k, encoding);
        const ui::ParsedText shown = ui::ParseMarkup(prefix, encoding);
        VX_FUZZ_CHECK(shown.plain.size() == std::min(k, visible));
        VX_FUZZ_CHECK(parsed.plain.compare(0, shown.plain.size(), shown.plain) == 0);
    }
    VX_FUZZ_CHECK(ui::VisiblePrefix(text, visible, encoding) == text);

    ui::TextLayoutSettings layout;
    layout.fontSize = fontSize;
    layout.spacingX = static_cast<int>(settings >> 4) - 8;
    layout.spacingY = static_cast<int>((settings >> 1) & 7) - 4;
    layout.wrap = (settings & 2) != 0;
    layout.maxWidth = static_cast<float>(width);
    layout.clampHeight = (settings & 4) != 0;
    layout.shrink = (settings & 8) != 0;
    layout.maxHeight = static_cast<float>(height);
    layout.maxLineCount = maxLines;
    const ui::TextLayout laid = ui::LayoutText(parsed.plain, layout);
    VX_FUZZ_CHECK(laid.fontSize >= 1 && laid.fontSize <= fontSize);
    if (maxLines > 0) VX_FUZZ_CHECK(static_cast<int>(laid.lines.size()) <= maxLines);
    std::size_t end = 0;
    for (const auto& line : laid.lines) {
        VX_FUZZ_CHECK(line.begin >= end && line.begin + line.length <= parsed.plain.size());
        end = line.begin + line.length;
    }
    return 0;
}
