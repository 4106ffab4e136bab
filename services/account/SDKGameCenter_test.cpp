/*
 * Tests the sign-in flow and the device id against a scripted platform and a shortened time limit.
 * The platform answers inside the call and fails a chosen number of times, while Step advances the
 * frames that drive the retries. The uuid test works on the shared settings store instead,
 * dropping the cached id between steps to imitate a new run.
 */
#include "services/account/SDKGameCenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SocialPlatform.h"
#include "engine/prefs/Prefs.h"
#include "services/account/GameCenter.h"
#include "services/net/ServerSettings.h"
#include "testing/EngineTest.h"

namespace {

// FlakyPlatform: a social platform that fails its first `failures` authentications.
struct FlakyPlatform : engine::SocialPlatform::Platform {
  // With failures = 2, calls 1 and 2 fail and call 3 succeeds, since 3 > 2.
  int failures = 0;
  int asked = 0;
  bool signedIn = false;
  void Authenticate(std::function<void(bool)> done) override {
    ++asked;
    // Updated before `done`, because the failure path asks localUser whether anyone is signed in
    // when it decides on a retry.
    signedIn = asked > failures;
    done(signedIn);
  }
  engine::SocialPlatform::LocalUser localUser() const override { return {"gc-42", "Zed", false, signedIn}; }
};

class GameCenterTest : public engine::EngineTest {
 protected:
  GameCenterTest() {
    SDKGameCenter::ResetForTesting();
    settingsBefore = ServerSettings::Get();
    // A copy of the current settings with one value changed leaves the others as they were. The
    // limit is read when a platform sign-in starts, so it has to be in place before then.
    ServerSettings::Values quick = settingsBefore;
    quick.gameCenterSignInLimit = std::chrono::milliseconds(1000);
    ServerSettings::Use(quick);
    previous = engine::SocialPlatform::Use(platform);
    center = SDKGameCenter::BasicInitInstance("MgrCtrls");
  }
  ~GameCenterTest() override {
    // The platform and settings are global, so both are put back for whatever test runs next.
    engine::SocialPlatform::Use(previous);
    ServerSettings::Use(settingsBefore);
    SDKGameCenter::ResetForTesting();
  }

  ServerSettings::Values settingsBefore;
  std::shared_ptr<FlakyPlatform> platform = std::make_shared<FlakyPlatform>();
  std::shared_ptr<engine::SocialPlatform::Platform> previous;
  SDKGameCenter* center = nullptr;
};

TEST_F(GameCenterTest, TheDefaultAccountFinishesAtOnceOnceAndAContinuationMaySignInAgain) {
  int entries = 0, nested = 0;
  center->SignIn(
      [&] {
        ++entries;
        // Inside the sign-in's lock: the next sign-in is taken, not lost.
        center->SignIn([&nested] { ++nested; }, true);
      },
      true);
  // Both continuations have run by now; the thirty frames would expose one that Update starts a
  // second time.
  Step(30);
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(center->m_isThird());
  EXPECT_EQ(center->uniqueID(), "");

  // Without a platform object the sign-in finishes too, and no platform account counts.
  center->SignIn([&entries] { ++entries; }, false);
  // No Step comes before this check: without a centre the continuation runs inside SignIn.
  EXPECT_EQ(entries, 2);
  EXPECT_FALSE(center->m_isGameDefuat);
  EXPECT_FALSE(center->m_isThird());
  center->SignOut();
  EXPECT_FALSE(center->m_isReSignIn);
}

TEST_F(GameCenterTest, AFailingPlatformSignInIsRetriedUntilItSucceedsOrTheLimitTakesTheDefaultAccount) {
  struct Case {
    const char* name;
    int failures;
    bool third;
    int asked;
  };
  // Retries come every 0.1 s; the limit is 1 s.
  const Case cases[] = {{"succeeds on the third try", 2, true, 3}, {"never succeeds", 1000, false, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform->failures = c.failures;
    platform->asked = 0;
    // A fresh centre per case has no stored id, so the "gc-42" of the first case cannot leak into
    // the second.
    center->m_gCenter = std::make_shared<kenel::third::GGCenter>();
    int entries = 0;
    engine::LogCapture log(true);
    center->SignIn([&entries] { ++entries; }, false);
    EXPECT_EQ(entries, 0) << "a failed sign-in waits";
    // The frames have to outlast the whole 1 s limit, or the second case would still be retrying.
    Step(90);
    EXPECT_EQ(entries, 1) << "the continuation runs once";
    // Each wait ends on a whole frame, so the number of attempts may differ by one.
    EXPECT_NEAR(platform->asked, c.asked, 1);
    EXPECT_EQ(center->m_isThird(), c.third);
    EXPECT_EQ(center->uniqueID(), c.third ? "gc-42" : "");
    EXPECT_EQ(center->m_isGameDefuat, !c.third) << "past the limit the game's own account is taken";
    // Exact comparison works because Finish assigns -1 directly instead of counting down to it.
    EXPECT_EQ(center->m_lmt_center_login, -1);
    center->m_isGameDefuat = false;
  }
}

TEST_F(GameCenterTest, TheUuidIsKeptUnderItsKeyCarriedOnceFromTheEarlierKeyAndStableAcrossRuns) {
  engine::Prefs& prefs = engine::Prefs::Shared();
  struct Case {
    const char* name;
    const char* earlier;  // the value under the earlier key, or none
    std::string expected;
  };
  const Case cases[] = {
      {"a first start", nullptr, engine::Device::uniqueIdentifier()},
      {"an id kept by an earlier version", "device-of-old", "device-of-old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    // Emptying the store is not enough: its path stays the same, so a cached id would still be
    // returned.
    SDKGameCenter::ResetForTesting();
    if (c.earlier != nullptr) prefs.SetString(SDKGameCenter::kEarlierUuidKey, c.earlier);
    EXPECT_EQ(SDKGameCenter::uuid(), c.expected);
    EXPECT_EQ(prefs.GetString(SDKGameCenter::_uuid_key), c.expected);
    EXPECT_FALSE(prefs.HasKey(SDKGameCenter::kEarlierUuidKey)) << "moved, not copied";
    // The next run reads it back from the saved store.
    engine::Prefs reopened(prefs.filePath());
    EXPECT_EQ(reopened.GetString(SDKGameCenter::_uuid_key), c.expected);
    // Without this reset the cached id would answer, and the order of the two keys would go
    // untested.
    SDKGameCenter::ResetForTesting();
    prefs.SetString(SDKGameCenter::kEarlierUuidKey, "later-stray");
    EXPECT_EQ(SDKGameCenter::uuid(), c.expected) << "the kept id wins over anything under the earlier key";
  }
  // An empty identifier forces the random form; the 14 digits at the end are the time, four for
  // the year and two for each of the other five parts.
  EXPECT_TRUE(std::regex_match(SDKGameCenter::NewUuid(""),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}_[0-9]{14}")));
  EXPECT_EQ(SDKGameCenter::NewUuid("abc"), "abc");
}

}  // namespace
