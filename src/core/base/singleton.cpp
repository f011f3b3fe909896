/*
 * Finds a type name's last unqualified part in one pass, tracking bracket depth as it goes.
 */
#include "core/base/singleton.h"

namespace vx_singleton_detail {

std::string ShortTypeName(const std::string& qualified) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == ')') && depth > 0) {
            --depth;
        } else if (c == ':' && depth == 0 && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            // Only a :: at depth 0 moves the start, so ns::Box<a::B> gives Box<a::B>.
            start = i + 2;
            ++i;
        }
    }
    return qualified.substr(start);
}

}  // namespace vx_singleton_detail
