#include "app/stages/StagePictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace {

class StagePicturesTest : public engine::EngineTest {};

// Each picture is due its seconds after the count started, a drawer is asked for that frame
// alone, and a stage that ends first leaves the later pictures untaken; without a drawer the
// pictures are taken all the same and say they were not drawn.
TEST_F(StagePicturesTest, PicturesAreDueTheirSecondsAfterTheCountAndAStageEndingFirstTakesNoMore) {
  std::vector<int> askedAt;
  StagePictures pictures({1.0f, 0.5f, 30.0f}, [&] {
    askedAt.push_back(engine::Time::frameCount());
    return false;
  });
  engine::Loop::Step(1.0f / 60.0f);
  const int start = engine::Time::frameCount();
  pictures.StartCounting();
  for (int frame = 0; frame < 90; ++frame) engine::Loop::Step(1.0f / 60.0f);
  pictures.Finish();
  EXPECT_EQ(askedAt, (std::vector<int>{start + 30, start + 60}));
  EXPECT_EQ(pictures.pictures().size(), 2u);
  EXPECT_FALSE(pictures.complete()) << "the 30 s picture came after the stage";
  EXPECT_FALSE(pictures.drawn());
  engine::Loop::Step(1.0f / 60.0f);
  EXPECT_EQ(askedAt.size(), 2u) << "nothing is taken once finished";
}

}  // namespace
