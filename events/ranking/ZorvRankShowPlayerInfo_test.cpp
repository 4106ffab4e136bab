/*
 * Checks the page of one ranked player from text to screen: the tests build a profile text, have
 * it read into a record, and then open the page with rows that carry such a text. Each test runs
 * on a save in a temporary folder, so the viewer's own data, used as the fallback for unknown
 * items, is that of a fresh role. The first tests need only the record. The last one builds a
 * small page by hand, wires its fields, steps once and then opens it several times in a row, so
 * its steps depend on the order they stand in.
 */
#include "events/ranking/ZorvRankShowPlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "outfits/DBSkinOpt.h"
#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "testing/PopupHubTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

// A profile text: the 18 items after the flag (weapon 2 at level 5, hair, skin 3, four parts, role
// level 7, multiplier, travel, best score, name, icon, transformed, gender, eye, mouth).
std::vector<std::string> ProfileItems() {
  // Positions matter, since tests overwrite items by index: skin is 3, best score 11, gender 15. A
  // flag put in front moves each up by one, so gender becomes 16.
  return {"2", "5", "c00_h01", "3", "e00_0", "e00_1", "e00_2", "e00_3", "7", "135", "9", "1234567", "Guest", "a002",
          "True", "FEMALE", "eyesball9", "zui02"};
}
// The separator goes before every item but the first: "2" and "5" give "2;5". A leading ";" would
// add an empty item and shift every position.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? ";" : "") + items[i];
  return text;
}

class PlayerDetailsTest : public PopupHubTest {
 protected:
  PlayerDetailsTest() { engine::testing::UseSaveIn(folder); }
  // The destructor's body runs before members are destroyed, so the preferences are reset while
  // the folder still exists.
  ~PlayerDetailsTest() override { PlayerPrefs::ResetForTesting(); }
  engine::testing::TempFolder folder;
};

TEST_F(PlayerDetailsTest, TheProfileIsReadByItsLengthWithOrWithoutTheFlag) {
  std::vector<std::string> flagged = ProfileItems();
  // The flag is "False" while the transformed item is "True", so the transformed check below would
  // fail if the flag were read in its place.
  flagged.insert(flagged.begin(), "False");
  const auto nineteen = ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(flagged));
  ASSERT_TRUE(nineteen);
  EXPECT_EQ(nineteen->WeaponID, "2");
  EXPECT_EQ(nineteen->WeaponATK, 5);
  EXPECT_TRUE(nineteen->WeaponISHuanHua);
  EXPECT_EQ(nineteen->PlayerZorvGender, ZorvGender::FEMALE);
  EXPECT_EQ(nineteen->PlayerHighScore, "1234567");
  EXPECT_EQ(nineteen->SkinID, "c00_body_003") << "skin 3 is k003";
  EXPECT_EQ(nineteen->PlayerCureEyeTexcure, "eyesball0") << "the eye is always the skin's";

  // Without the flag, 18 items: read from item 0; no mouth item (18 is not more than 18).
  const auto eighteen = ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(ProfileItems()));
  ASSERT_TRUE(eighteen);
  EXPECT_EQ(eighteen->WeaponID, "2");
  EXPECT_TRUE(eighteen->WeaponISHuanHua);
  EXPECT_EQ(eighteen->PlayerZorvGender, ZorvGender::FEMALE);
  EXPECT_NE(eighteen->PlayerCureMouthTexcure, "zui02");

  // 15 items with the flag: not transformed, gender unknown.
  std::vector<std::string> fifteen(flagged.begin(), flagged.begin() + 15);
  // Fifteen items are the flag plus items 0 to 13, so the text ends at the icon "a002", just
  // before the transformed item.
  const auto shortOne = ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(fifteen));
  ASSERT_TRUE(shortOne);
  EXPECT_FALSE(shortOne->WeaponISHuanHua);
  EXPECT_EQ(shortOne->PlayerZorvGender, ZorvGender::UNKNOW);

  std::vector<std::string> lower = flagged;
  // The gender is matched with its case: "male" in small letters counts as unknown and does not
  // fail the read.
  lower[16] = "male";
  EXPECT_EQ(ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(lower))->PlayerZorvGender, ZorvGender::UNKNOW);
  lower[4] = "0";
  EXPECT_EQ(ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(lower))->SkinID, "c00_body_000") << "skin 0 is k000";
  // The rows' gender comes from the same item.
  EXPECT_EQ(ProfileGender(Joined(flagged)), ZorvGender::FEMALE);
  // An unreadable text gives the rows SECRET, whereas the detail record uses UNKNOW for a gender
  // it cannot tell.
  EXPECT_EQ(ProfileGender("nonsense"), ZorvGender::SECRET);
}

TEST_F(PlayerDetailsTest, ABrokenProfileGivesNothingAndUnknownItemsFallBackToTheViewersOwn) {
  std::vector<std::string> items = ProfileItems();
  items[11] = "lots";
  EXPECT_FALSE(ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(items))) << "a best score that is not a number";
  EXPECT_FALSE(ZorvRankShowPlayerInfo::GetPlayerInfoList("True;2;5"));
  EXPECT_FALSE(ZorvRankShowPlayerInfo::GetPlayerInfoList(""));

  // The viewer's own record is taken first because it holds the values each replaced slot must
  // fall back to.
  const auto own = ZorvRankShowPlayerInfo::GetSelfInfo();
  ASSERT_TRUE(own);
  // Starting again from good items removes the "lots" score, which would otherwise fail the whole
  // read before any slot could fall back.
  items = ProfileItems();
  items[2] = "c00";      // a hair under five characters
  items[3] = "k012";     // a skin the table lacks
  items[5] = "e99_9";    // a part the table lacks
  items[0] = "9999";     // a weapon the table lacks
  const auto read = ZorvRankShowPlayerInfo::GetPlayerInfoList(Joined(items));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->HairID, own->HairID);
  EXPECT_EQ(read->EquipmenPart1, own->EquipmenPart1);
  EXPECT_EQ(read->WeaponID, own->WeaponID);
  EXPECT_EQ(read->SkinID, own->SkinID);
  // Four items were spoiled, hence at least four warnings; a further one does not break the test.
  EXPECT_GE(Lines(engine::LogLevel::Warning, "is unknown; the viewer's own is shown"), 4);
}

TEST_F(PlayerDetailsTest, TheOwnDetailsComeFromTheLocalServicesAndTheAccount) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* users = factory->GetZorvUserInfoService();
  // Taken from the table instead of written out, so the test still holds when the table's first
  // icon changes.
  const std::string firstIcon = factory->GetZorvGameDataService()->GetUserICON().front().ICONName;
  // One account text with the name and icon expected from it. A missing nickname or unreadable
  // text gives "Guest", and the icon falls back to the table's first.
  struct Case {
    const char* account;
    const char* name;
    std::string icon;
  };
  const Case cases[] = {
      {"", "Guest", firstIcon},
      {R"({"nickName":"TWlh","picString":"touxiang_moren"})", "TWlh", "touxiang_moren"},
      {R"({"picString":"b007"})", "Guest", firstIcon},
      {"not json", "Guest", firstIcon},
  };
  for (const Case& c : cases) {
    users->SetZorvUserInfo(c.account);
    const auto own = ZorvRankShowPlayerInfo::GetSelfInfo();
    ASSERT_TRUE(own) << c.account;
    // The record keeps the nickname exactly as the account stores it; decoding is checked on the
    // page's label in the next test.
    EXPECT_EQ(own->PlayerName, c.name) << c.account;
    EXPECT_EQ(own->PlayerHeadSprName, c.icon) << c.account;
  }
  const auto own = ZorvRankShowPlayerInfo::GetSelfInfo();
  WeaponService* weapons = factory->GetWeaponService();
  EXPECT_EQ(own->WeaponID, std::to_string(weapons->GetDefaultWeaponId()));
  EXPECT_EQ(own->WeaponATK, weapons->GetWeaponLevel(weapons->GetDefaultWeaponId()));
  EXPECT_EQ(own->SkinID, DBSkinOpt::instance().getLocDBSkinByKey("k000")->textrueID) << "a fresh role wears skin 0, read as k000";
  // The multiplier is kept as a whole number of hundredths, rounded to the nearest: 1.35 becomes
  // "135".
  EXPECT_EQ(own->PlayerMultiplier,
            std::to_string(std::lround(factory->GetGameStatisticsService()->GetScoreMultiplierWithGameStart() * 100)));
}

TEST_F(PlayerDetailsTest, ThePageShowsTheDetailsOrTellsThatTheyCannotBeRead) {
  engine::GameObject* page = engine::GameObject::Create("RankShowPlayerInfo");
  page->transform()->SetParent(root->transform(), false);
  auto make = [&](const char* name, engine::Transform* parent) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent, false);
    return child;
  };
  engine::GameObject* body = make("Body", page->transform());
  // The page has no field for this node, only for the label beneath it, yet an event ranking must
  // hide the whole node; the label therefore needs a parent of its own.
  engine::GameObject* scoreBlock = make("Score", body->transform());
  // Travel, attack, head, gender, QR code and share references stay empty, so the openings below
  // also run without them.
  auto* details = page->AddComponent<ZorvRankShowPlayerInfo>();
  details->labHighScore = make("Value", scoreBlock->transform())->AddComponent<engine::Label>();
  details->LabPlayername = make("Name", body->transform())->AddComponent<engine::Label>();
  details->labplayerlevel = make("Level", body->transform())->AddComponent<engine::Label>();
  details->labMultiplier = make("Multiplier", body->transform())->AddComponent<engine::Label>();
  details->SprAttackPinzhi = make("Frame", body->transform())->AddComponent<engine::AtlasSprite>();
  details->modelContainer = make("Model", body->transform());
  Step();
  ASSERT_EQ(ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance(), details);
  EXPECT_FALSE(body->activeSelf()) << "hidden until an opening";

  ZORVRankItemInfo row;
  std::vector<std::string> items = ProfileItems();
  items[9] = "[00000000]135";
  row.exts = Joined(items);
  // The markup is inside the encoded text, so it can only be stripped after decoding. The label
  // shows this name and not the "Guest" inside the profile.
  row.nick_name = engine::Base64::Encode(std::string_view("[FF0000]Mia"));
  details->ShowPlayerInfoPage(row, false);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_EQ(details->labHighScore->text(), "1,234,567");
  EXPECT_EQ(details->LabPlayername->text(), "Mia") << "decoded and stripped of its markup";
  EXPECT_EQ(details->labplayerlevel->text(), "LV.7");
  EXPECT_EQ(details->labMultiplier->text(), "135") << "another player's profile text cannot colour the label";
  // The profile's transformed item is "True", so the transformed frame is chosen ahead of the
  // weapon's quality.
  EXPECT_EQ(details->SprAttackPinzhi->spriteName(), "Player_wuqi_pinjie_Huanhua");
  ASSERT_TRUE(details->roleModel);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "wants a bone")) << "the first opening dresses her on her bones";

  // A space is not a Base64 character, so this name must reach the label as it stands.
  row.nick_name = "Plain name";
  EventResult result;
  result.exts = row.exts;
  result.nick_name = "Plain name";
  // The page is still open from the home ranking, so this also checks that a second opening
  // replaces what the first one showed.
  details->ShowPlayerInfoPage(result, false);
  EXPECT_EQ(details->LabPlayername->text(), "Plain name");
  EXPECT_FALSE(scoreBlock->activeSelf()) << "an event ranking hides the best score";
  EXPECT_EQ(details->WherePop, 2);

  // With the page closed first, the inactive body below shows that a failed opening does not bring
  // it up.
  details->ClosePlayerInfoPage();
  row.exts = "broken";
  details->ShowPlayerInfoPage(row, false);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(hub->simplePopupContiner->activeSelf()) << "the toast tells the details cannot be read";
  EXPECT_EQ(ZorvRankShowPlayerInfo::WeaponQualityFrame(7, false), "Player_wuqi_pinjie_Bai");
  // The latest page is found through a static function, so this one is destroyed here and not left
  // for a later test to find.
  engine::Object::DestroyImmediate(page);
}

}  // namespace
