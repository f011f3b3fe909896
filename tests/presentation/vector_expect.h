#pragma once
// Vector comparison with a tolerance for the presentation tests, naming the axis that differs.
#include <gtest/gtest.h>

#include "engine/math.h"

namespace vxtest {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

}  // namespace vxtest
