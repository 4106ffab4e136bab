#include "layout/PageClip.h"

#include <gtest/gtest.h>

#include "server/net/GameGate.h"

namespace {

TEST(PageClipTest, EachClassWithItsOwnRectangleTakesItAndEveryOtherTheNormalOne) {
  const layout::PageClipRects rects{{0, 0.1f, 1, 0.8f}, {0, 0.2f, 1, 0.7f}, {0, 0.3f, 1, 0.6f},
                                    {0, 0.4f, 1, 0.5f}, {0, 0.5f, 1, 0.4f}, {0, 0.6f, 1, 0.3f}};
  const struct {
    ResolutionType screen;
    float y;
  } cases[] = {{ResolutionType::iPX, 0.2f},         {ResolutionType::Samsun, 0.3f},   {ResolutionType::iPadPro, 0.4f},
               {ResolutionType::SonyXperia1, 0.5f}, {ResolutionType::HuaWei, 0.6f},   {ResolutionType::SBSamsun, 0.1f},
               {ResolutionType::iphone, 0.1f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(layout::PageClipRect(c.screen, rects).y, c.y) << static_cast<int>(c.screen);
}

}  // namespace
