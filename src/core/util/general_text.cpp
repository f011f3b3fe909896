/*
 * Keeps one process-wide text callback in a function-local static, so it is constructed on first
 * use even when another file's static initialiser installs it.
 */
#include "core/util/general_text.h"

#include <utility>

namespace {
VxGeneralText::Source& CurrentSource() {
    static VxGeneralText::Source source;
    return source;
}
}  // namespace

void VxGeneralText::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

bool VxGeneralText::HasSource() {
    return static_cast<bool>(CurrentSource());
}

std::string VxGeneralText::Get(int id) {
    const Source& source = CurrentSource();
    return source ? source(id) : std::string();
}
