/*
 * Compares two vectors one component at a time, so a failure tells which of x, y and z is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "host/math/Vector.h"

namespace host {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace host
