#include "model/Translate.h"

#include <gtest/gtest.h>

namespace zolga {
namespace {

TEST(Fill, PutsTheFiguresWhereTheTemplateSays) {
  EXPECT_EQ(Fill("%1年%2月", {"1560", "4"}), "1560年4月");
  // A translation may name the figures in another order.
  EXPECT_EQ(Fill("month %2 of %1", {"1560", "4"}), "month 4 of 1560");
  EXPECT_EQ(Fill("100%% %1", {"x"}), "100% x");
  EXPECT_EQ(Fill("%1%3", {"a"}), "a") << "a figure not given stays empty";
  EXPECT_EQ(Fill("ends in %", {}), "ends in %");
}

}  // namespace
}  // namespace zolga
