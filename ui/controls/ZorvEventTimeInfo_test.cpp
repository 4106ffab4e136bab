/*
 * Checks the countdown text at the edges of its two forms, then the Arabic word order.
 */
#include "ui/controls/ZorvEventTimeInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/tables/ZorvGameDataService.h"
#include "testing/EngineTest.h"

namespace {

class EventTimeInfoTest : public engine::EngineTest {};

TEST_F(EventTimeInfoTest, UnderADayTheTimeIsHoursMinutesAndSecondsElseTheDaysLeftPlusOne) {
  const std::string days = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DAYS");
  // 86399 and 86400 sit on either side of the switch to days. The strings are spelled out as
  // std::string so that all pairs have one type, which the braced list needs.
  for (const auto& [seconds, text] : {std::pair{86399LL, std::string("23:59:59")}, std::pair{3599LL, std::string("00:59:59")},
                                      std::pair{0LL, std::string("00:00:00")}, std::pair{-5LL, std::string("00:00:00")},
                                      std::pair{86400LL, "2" + days}, std::pair{90000LL, "2" + days}}) {
    EXPECT_EQ(ZorvEventTimeInfo::GetTimeinForm(seconds), text) << seconds;
  }
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  ASSERT_NE(local, nullptr);
  // The language is put back at the end, so this test does not leave Arabic set. The check in
  // between is an EXPECT, which lets the restore run even when it fails.
  const SystemLanguage before = local->GetPlayerLanguage();
  local->SetPlayerLanguage("Arabic");
  if (local->GetPlayerLanguage() == SystemLanguage::Arabic) {
    // Fetched again, since the text may differ after the language change.
    const std::string arabicDays = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DAYS");
    EXPECT_EQ(ZorvEventTimeInfo::GetTimeinForm(86400), arabicDays + " 2") << "the text first in Arabic";
  }
  local->SetPlayerLanguage(SystemLanguageName(before));
}

}  // namespace
