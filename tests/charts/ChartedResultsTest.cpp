#include <gtest/gtest.h>

#include <memory>

#include "charts/ChartedResults.h"

namespace tempora {
namespace {

std::unique_ptr<GameResults> Named(const char* name) {
    auto results = std::make_unique<GameResults>();
    results->fileName = name;
    return results;
}

TEST(ChartedResults, TheLatestGameComesFirst) {
    ChartedResults charted;
    charted.AddFirst(Named("first.res"));
    charted.AddFirst(Named("second.res"));
    charted.AddFirst(nullptr);  // nothing to chart
    ASSERT_EQ(charted.Count(), 2u);
    EXPECT_EQ(charted.At(0).fileName, "second.res");
    EXPECT_EQ(charted.At(1).fileName, "first.res");
}

}  // namespace
}  // namespace tempora
