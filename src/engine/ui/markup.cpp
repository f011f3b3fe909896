#include "engine/ui/markup.h"

#include "engine/utf8.h"

namespace engine::ui {
namespace {

int HexValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Reads `digits` hex digits at s[at]; false when any is not a hex digit.
bool ReadHexColor(std::u32string_view s, std::size_t at, int digits, Color& out) {
    int channel[4] = {255, 255, 255, 255};
    for (int i = 0; i < digits / 2; ++i) {
        const int hi = HexValue(s[at + 2 * i]);
        const int lo = HexValue(s[at + 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i] = hi * 16 + lo;
    }
    out = Color(channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f);
    return true;
}

enum class TagKind {
    None,
    PushColor,
    PopColor,
    Bold,
    BoldEnd,
    Italic,
    ItalicEnd,
    Underline,
    UnderlineEnd,
    Strike,
    StrikeEnd,
    Sub,
    SubEnd,
    Sup,
    SupEnd,
    IgnoreColor,
    IgnoreColorEnd,
    LiteralBracket,  // "[[]"
    LiteralAngle,    // "[<]"
};

struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
};

bool Matches(std::u32string_view s, std::size_t at, std::u32string_view word) {
    return s.size() - at >= word.size() && s.substr(at, word.size()) == word;
}

// The tag starting at s[at] (which is '[' or '<'), or kind None when it is not one.
Tag ReadTag(std::u32string_view s, std::size_t at) {
    struct Fixed {
        std::u32string_view text;
        TagKind kind;
    };
    static constexpr Fixed kFixed[] = {
        {U"[-]", TagKind::PopColor},        {U"[b]", TagKind::Bold},
        {U"[/b]", TagKind::BoldEnd},        {U"[i]", TagKind::Italic},
        {U"[/i]", TagKind::ItalicEnd},      {U"[u]", TagKind::Underline},
        {U"[/u]", TagKind::UnderlineEnd},   {U"[s]", TagKind::Strike},
        {U"[/s]", TagKind::StrikeEnd},      {U"[sub]", TagKind::Sub},
        {U"[/sub]", TagKind::SubEnd},       {U"[sup]", TagKind::Sup},
        {U"[/sup]", TagKind::SupEnd},       {U"[c]", TagKind::IgnoreColor},
        {U"[/c]", TagKind::IgnoreColorEnd}, {U"[[]", TagKind::LiteralBracket},
        {U"[<]", TagKind::LiteralAngle},    {U"<b>", TagKind::Bold},
        {U"</b>", TagKind::BoldEnd},
    };
    for (const Fixed& f : kFixed)
        if (Matches(s, at, f.text)) return {f.kind, f.text.size(), {}};
    if (s[at] != U'[') return {};
    for (int digits : {6, 8}) {
        const std::size_t len = static_cast<std::size_t>(digits) + 2;
        if (s.size() - at < len || s[at + len - 1] != U']') continue;
        Tag tag{TagKind::PushColor, len, {}};
        if (ReadHexColor(s, at + 1, digits, tag.color)) return tag;
    }
    return {};
}

}  // namespace

std::string ParsedText::PlainUtf8() const {
    return text::EncodeUtf8(plain);
}

std::string ParsedText::RunUtf8(std::size_t i) const {
    if (i >= runs.size()) return {};
    return text::EncodeUtf8(std::u32string_view(plain).substr(runs[i].begin, runs[i].length));
}

ParsedText ParseMarkup(std::string_view utf8, bool supportEncoding) {
    ParsedText out;
    out.source = text::DecodeUtf8(utf8);
    const std::u32string_view s = out.source;
    out.plain.reserve(s.size());
    out.sourceStart.reserve(s.size());

    std::vector<Color> colors;
    TextStyle style;
    auto emit = [&](char32_t c, std::size_t start) {
        if (out.runs.empty() || out.runs.back().style != style) {
            out.runs.push_back({out.plain.size(), 0, style});
        }
        out.plain.push_back(c);
        out.sourceStart.push_back(start);
        ++out.runs.back().length;
    };

    std::size_t i = 0;
    while (i < s.size()) {
        const char32_t c = s[i];
        if (!supportEncoding || (c != U'[' && c != U'<')) {
            emit(c, i);
            ++i;
            continue;
        }
        const Tag tag = ReadTag(s, i);
        switch (tag.kind) {
            case TagKind::None:
                emit(c, i);
                ++i;
                continue;
            case TagKind::LiteralBracket:
                emit(U'[', i);
                break;
            case TagKind::LiteralAngle:
                emit(U'<', i);
                break;
            case TagKind::PushColor:
                colors.push_back(tag.color);
                break;
            case TagKind::PopColor:
                if (!colors.empty()) colors.pop_back();
                break;
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::BoldEnd:
                style.bold = false;
                break;
            case TagKind::Italic:
                style.italic = true;
                break;
            case TagKind::ItalicEnd:
                style.italic = false;
                break;
            case TagKind::Underline:
                style.underline = true;
                break;
            case TagKind::UnderlineEnd:
                style.underline = false;
                break;
            case TagKind::Strike:
                style.strike = true;
                break;
            case TagKind::StrikeEnd:
                style.strike = false;
                break;
            case TagKind::Sub:
                style.script = ScriptPosition::Sub;
                break;
            case TagKind::Sup:
                style.script = ScriptPosition::Super;
                break;
            case TagKind::SubEnd:
            case TagKind::SupEnd:
                style.script = ScriptPosition::Normal;
                break;
            case TagKind::IgnoreColor:
                style.ignoreColor = true;
                break;
            case TagKind::IgnoreColorEnd:
                style.ignoreColor = false;
                break;
        }
        i += tag.length;
        style.color = colors.empty() ? Color::white : colors.back();
    }
    return out;
}

std::string StripMarkup(std::string_view text) {
    return ParseMarkup(text, true).PlainUtf8();
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += "[[]";
        else if (c == '<')
            out += "[<]";
        else
            out += c;
    }
    return out;
}

std::size_t VisibleLength(std::string_view text, bool supportEncoding) {
    return ParseMarkup(text, supportEncoding).plain.size();
}

std::string VisiblePrefix(std::string_view text, std::size_t visibleCount, bool supportEncoding) {
    const ParsedText parsed = ParseMarkup(text, supportEncoding);
    if (visibleCount >= parsed.plain.size()) return std::string(text);
    const std::size_t cut = parsed.sourceStart[visibleCount];
    return text::EncodeUtf8(std::u32string_view(parsed.source).substr(0, cut));
}

}  // namespace engine::ui
