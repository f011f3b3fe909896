// Label markup: colour and style tags inside label text.
//
//   [rrggbb] [rrggbbaa]   push a colour (hex digits in either case); "[-]" pops the last one
//   [b] [i] [u] [s]       bold, italic, underline, strike-through; closed by [/b] [/i] [/u] [/s]
//   [sub] [sup]           subscript, superscript; closed by [/sub] [/sup]
//   [c]                   ignore pushed colours (the label tint alone); closed by [/c]
//   <b> </b>              bold as well
//
// Decisions:
// - Anything else that looks like a tag ("[GM]", "[ff00]", "[B]", "[-") stays literal text.
// - Style tags are flags, not counters: "[b][b]x[/b]y" shows y plain. A closer without an opener
//   and "[-]" on an empty stack are consumed and change nothing.
// - "[[]" shows a literal "[" and "[<]" a literal "<", so EscapeMarkup can make any text literal
//   while keeping the tags of the surrounding format ("[E3D3B4]" + EscapeMarkup(nickname)).
// - A run's colour is the pushed colour (white when none); the label multiplies it with its tint.
// - A real line break character breaks the line; a backslash followed by "n" is two characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"

namespace engine::ui {

#define ENGINE_UI_SCRIPT_POSITIONS(X) X(Normal) X(Sub) X(Super)
ENGINE_ENUM(ScriptPosition, int, ENGINE_UI_SCRIPT_POSITIONS)

struct TextStyle {
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool ignoreColor = false;
    ScriptPosition script = ScriptPosition::Normal;

    friend bool operator==(const TextStyle& a, const TextStyle& b) {
        return a.color.Equals(b.color) && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline && a.strike == b.strike && a.ignoreColor == b.ignoreColor &&
               a.script == b.script;
    }
    friend bool operator!=(const TextStyle& a, const TextStyle& b) { return !(a == b); }
};

// A stretch of visible characters sharing one style: plain[begin, begin + length).
struct TextRun {
    std::size_t begin = 0;
    std::size_t length = 0;
    TextStyle style;
};

struct ParsedText {
    std::u32string plain;       // the visible characters, line breaks included
    std::vector<TextRun> runs;  // cover plain in order; adjacent runs differ in style
    // For each visible character, the index in the decoded source where it begins (an escape's
    // first character for "[[]"); tags before it lie below that index.
    std::vector<std::size_t> sourceStart;
    std::u32string source;  // the decoded source text

    // The visible text as UTF-8.
    std::string PlainUtf8() const;
    // The text of run i as UTF-8 (empty past the end).
    std::string RunUtf8(std::size_t i) const;
};

// Invalid UTF-8 becomes U+FFFD. With supportEncoding false every character is visible and the
// whole text is one white run.
ParsedText ParseMarkup(std::string_view text, bool supportEncoding = true);

// The visible text, tags removed.
std::string StripMarkup(std::string_view text);
// A text that shows exactly `text`, whatever tags it contains.
std::string EscapeMarkup(std::string_view text);
// Number of visible characters (code points).
std::size_t VisibleLength(std::string_view text, bool supportEncoding = true);
// The source cut after `visibleCount` visible characters, keeping the tags that come before the
// next visible character, so a typewriter shows colours at once. The whole text when the count
// covers it.
std::string VisiblePrefix(std::string_view text, std::size_t visibleCount, bool supportEncoding = true);

}  // namespace engine::ui
