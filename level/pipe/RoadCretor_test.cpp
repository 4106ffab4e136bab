#include "level/pipe/RoadCretor.h"

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "level/triggers/PlayerActionTriggers.h"
#include "player/RoadFollower.h"
#include "testing/LevelTriggerTest.h"

namespace {

using Status = RoadLeftRightStatus;

class RoadCretorTest : public LevelTriggerTest {
 protected:
  RoadCretorTest() { RoadCretor::leftRightStatus = Status::NORMAL; }
  ~RoadCretorTest() override { RoadCretor::leftRightStatus = Status::NORMAL; }

  // Builder: the builder every piece of the section carries in its template.
  static RoadCretor* Builder(engine::GameObject* piece) {
    auto* builder = piece->GetComponentInChildren<RoadCretor>();
    EXPECT_NE(builder, nullptr) << piece->name() << " carries no builder";
    return builder;
  }
  static engine::GameObject* PieceOf(Path* path) { return path->roadObject(); }
  // Step: one step from `piece`; the piece it placed.
  engine::GameObject* BuildFrom(engine::GameObject* piece) {
    Builder(piece)->CreateRoad();
    return RoadCretor::nextRoadPath ? PieceOf(RoadCretor::nextRoadPath.Get()) : nullptr;
  }
  void OnLane(float x) { heroine->transform()->SetLocalPosition({x, 0.0f, 0.0f}); }
};

TEST_F(RoadCretorTest, TheWholeCycleWithTheLeftPipe) {
  engine::GameObject* first = ObjectPool::DefaultObjectPool()->GetObjectFromPool("road-seaaaa");
  ASSERT_NE(first, nullptr);
  first->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  Path* firstPath = first->GetComponentInChildren<Path>();
  firstPath->CorrectPath();
  EXPECT_FALSE(RoadCretor::BuildsPast(firstPath)) << "a sea road the builder did not lay is the chain's";
  Builder(first)->buildsNext = true;  // as if the builder had laid it
  const engine::Vector3 end = firstPath->GetPathElement(firstPath->GetPathLength() - 1);

  engine::GameObject* sea = BuildFrom(first);
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->name(), "road-seaaaa");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::SPLIT);
  EXPECT_EQ(heroine->roadFollower->pathAhead.Get(), RoadCretor::nextRoadPath.Get());
  EXPECT_NEAR(sea->transform()->position().z, end.z, 1e-3f);  // placed at the end of the first

  Builder(sea)->CreateRoad();  // the split: two pipe starts and the freezer
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::TBD);
  ASSERT_TRUE(RoadCretor::leftStartSection && RoadCretor::rightStartSection);
  EXPECT_EQ(PieceOf(RoadCretor::nextRoadPath.Get()), sea);  // the split sets no next road
  const engine::Vector3 left = PieceOf(RoadCretor::leftStartSection.Get())->transform()->position();
  const engine::Vector3 right = PieceOf(RoadCretor::rightStartSection.Get())->transform()->position();
  engine::GameObject* freezer = engine::GameObject::Find("LeftRightFreezer");
  ASSERT_NE(freezer, nullptr);
  EXPECT_NEAR(engine::Vector3::Distance(left, right), 6.0f, 1e-3f);
  EXPECT_LT(engine::Vector3::Distance((left + right) * 0.5f, freezer->transform()->position()), 1e-3f);

  OnLane(-3.0f);
  engine::GameObject* rightStart = PieceOf(RoadCretor::rightStartSection.Get());
  Builder(rightStart)->CreateRoad();  // she is not on its side: the step waits
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::TBD);
  engine::GameObject* curve = BuildFrom(PieceOf(RoadCretor::leftStartSection.Get()));
  EXPECT_EQ(curve->name(), "pipecurveleft");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::LEFT3);

  engine::GameObject* pipeEnd = BuildFrom(curve);
  EXPECT_EQ(pipeEnd->name(), "pipestraightleftEnd");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::LEFT4);
  engine::GameObject* sea1 = BuildFrom(pipeEnd);
  EXPECT_EQ(sea1->name(), "road-seaaaa");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::LEFT5);
  engine::GameObject* sea2 = BuildFrom(sea1);
  EXPECT_EQ(sea2->name(), "road-seaaaa");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::SPLIT);  // via NORMAL, and the cycle begins again
  EXPECT_EQ(heroine->roadFollower->pathAhead.Get(), RoadCretor::nextRoadPath.Get());
  // The second sea road after the pipes hands the road back to the chain: its builder lays nothing.
  EXPECT_TRUE(RoadCretor::BuildsPast(sea1->GetComponentInChildren<Path>()));
  EXPECT_FALSE(RoadCretor::BuildsPast(RoadCretor::nextRoadPath.Get()));
  Builder(sea2)->CreateRoad();
  EXPECT_EQ(PieceOf(RoadCretor::nextRoadPath.Get()), sea2);
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::SPLIT);

  // The next section's split gives this one's lane freezer back and takes it again: one freezer
  // serves every section, so the pool does not grow by a freezer a section.
  engine::GameObject* nextSea = ObjectPool::DefaultObjectPool()->GetObjectFromPool("road-seaaaa");
  nextSea->transform()->SetPosition({0.0f, 0.0f, 600.0f});
  nextSea->GetComponentInChildren<Path>()->CorrectPath();
  Builder(nextSea)->buildsNext = true;
  Builder(nextSea)->CreateRoad();
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::TBD);
  EXPECT_EQ(RoadCretor::splitFreezer.Get(), freezer);
  EXPECT_EQ(engine::Object::FindObjectsOfType<LeftRightFreezer>().size(), 1u);
}

TEST_F(RoadCretorTest, TheRightPipeAndTheHeroinesRoadFollowerContact) {
  RoadCretor::leftRightStatus = Status::SPLIT;
  engine::GameObject* sea = ObjectPool::DefaultObjectPool()->GetObjectFromPool("road-seaaaa");
  sea->transform()->SetPosition({});
  sea->GetComponentInChildren<Path>()->CorrectPath();
  Builder(sea)->buildsNext = true;
  Builder(sea)->CreateRoad();
  OnLane(3.0f);
  auto* builder = PieceOf(RoadCretor::rightStartSection.Get())->GetComponentInChildren<RoadCretor>();
  ASSERT_NE(builder, nullptr);
  // Her body in the air over the volume meets nothing; the road follower's volume below her does.
  const Path* before = RoadCretor::nextRoadPath.Get();
  builder->OnTriggerEnter(body->GetComponent<engine::Collider>());
  EXPECT_EQ(RoadCretor::nextRoadPath.Get(), before);
  engine::GameObject* onRoad = heroine->roadFollower->gameObject();
  builder->OnTriggerEnter(onRoad->AddComponent<engine::BoxCollider>());
  ASSERT_TRUE(RoadCretor::nextRoadPath);
  EXPECT_EQ(PieceOf(RoadCretor::nextRoadPath.Get())->name(), "pipecurveright");
  EXPECT_EQ(BuildFrom(PieceOf(RoadCretor::nextRoadPath.Get()))->name(), "pipestraightright");
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::RIGHT4);
  // The start beside the chosen one is no longer hers: its builder lays nothing, whatever her lane.
  OnLane(-3.0f);
  EXPECT_TRUE(RoadCretor::IsOtherSidesStart(RoadCretor::leftStartSection.Get()));
  Builder(PieceOf(RoadCretor::leftStartSection.Get()))->CreateRoad();
  EXPECT_EQ(RoadCretor::leftRightStatus, Status::RIGHT4);

  engine::Object::DestroyImmediate(builder->gameObject());
  EXPECT_FALSE(RoadCretor::leftStartSection);
  EXPECT_FALSE(RoadCretor::nextRoadPath);
}

}  // namespace
