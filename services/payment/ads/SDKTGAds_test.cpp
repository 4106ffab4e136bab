/*
 * Checks the command texts, then the rule that a result runs one action once and leaves none
 * behind. Results come both from ShowAd itself and from JSON answers handed to OnCallBack.
 */
#include "services/payment/ads/SDKTGAds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "testing/EngineTest.h"

namespace {

using SDKTGAdsTest = engine::EngineTest;

TEST_F(SDKTGAdsTest, CommandsAreJsonTextsOfTheArgumentsTextForms) {
  struct Case {
    const char* cmd;
    const char* arg1;
    const char* arg2;
    const char* text;
  };
  // The table stores plain character pointers, so the text is kept in a string that outlives it.
  const std::string flag(SDKTGAds::BoolText(false));
  const Case cases[] = {
      {"ShowAd", "3", flag.c_str(), R"({"cmd":"ShowAd","sceneID":"3","isTest":"False"})"},
      {"SetDebug", "True", "", R"({"cmd":"SetDebug","isDebug":"True"})"},
      {"ReportAdRejected", "a\"b", "", R"({"cmd":"ReportAdRejected","sceneID":"a\"b"})"},
      {"Other", "x", "y", R"({"cmd":"Other"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(SDKTGAds::JsonStr(c.cmd, c.arg1, c.arg2), c.text) << c.cmd;
}

TEST_F(SDKTGAdsTest, EveryResultRunsItsActionOnceAndForgetsBoth) {
  SDKTGAds* ads = SDKTGAds::instance();
  ASSERT_EQ(ads, SDKTGAds::instance());
  int successes = 0;
  std::string failed = "none";
  ads->ShowAd([&successes] { ++successes; }, [&failed](const std::string& why) { failed = why; });
  EXPECT_EQ(successes, 1) << "success is reported inside the call";
  EXPECT_FALSE(ads->m_callFuncSuccess);
  EXPECT_FALSE(ads->m_callFuncFail);

  struct Case {
    const char* answer;
    int successes;
    const char* failed;
  };
  // The "no json" case makes the bridge log a warning, so the log is captured while the answers
  // run.
  engine::LogCapture log(true);
  // "none" means that the failure action did not run, whereas an empty text means that it ran
  // without a message, as for {"code":"fail"}.
  const Case cases[] = {
      {R"({"code":"fail","msg":"x"})", 0, "x"},
      {R"({"code":"success","msg":""})", 1, "none"},
      {R"({"code":"fail"})", 0, ""},
      {"no json", 0, ""},
  };
  for (const Case& c : cases) {
    successes = 0;
    failed = "none";
    ads->m_callFuncSuccess = [&successes] { ++successes; };
    ads->m_callFuncFail = [&failed](const std::string& why) { failed = why; };
    ads->OnCallBack(c.answer);
    // The same answer again finds both actions gone, so a success count of 1 must not become 2.
    ads->OnCallBack(c.answer);
    EXPECT_EQ(successes, c.successes) << c.answer;
    EXPECT_EQ(failed, c.failed) << c.answer;
  }
  // Without actions an answer only resumes the music.
  ads->OnCallBack(R"({"code":"fail","msg":"x"})");
}

}  // namespace
