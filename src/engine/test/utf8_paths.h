// engine::test::ForEachUtf8ToUtf16Path: runs a check once on each way the UTF-8 -> UTF-16LE
// conversion can take on this CPU (the portable loop always), with the way as its argument; the cap
// is lifted again afterwards, a failed check included.
#pragma once

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace engine::test {

template <class Check>
void ForEachUtf8ToUtf16Path(const Check& check) {
    using engine::text::Utf8ToUtf16Path;
    struct Uncap {
        ~Uncap() { engine::text::CapUtf8ToUtf16Path(Utf8ToUtf16Path::kWide); }
    } uncap;
    int taken = 0;
    for (Utf8ToUtf16Path path : {Utf8ToUtf16Path::kWide, Utf8ToUtf16Path::kShuffle, Utf8ToUtf16Path::kPortable}) {
        engine::text::CapUtf8ToUtf16Path(path);
        if (engine::text::Utf8ToUtf16PathInUse() != path) continue;  // not on this CPU
        ++taken;
        SCOPED_TRACE(::testing::Message() << "way " << static_cast<int>(path));
        check(path);
    }
    EXPECT_GE(taken, 1);
}

}  // namespace engine::test
