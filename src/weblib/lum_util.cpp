#include "weblib/lum_util.h"

#include <bit>

#include "engine/application.h"
#include "engine/utf8.h"

LumUtil& LumUtil::instance() {
    static LumUtil util;
    return util;
}

std::string LumUtil::getDeviceUniqueId() const {
    return engine::SystemInfo::deviceUniqueIdentifier();
}

std::int32_t LumUtil::getHash(std::string_view text) const {
    if (text.empty()) return 0;
    std::uint32_t m = 0xEDB88320u;
    std::uint32_t h = 0;
    for (const char16_t c : engine::text::ToUtf16(text)) {
        m = std::rotl(m, 1);
        h = m * h + static_cast<std::uint32_t>(c);
    }
    return static_cast<std::int32_t>(h);
}
