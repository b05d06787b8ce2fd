// The reset registry: every registered reset runs, band by band and by name within a band, whatever order the
// registrars were made in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/StaticReset.h"

namespace {

std::vector<std::string> gRan;

using Band = engine::StaticReset::Band;

// Made in an order that is neither the bands' nor the names'.
const engine::StaticReset kLate{"a late one", [] { gRan.push_back("a late one"); }, Band::Last};
const engine::StaticReset kNormalB{"b", [] { gRan.push_back("b"); }};
const engine::StaticReset kEarly{"z early one", [] { gRan.push_back("z early one"); }, Band::First};
const engine::StaticReset kNormalA{"a", [] { gRan.push_back("a"); }, Band::Normal};

TEST(StaticResetTest, RunsEveryResetFirstBandFirstAndByNameWithinABand) {
    gRan.clear();
    engine::ResetAllStatics();
    const std::vector<std::string> expected = {"z early one", "a", "b", "a late one"};
    EXPECT_EQ(gRan, expected);
    // The engine itself keeps no statics of its own, so this program's registry holds just these.
    EXPECT_EQ(engine::RegisteredStaticResets(), expected);
}

TEST(StaticResetTest, RunsThemAgainOnEveryCall) {
    gRan.clear();
    engine::ResetAllStatics();
    engine::ResetAllStatics();
    EXPECT_EQ(gRan.size(), 8u);
}

}  // namespace
