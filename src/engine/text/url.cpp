#include "engine/text/url.h"

namespace engine::text {

namespace {

std::string Escape(std::string_view text, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const bool kept = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                          b == '-' || b == '_' || b == '.' || b == '~';
        if (kept) {
            out.push_back(ch);
        } else if (b == ' ' && spaceAsPlus) {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0f]);
        }
    }
    return out;
}

}  // namespace

std::string UrlEncodeForm(std::string_view text) {
    return Escape(text, true);
}

std::string UrlEscapeComponent(std::string_view text) {
    return Escape(text, false);
}

}  // namespace engine::text
