#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // A linear tween of `x` that notes "<name> done" in the event list when it completes.
  Tween Move(const std::string& name, float end, float duration) {
    return tweens.To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { events.push_back(name + " done"); });
  }
  TweenCallback Note(const std::string& name) {
    return [this, name] { events.push_back(name); };
  }

  TweenManager tweens;
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, RunsPartsAndCallbacksInOrder) {
  Sequence s = tweens.CreateSequence();
  Tween fade = tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
  s.AppendCallback(Note("begin"))
      .Append(Move("a", 1.0f, 1.0f))
      .Join(fade)
      .AppendCallback(Note("middle"))
      .AppendInterval(0.5f)
      .Append(Move("b", 3.0f, 1.0f))  // continues from where "a" left x
      .Insert(0.25f, tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete(Note("inserted")))
      .OnComplete(Note("end"));

  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "inserted"}));
  tweens.Update(0.75f, 0.75f);  // 1.25 s: inside the interval
  EXPECT_EQ(x, 1.0f);
  tweens.Update(0.75f, 0.75f);  // 2.0 s: half-way through "b"
  EXPECT_FLOAT_EQ(x, 2.0f);
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "inserted", "a done", "middle", "b done", "end"}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, OneLargeStepStillRunsEverythingInOrder) {
  Sequence s = tweens.CreateSequence();
  s.Append(Move("a", 1.0f, 0.5f)).AppendCallback(Note("between")).Append(Move("b", 2.0f, 0.5f));
  tweens.Update(5.0f, 5.0f);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "between", "b done"}));
}

// A sequence built on the records a finished one gave back keeps none of its parts, and parts
// laid at one time run in the order they were added.
TEST_F(SequenceTest, ASequenceBuiltAgainOnFreedRecordsRunsOnlyItsOwnPartsInLaidOutOrder) {
  Sequence first = tweens.CreateSequence();
  for (int i = 0; i < 5; ++i) first.Append(Move("old" + std::to_string(i), 1.0f, 0.1f));
  tweens.Update(1.0f, 1.0f);
  ASSERT_FALSE(first.IsActive());
  events.clear();

  Sequence again = tweens.CreateSequence();
  again.Append(Move("a", 2.0f, 0.5f))
      .AppendCallback(Note("after a"))
      .Insert(0.0f, tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete(Note("at 0")))
      .Insert(0.5f, tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete(Note("also at 0.5")));
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0"}));
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0", "a done", "after a", "also at 0.5"}));
}

// Records reserved ahead (a scene's preload) are free ones: no tween counts them as live, a
// tween running meanwhile is left alone, and sequences built on them play as any other.
TEST_F(SequenceTest, ReservedRecordsStayFreeAndSequencesBuiltOnThemRun) {
  Tween running = tweens.To<float>([this] { return y; }, [this](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.ReserveSequences(6, 4);
  tweens.ReserveSequences(2, 8);  // fewer than are free: only more room
  EXPECT_EQ(tweens.activeCount(), 1u);
  Sequence s = tweens.CreateSequence();
  s.Append(Move("a", 2.0f, 0.5f)).AppendCallback(Note("between")).Append(Move("b", 3.0f, 0.5f));
  tweens.Update(0.5f, 0.5f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FALSE(running.IsActive());
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "between", "b done"}));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoPlaysBack) {
  Sequence restart = tweens.CreateSequence();
  restart.Append(Move("a", 1.0f, 1.0f)).Append(Move("b", 2.0f, 1.0f)).SetLoops(2);
  tweens.Update(2.5f, 2.5f);  // second cycle, half-way through "a" again
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "b done"}));
  tweens.Update(1.5f, 1.5f);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_FALSE(restart.IsActive());

  x = 0.0f;
  events.clear();
  Sequence yoyo = tweens.CreateSequence();
  yoyo.Append(Move("a", 1.0f, 1.0f)).Append(Move("b", 2.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
  tweens.Update(1.5f, 1.5f);
  EXPECT_FLOAT_EQ(x, 1.5f);
  tweens.Update(1.0f, 1.0f);  // 0.5 s into the way back
  EXPECT_FLOAT_EQ(x, 1.5f);
  tweens.Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KeptAliveSequenceRestartsFromItsStart) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Note("turn")).Append(Move("a", 1.0f, 0.5f)).Append(Move("b", 0.0f, 0.5f)).SetAutoKill(false);
  tweens.Update(0.75f, 0.75f);
  s.Restart();
  EXPECT_EQ(x, 0.0f);
  tweens.Update(2.0f, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"turn", "a done", "turn", "a done", "b done"}));
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  tweens.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestInOrderWithoutDoesNot) {
  Sequence s = tweens.CreateSequence();
  s.Append(Move("a", 1.0f, 1.0f)).AppendCallback(Note("cb")).Append(Move("b", 2.0f, 1.0f)).OnComplete(Note("end"));
  tweens.Update(0.5f, 0.5f);
  s.Kill(true);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a done", "cb", "b done", "end"}));

  events.clear();
  x = 0.0f;
  Sequence t = tweens.CreateSequence();
  Tween part = Move("a", 1.0f, 1.0f);
  t.Append(part).OnComplete(Note("end"));
  tweens.Update(0.5f, 0.5f);
  t.Kill();
  tweens.Update(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = tweens.CreateSequence();
  inner.Append(Move("a", 1.0f, 1.0f)).Append(Move("b", 0.0f, 1.0f)).SetLoops(2);
  Sequence outer = tweens.CreateSequence();
  outer.Append(inner).AppendCallback(Note("after inner"));
  tweens.Update(3.5f, 3.5f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(inner.IsPlaying());
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(events.back(), "after inner");
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RefusesPartsThatCannotJoin) {
  LogCapture log(true);
  Tween running = Move("r", 1.0f, 5.0f);
  tweens.Update(0.1f, 0.1f);
  Sequence s = tweens.CreateSequence();
  s.Append(running);  // already started
  s.Append(s);        // itself
  Tween part = Move("p", 1.0f, 1.0f);
  s.Append(part);
  Sequence other = tweens.CreateSequence();
  other.Append(part);  // already in a sequence
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  part.Kill();  // parts go with their sequence
  EXPECT_TRUE(part.IsActive());
  tweens.Update(0.1f, 0.1f);
  s.AppendInterval(1.0f);  // locked once started
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "once the sequence has started"));
  EXPECT_TRUE(running.IsActive());
  EXPECT_EQ(tweens.activeCount(), 2u);  // running and s; "other" stayed empty, so it ended at once
}

}  // namespace
}  // namespace engine
