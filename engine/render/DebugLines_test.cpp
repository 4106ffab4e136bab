// Debug lines: a line lives through the frame that asked for it, or for its duration.
#include "engine/render/DebugLines.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

class DebugLinesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("Camera")->AddComponent<Camera>();  // the frames are rendered
  }
  void TearDown() override {
    DebugLines::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(DebugLinesTest, ALineWithoutADurationLastsOneFrameAndATimedOneItsSeconds) {
  DebugLines::DrawRay({1, 2, 3}, {0, 0, 5}, Color::yellow());
  DebugLines::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red(), 0.5f);
  DebugLines::DrawScreenRect({50, 50, 100, 100}, Color::white());
  ASSERT_EQ(DebugLines::lines().size(), 2u);
  EXPECT_EQ(DebugLines::lines()[0].to, (Vector3{1, 2, 8}));
  Step(1);
  ASSERT_EQ(DebugLines::lines().size(), 1u);
  EXPECT_EQ(DebugLines::lines()[0].color, Color::red());
  EXPECT_TRUE(DebugLines::screenRects().empty());
  Step(20);  // a third of a second
  EXPECT_EQ(DebugLines::lines().size(), 1u);
  Step(15);
  EXPECT_TRUE(DebugLines::lines().empty());
}

}  // namespace
}  // namespace engine
