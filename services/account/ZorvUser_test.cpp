#include "services/account/ZorvUser.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IZorvUserService.h"
#include "engine/log/Log.h"
#include "services/account/AccountCredentials.h"
#include "testing/ServerClientFixture.h"

namespace {

using Quillon::PlayerPrefs;

class ZorvUserTest : public ServerClientFixture {};

TEST_F(ZorvUserTest, ANewRecordWritesItsElevenMembersInOrderWithAbsentTextsAsNull) {
  EXPECT_EQ(ZorvUser().ToJson(),
            R"({"id":null,"third_id":"","third_id_01":"","userName":null,"passWord":null,"nickName":null,)"
            R"("picString":null,"isSign":null,"userId":null,"userData":null,"userLanguage":null})");
  ZorvUser user;
  user.id = "42";
  user.isSign = "true";
  EXPECT_EQ(ZorvUser::FromJson(user.ToJson()), user);
}

TEST_F(ZorvUserTest, SetThirdIdFillsTheFreeSlotOrRefusesAndSavesOnlyOnAChange) {
  struct Case {
    const char* first;
    const char* second;
    const char* thirdId;
    bool isFirst;
    bool changed;
    const char* wantFirst;
    const char* wantSecond;
  };
  const Case cases[] = {
      {"", "", "ch_a", false, true, "ch_a", ""},
      {"", "", "", false, true, "", ""},  // the empty id into an empty first slot still saves
      {"ch_a", "", "ch_b", false, true, "ch_a", "ch_b"},
      {"ch_a", "ch_b", "ch_b", false, false, "ch_a", "ch_b"},
      {"ch_a", "ch_b", "ch_c", false, false, "ch_a", "ch_b"},
      {"ch_a", "ch_b", "ch_c", true, true, "ch_c", "ch_b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.second + " + " + c.thirdId);
    PlayerPrefs::DeleteKey(GMKeys::K_UINFO());
    ZorvUser user;
    user.third_id = c.first;
    user.third_id_01 = c.second;
    EXPECT_EQ(user.SetThirdId(c.thirdId, c.isFirst), c.changed);
    EXPECT_EQ(user.third_id, c.wantFirst);
    EXPECT_EQ(user.third_id_01, c.wantSecond);
    EXPECT_EQ(ZorvUser::GetZorvUserByJson(false).has_value(), c.changed);
  }
}

TEST_F(ZorvUserTest, ExternalIdsAreThePrefixFollowedByTheChannelsId) {
  EXPECT_EQ(ZorvUser::ReThridId("123", "ch_"), "ch_123");
  EXPECT_EQ(ZorvUser::ReThridId("", "ch_"), "");
  EXPECT_EQ(ZorvUser::ReThridId(std::nullopt, "ch_"), "");
  EXPECT_EQ(ZorvUser::ReThridId("123", ""), "");
  ZorvUser user;
  user.third_id_01 = "ch_123";
  EXPECT_TRUE(user.IsBindThirdIdBy("ch_"));
  EXPECT_FALSE(user.IsBindThirdIdBy(""));
  EXPECT_FALSE(ZorvUser().IsBindThirdIdBy("ch_"));
}

TEST_F(ZorvUserTest, StoredCredentialsLoseTheirApostrophesAndThePasswordStaysOutOfTheSave) {
  engine::LogCapture log(true);
  ZorvUser::SaveZorvUserPassWord("abc'def", "pa'ss123");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "======= error , user is null"));
  ZorvUser().Save();
  ZorvUser::SaveZorvUserPassWord("", "pass123");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "======= error , userName is null"));
  ZorvUser::SaveZorvUserPassWord("abc'def", "pa'ss123");
  const ZorvUser stored = *ZorvUser::GetZorvUserByJson(false);
  EXPECT_EQ(stored.userName, "abcdef");
  EXPECT_EQ(stored.isSign, "true");
  EXPECT_EQ(stored.passWord, std::nullopt);
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(false, true)->passWord, "pass123");
  EXPECT_EQ(AccountCredentials::Password(), "pass123");
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput().find("pass123"), std::string::npos);
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.text.find("pass123"), std::string::npos);
}

TEST_F(ZorvUserTest, ALegacyRecordsPasswordMovesToTheCredentialStoreWhenRead) {
  PlayerPrefs::SetString(GMKeys::K_UINFO(), R"({"id":"7","userName":"abcdef","passWord":"legacy99"})", true);
  const ZorvUser user = *ZorvUser::GetZorvUserByJson(false);
  EXPECT_EQ(user.passWord, std::nullopt);
  EXPECT_EQ(AccountCredentials::Password(), "legacy99");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_UINFO(), "").find("legacy99"), std::string::npos);
}

TEST_F(ZorvUserTest, AnUnreadableRecordGivesANewOneOnlyWhenAskedAndStaysUntilTheNextSave) {
  PlayerPrefs::SetString(GMKeys::K_UINFO(), "{broken", true);
  engine::LogCapture log(true);
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(false), std::nullopt);
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(true), ZorvUser());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "===============beg error"));
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_UINFO(), ""), "{broken");
}

TEST_F(ZorvUserTest, TheLocalIdIsDrawnOnceInItsRange) {
  IZorvUserService* users = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService();
  const std::string id = users->GetUserLocalID();
  EXPECT_GE(std::stoll(id), 1);
  EXPECT_LT(std::stoll(id), 1LL << 30);
  EXPECT_EQ(users->GetUserLocalID(), id);
  EXPECT_FALSE(users->GetCanSendPushRequist());
  users->SetCanSendPushRequist(true);
  EXPECT_TRUE(users->GetCanSendPushRequist());
}

}  // namespace
