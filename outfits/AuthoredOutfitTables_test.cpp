// The authored outfit tables as the build ships them (build/resources/WWWText): every row reads,
// and the rows cover the rules the services have.
#include <gtest/gtest.h>

#include <set>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "outfits/DBSkinOpt.h"
#include "testing/EngineTest.h"

namespace {

// Clears the saved preferences, the services, the skin table and the mouth table before and after
// the test, because they are shared by the whole process. The mouth table needs its own reset, as
// DoClear leaves it loaded.
class AuthoredOutfitTablesTest : public engine::EngineTest {
 protected:
  AuthoredOutfitTablesTest() {
    Quillon::PlayerPrefs::ResetForTesting();
    ZorvServiceFactory::DestoryServiceFactory();
    DBSkinOpt::DoClear();
    LocDBSkin::ResetMouthsForTesting();
  }
  ~AuthoredOutfitTablesTest() override {
    ZorvServiceFactory::DestoryServiceFactory();
    DBSkinOpt::DoClear();
    LocDBSkin::ResetMouthsForTesting();
    Quillon::PlayerPrefs::ResetForTesting();
  }
};

TEST_F(AuthoredOutfitTablesTest, EveryOutfitTableReadsAndCoversEveryWay) {
  // Stops at once when the content has not been built, so that the counts below do not fail one
  // after another for the same reason.
  ASSERT_TRUE(engine::Resources::Exists("WWWText/EquipmentDataNeiGou")) << "build the content first";
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_EQ(factory->GetZorvCharacterData()->GetAllCharacterData().size(), 3u);
  EXPECT_FALSE(factory->GetZorvCharacterData()->GetCharacterData("c002")->isOpen);
  // A set keeps distinct values, so its size tells how many different ways the parts use, however
  // many parts share one.
  std::set<GetAway> ways;
  int sets = 0;
  for (const Equipment* set : factory->GetEquipmentService()->GetAllEquipmentsByCharacter(0)) {
    ++sets;
    for (const EquipmentPart& part : set->parts()) ways.insert(part.getaway);
  }
  EXPECT_GE(sets, 10);
  EXPECT_EQ(ways.size(), 27u) << "every way the codes give (HUODONG comes from none)";
  EXPECT_EQ(factory->GetEquipmentService()->GetAllEquipmentsByCharacter(2).size(), 1u);
  std::set<HairUnlockWay> hairWays;
  for (const Hair* hair : factory->GetHairService()->GetAllHair()) hairWays.insert(hair->GetWay);
  EXPECT_EQ(hairWays.size(), 22u);
  EXPECT_NE(factory->GetHairService()->GetHairFromModelName("c00_h48"), nullptr);
  std::set<std::string> costs;
  for (const LocDBSkin* skin : *DBSkinOpt::instance().getList4Character("c000")) {
    costs.insert(skin->costType);
    // A skin without mouth rows would still load and wear the fallback mouth, so the gap has to be
    // looked for here.
    EXPECT_FALSE(skin->MouthTextrueList.empty()) << skin->id;
  }
  EXPECT_EQ(costs.size(), 8u);
  // Choosing a skin on the role page plays the state named by its texture.
  auto rolePage = engine::AnimatorController::Load("Animators/RolePage");
  ASSERT_TRUE(rolePage) << rolePage.error();
  for (const std::string_view character : {"c000", "c001", "c002"}) {
    const std::vector<LocDBSkin*>* skins = DBSkinOpt::instance().getList4Character(character);
    ASSERT_NE(skins, nullptr) << character;
    for (const LocDBSkin* skin : *skins) {
      // FindState gives a negative index for an unknown state, so 0, the first state, counts as
      // found.
      EXPECT_GE(rolePage->layers().front().FindState(engine::AnimatorHash(skin->textrueID)), 0) << skin->textrueID;
    }
  }
  // Rejected rows are logged and loading goes on, so the counts above could still pass with a row
  // missing. This check stays last because the tables load on first use and their messages exist
  // only after the calls above. Warnings without the word "skipped" are tolerated.
  for (const engine::LogLine& line : log.lines()) {
    EXPECT_EQ(line.text.find("skipped"), std::string::npos) << line.text;
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

}  // namespace
