// engine::test::ForEachUtf8ToUtf16Path / ForEachUtf16ToUtf8Path: run a check once on each way that
// packet conversion can take on this CPU (the portable loop always), with the way as its argument; the
// cap is lifted again afterwards, a failed check included.
#pragma once

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace engine::test {

namespace detail {

inline text::Utf8ToUtf16Path Cap(text::Utf8ToUtf16Path path) {
    return text::CapUtf8ToUtf16Path(path);
}
inline text::Utf16ToUtf8Path Cap(text::Utf16ToUtf8Path path) {
    return text::CapUtf16ToUtf8Path(path);
}
inline text::Utf8ToUtf16Path InUse(text::Utf8ToUtf16Path) {
    return text::Utf8ToUtf16PathInUse();
}
inline text::Utf16ToUtf8Path InUse(text::Utf16ToUtf8Path) {
    return text::Utf16ToUtf8PathInUse();
}

// Each way from the fastest (which caps nothing) to kPortable.
template <class Path, class Check>
void ForEachPath(const Check& check) {
    struct Uncap {
        ~Uncap() { Cap(Path{}); }
    } uncap;
    int taken = 0;
    for (int k = 0; k <= static_cast<int>(Path::kPortable); ++k) {
        const auto path = static_cast<Path>(k);
        Cap(path);
        if (InUse(path) != path) continue;  // not on this CPU
        ++taken;
        SCOPED_TRACE(::testing::Message() << "way " << k);
        check(path);
    }
    EXPECT_GE(taken, 1);
}

}  // namespace detail

template <class Check>
void ForEachUtf8ToUtf16Path(const Check& check) {
    detail::ForEachPath<text::Utf8ToUtf16Path>(check);
}

template <class Check>
void ForEachUtf16ToUtf8Path(const Check& check) {
    detail::ForEachPath<text::Utf16ToUtf8Path>(check);
}

}  // namespace engine::test
