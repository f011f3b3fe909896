#include "engine/ui/text_layout.h"

#include <utility>

namespace engine::ui {
namespace {

// Breaks one paragraph [begin, end) of text into lines.
void WrapParagraph(std::u32string_view text, std::size_t begin, std::size_t end, const TextLayoutSettings& s,
                   int fontSize, std::vector<TextLine>& out) {
    if (!s.wrap) {
        out.push_back({begin, end - begin, LineWidth(text.substr(begin, end - begin), fontSize, s.spacingX)});
        return;
    }
    std::size_t lineStart = begin;
    while (true) {
        float width = 0;
        // The last place the line may end, and where the next line then starts.
        std::size_t breakEnd = std::u32string_view::npos;
        std::size_t breakNext = 0;
        float breakWidth = 0;
        std::size_t j = lineStart;
        bool broke = false;
        while (j < end) {
            const char32_t c = text[j];
            const float advance = GlyphAdvance(c, fontSize, s.spacingX);
            const bool wide = IsWideGlyph(c);
            if (j > lineStart && (c == U' ' || wide)) {
                // Breaking here ends the line before c; a space is dropped.
                breakEnd = j;
                breakNext = c == U' ' ? j + 1 : j;
                breakWidth = width;
            }
            if (j > lineStart && width + advance > s.maxWidth) {
                if (c == U' ') {
                    out.push_back({lineStart, j - lineStart, width});
                    lineStart = j + 1;
                } else if (breakEnd != std::u32string_view::npos) {
                    out.push_back({lineStart, breakEnd - lineStart, breakWidth});
                    lineStart = breakNext;
                } else {
                    out.push_back({lineStart, j - lineStart, width});
                    lineStart = j;
                }
                broke = true;
                break;
            }
            width += advance;
            ++j;
            if (wide && j < end) {
                breakEnd = j;
                breakNext = j;
                breakWidth = width;
            }
        }
        if (!broke) {
            out.push_back({lineStart, end - lineStart, width});
            return;
        }
    }
}

std::vector<TextLine> WrapAll(std::u32string_view text, const TextLayoutSettings& s, int fontSize) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find(U'\n', start);
        const std::size_t end = nl == std::u32string_view::npos ? text.size() : nl;
        WrapParagraph(text, start, end, s, fontSize, lines);
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool Fits(const std::vector<TextLine>& lines, const TextLayoutSettings& s, int fontSize) {
    if (s.maxLineCount > 0 && lines.size() > static_cast<std::size_t>(s.maxLineCount)) return false;
    const float lineHeight = static_cast<float>(fontSize + s.spacingY);
    return static_cast<float>(lines.size()) * lineHeight <= s.maxHeight;
}

}  // namespace

bool IsWideGlyph(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)        // Hangul Jamo
           || (c >= 0x2E80 && c <= 0x303F)     // CJK radicals, symbols and punctuation
           || (c >= 0x3040 && c <= 0x33FF)     // kana, Hangul compatibility Jamo, CJK compatibility
           || (c >= 0x3400 && c <= 0x4DBF)     // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // CJK unified ideographs
           || (c >= 0xA960 && c <= 0xA97F)     // Hangul Jamo extended A
           || (c >= 0xAC00 && c <= 0xD7FF)     // Hangul syllables, Jamo extended B
           || (c >= 0xF900 && c <= 0xFAFF)     // CJK compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)     // CJK compatibility forms
           || (c >= 0xFF00 && c <= 0xFF60)     // fullwidth forms
           || (c >= 0xFFE0 && c <= 0xFFE6)     // fullwidth signs
           || (c >= 0x20000 && c <= 0x3FFFF);  // CJK extensions B and later
}

float GlyphAdvance(char32_t c, int fontSize, int spacingX) {
    const float glyph = static_cast<float>(fontSize) * (IsWideGlyph(c) ? 1.0f : 0.5f);
    return glyph + static_cast<float>(spacingX);
}

float LineWidth(std::u32string_view line, int fontSize, int spacingX) {
    float width = 0;
    for (char32_t c : line) width += GlyphAdvance(c, fontSize, spacingX);
    return width;
}

std::u32string TextLayout::Joined(std::u32string_view text) const {
    std::u32string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back(U'\n');
        out.append(text.substr(lines[i].begin, lines[i].length));
    }
    return out;
}

TextLayout LayoutText(std::u32string_view text, const TextLayoutSettings& s) {
    TextLayout layout;
    int fontSize = s.fontSize < 1 ? 1 : s.fontSize;
    std::vector<TextLine> lines = WrapAll(text, s, fontSize);
    if (s.shrink && !Fits(lines, s, fontSize)) {
        // The largest size that fits (a binary search, so absurd sizes from data stay cheap).
        int lo = 1, hi = fontSize - 1;
        int best = 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Fits(WrapAll(text, s, mid), s, mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        fontSize = best;
        lines = WrapAll(text, s, fontSize);
    }
    const float lineHeight = static_cast<float>(fontSize + s.spacingY);
    std::size_t keep = lines.size();
    if (s.maxLineCount > 0 && keep > static_cast<std::size_t>(s.maxLineCount))
        keep = static_cast<std::size_t>(s.maxLineCount);
    if (s.clampHeight || s.shrink) {
        std::size_t fit = 0;
        while (fit < keep && static_cast<float>(fit + 1) * lineHeight <= s.maxHeight) ++fit;
        keep = fit;
    }
    layout.truncated = keep < lines.size();
    lines.resize(keep);

    float width = 0;
    for (const TextLine& line : lines) width = line.width > width ? line.width : width;
    layout.printedSize = Vector2(width, static_cast<float>(lines.size()) * lineHeight);
    layout.fontSize = fontSize;
    layout.lines = std::move(lines);
    return layout;
}

}  // namespace engine::ui
