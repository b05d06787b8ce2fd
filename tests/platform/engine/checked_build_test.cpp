// A build asked to keep its asserts (DRAGONEGG_ASSERTS, the sanitizer run in CI) really runs them: the
// option's -UNDEBUG has to come after the build type's -DNDEBUG to count.
#include <gtest/gtest.h>

#include <cassert>

TEST(CheckedBuildTest, AssertsRunInABuildThatKeepsThem) {
#ifndef DRAGONEGG_ASSERTS
    GTEST_SKIP() << "an ordinary optimised build: its asserts are compiled out";
#else
#ifdef NDEBUG
    FAIL() << "DRAGONEGG_ASSERTS is on but NDEBUG is still defined";
#endif
    int checked = 0;
    assert(++checked == 1);
    EXPECT_EQ(checked, 1) << "the assert's expression was not evaluated";
#endif
}
