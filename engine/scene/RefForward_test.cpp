// Compiled without the definition of `Road`: holding, copying and resetting a Ref must not
// need it.
#include "engine/scene/RefForward_test.h"

#include <gtest/gtest.h>

namespace engine::reftest {

Junction Reversed(const Junction& junction) { return Junction{junction.next, junction.road}; }

void Forget(Junction& junction) {
  junction.road.Reset();
  junction.next = nullptr;
}

namespace {

TEST(RefForwardTest, AHandleToADeclaredOnlyTypeIsHeldCopiedAndResetWithoutItsDefinition) {
  Junction junction;
  EXPECT_EQ(junction.road.key(), 0u);
  Junction copy = Reversed(junction);
  EXPECT_EQ(copy.next.key(), junction.road.key());
  Forget(copy);
  EXPECT_EQ(copy.road.slot(), 0u);
  EXPECT_FALSE(copy.next.Is(nullptr));
}

}  // namespace
}  // namespace engine::reftest
