// Text metrics stub and line layout for labels (nothing is rasterised).
//
// Metrics: a glyph advances fontSize * 0.5 (fontSize * 1 for Hangul, CJK and fullwidth forms)
// plus spacingX; a line is fontSize + spacingY high. The printed size is the widest kept line by
// the number of kept lines times the line height.
//
// Decisions:
// - Wrapping is greedy by words: a line breaks after a space (the space is dropped) or before or
//   after a wide glyph; a word longer than the width breaks at the last glyph that fits, and a line
//   always keeps at least one glyph, so a zero width gives one glyph per line.
// - Clamping keeps the lines whose bottom lies within maxHeight.
// - Shrinking takes the largest font size (down to 1) at which the wrapped text fits the height and
//   the line limit; what still does not fit at size 1 is clamped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine::ui {

bool IsWideGlyph(char32_t c);
float GlyphAdvance(char32_t c, int fontSize, int spacingX);
float LineWidth(std::u32string_view line, int fontSize, int spacingX);

struct TextLayoutSettings {
    int fontSize = 16;
    int spacingX = 0;
    int spacingY = 0;
    bool wrap = true;  // wrap at maxWidth
    float maxWidth = 0;
    bool clampHeight = false;  // drop lines below maxHeight
    bool shrink = false;       // lower the font size until the text fits (implies clamping)
    float maxHeight = 0;
    int maxLineCount = 0;  // 0: any number
};

struct TextLine {
    std::size_t begin = 0;  // index into the laid-out text
    std::size_t length = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;  // the kept lines
    int fontSize = 0;             // the size used (lower than asked when shrunk)
    Vector2 printedSize;
    bool truncated = false;  // lines were dropped

    // The kept lines joined with line breaks.
    std::u32string Joined(std::u32string_view text) const;
};

TextLayout LayoutText(std::u32string_view text, const TextLayoutSettings& settings);

}  // namespace engine::ui
