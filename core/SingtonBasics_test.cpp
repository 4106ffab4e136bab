/*
 * Tests of three singleton bases and of the enum name lookup. Each singleton test uses a type of
 * its own, so the instance one test leaves behind is not the one another test asks for. They go
 * through first access, repeated access under a new name, and adoption of something already in the
 * scene. The lookup test then reads a small enum through a name table specialised for it.
 */
#include "core/SingtonBasics.h"

#include <gtest/gtest.h>

#include "core/BasicManager.h"
#include "core/EnumGetter.h"
#include "core/SingleTonBase.h"
#include "testing/EngineTest.h"

namespace {

class Login : public SingtonBasics<Login> {};
class Placed : public SingtonBasics<Placed> {};
// Counts the runs of OnInitInstance, so a test can tell a call that initialises again from one
// that merely returns the instance.
class Purchases : public BasicManager<Purchases> {
 public:
  void OnInitInstance() override { ++initialised; }
  int initialised = 0;
};
class Radar : public SingleTonBase<Radar> {};

class SingletonTest : public engine::EngineTest {};

TEST_F(SingletonTest, SingtonBasicsMakesOneInstanceAndRenamesItsObject) {
  Login* login = Login::shareInstance();
  // The default object name is the base's, not "Login"; a later InitInstance with a name renames
  // that same object.
  EXPECT_EQ(login->gameObject()->name(), "SingtonBasics");
  EXPECT_EQ(Login::sharedInstance(), login);
  EXPECT_EQ(Login::InitInstance("PlatformLogin"), login);
  EXPECT_EQ(login->gameObject()->name(), "PlatformLogin");
  EXPECT_EQ(Login::InitInstance(), login);
}

TEST_F(SingletonTest, SingtonBasicsAdoptsAnObjectOfItsName) {
  engine::GameObject* existing = engine::GameObject::Create("Placed");
  Placed* placed = Placed::InitInstance("Placed");
  EXPECT_EQ(placed->gameObject(), existing) << "the found object gets the component";
  // Destroying the object takes its component along, so the next access has to make a new
  // instance. That one is expected under "Placed", the name given to InitInstance earlier, and not
  // under the default.
  engine::Object::DestroyImmediate(existing);
  Placed* again = Placed::shareInstance();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->gameObject()->name(), "Placed");
}

TEST_F(SingletonTest, BasicManagerRunsItsSetUpOnInitialisation) {
  Purchases* purchases = Purchases::BasicInitInstance();
  EXPECT_EQ(purchases->gameObject()->name(), "BasicManager");
  EXPECT_EQ(purchases->initialised, 1);
  EXPECT_EQ(Purchases::BasicInitInstance("PurchaseManager"), purchases);
  // Set-up belongs to the call, not to the creation: the second BasicInitInstance returns the same
  // instance yet takes the count from 1 to 2.
  EXPECT_EQ(purchases->initialised, 2);
  EXPECT_EQ(purchases->gameObject()->name(), "PurchaseManager");
}

TEST_F(SingletonTest, SingleTonBaseIsNamedAfterItsTypeOrAdoptsAPlacedOne) {
  Radar* radar = Radar::Instance();
  EXPECT_EQ(radar->gameObject()->name(), "Radar");
  EXPECT_EQ(Radar::Instance(), radar);
  engine::Object::DestroyImmediate(radar->gameObject());
  // The object's name differs from the type's on purpose: Instance has to find the component by
  // its type.
  Radar* placed = engine::GameObject::Create("Placed radar")->AddComponent<Radar>();
  EXPECT_EQ(Radar::Instance(), placed);
}

enum class Mission { AllKillAnyMonster = 0, Score = 1, Distance = 7 };

}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// that encloses its template, and ahead of the test, which uses it.
template <>
struct Tavori::EnumNames<Mission> {
  static constexpr std::pair<std::string_view, Mission> values[] = {
      {"AllKillAnyMonster", Mission::AllKillAnyMonster}, {"Score", Mission::Score}, {"Distance", Mission::Distance}};
};

namespace {

TEST(EnumGetterTest, NamesAreExactAndUnknownOnesFallBackToANumber) {
  Tavori::EnumGetter<Mission> missions;
  EXPECT_TRUE(missions.IsDefined("Score"));
  EXPECT_FALSE(missions.IsDefined("score"));
  // The fallback 0 would give AllKillAnyMonster, so getting Score shows that the name was found;
  // "score" on the next line does end at 0.
  EXPECT_EQ(missions.GetEnum("Score", 0), Mission::Score);
  EXPECT_EQ(missions.GetEnum("score", 0), Mission::AllKillAnyMonster);
  // No enumerator has the value 200: the fallback is cast as it is, not checked against the table.
  EXPECT_EQ(static_cast<int>(missions.GetEnum("", 200)), 200);
  EXPECT_EQ(missions.EnumStringDic().size(), 3u);
}

}  // namespace
