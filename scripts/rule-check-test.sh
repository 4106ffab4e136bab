#!/usr/bin/env bash
# Plants each line the rule check must refuse, one at a time, in a scratch copy of the code it
# reads, and fails when the check lets one through (or refuses the clean copy, or refuses what a
# rule leaves alone: a test's literal, a comment).
set -euo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The copy holds what the check reads: the code files of the tree.
(cd "$source" && find . -path ./build\* -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) \
  -print | xargs cp --parents -t "$scratch")

if ! "$source/scripts/rule-check.sh" "$scratch" >/dev/null; then
  echo "rule-check-test: the check refuses the clean copy of the tree"
  exit 1
fi

failures=0
# check EXPECT RULE CASE FILE LINE: writes LINE into a new FILE of the copy; the check of RULE must
# refuse it (EXPECT refuses) or let it through (EXPECT passes). The file goes again afterwards.
check() {
  local expect=$1 rule=$2 name=$3 file=$4 line=$5 result=passes
  mkdir -p "$scratch/$(dirname "$file")"
  printf '%s\n' "$line" >"$scratch/$file"
  "$source/scripts/rule-check.sh" "$rule" "$scratch" >"$scratch/output" 2>&1 || result=refuses
  if [ $result != "$expect" ]; then
    echo "rule-check-test: $rule $result $name ($file: $line), it should be $expect:"
    cat "$scratch/output"
    failures=$((failures + 1))
  elif [ $result = refuses ] && ! grep -q "^$file:1:" "$scratch/output"; then
    echo "rule-check-test: $rule refused $name without naming $file:1"
    failures=$((failures + 1))
  fi
  rm "$scratch/$file"
}

check refuses reward-codes "a coin literal in a page" shop/Planted.cpp 'if (code == "q000") Grant();'
check refuses reward-codes "a tool literal in the run" run/Planted.cpp 'tools.Add("t004", 1);'
check refuses reward-codes "a flag good's literal in a service" services/store/Planted.cpp 'Grant({"GenderCard", 1});'
check refuses reward-codes "real money in a header" blindbox/Planted.h 'constexpr std::string_view kCost = "q002";'
check refuses reward-codes "a literal after a URL" home/Planted.cpp 'Post("http://host/servlet", {"q001", 5});'
check refuses reward-codes "a mail gift's tool literal" home/messages/Planted.cpp 'if (code == "t009") return "haoyouyoujian_doublediamond";'
check passes reward-codes "a literal in a comment" shop/Planted.cpp 'Grant(RewardCode::COINS);  // "q000"'
check refuses user-record "a cast of the user record" weapons/page/Planted.cpp 'auto* user = dynamic_cast<ZorvUserInfoService*>(Factory()->GetZorvUserInfoService());'
check refuses user-record "the locator's longer spelling" shop/Planted.cpp 'int coins = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetCoinCount();'
check refuses user-record "a helper that hands the record on" home/Planted.cpp 'ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }'
check passes user-record "the locator's getter" home/Planted.cpp 'const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();'
check passes user-record "a cast in the run" run/Planted.cpp 'auto* user = dynamic_cast<ZorvUserInfoService*>(x);'
check refuses statistics-facade "a page past the facade" shop/Planted.cpp 'FlurryStatisticsGame::ReportValue(AnalyticsEvent::Coin_Total_Get, 3);'
check refuses statistics-facade "the run past the facade" run/Planted.cpp '::FlurryStatisticsGame::ReportDetail(AnalyticsEvent::Game_Pass_CheckPoint, {});'
check passes statistics-facade "the catalogue itself" analytics/Planted.cpp 'FlurryStatisticsGame::Report(name, args);'
check passes statistics-facade "the facade" shop/Planted.cpp 'Analytics::LogValue(AnalyticsEvent::Coin_Total_Get, 3);'
check passes reward-codes "a literal in a test" shop/Planted_test.cpp 'EXPECT_EQ(code, "q000");'
check passes reward-codes "a literal in a comment" shop/Planted.cpp 'Grant(RewardCode::COINS);  // "q000"'
check passes reward-codes "a code the list does not hold" shop/Planted.cpp 'Grant({"goldticks", 1});'

check refuses analytics-names "a page's literal event" taskpages/Planted.cpp 'page_statistics::Log("Signin_Click_Btn", {0});'
check refuses analytics-names "a literal report" hud/Planted.cpp 'FlurryStatisticsGame::ReportValue("Game_Get_Task_info", 3);'
check refuses analytics-names "a literal in the reward neighbours' log" events/ladder/Planted.cpp \
  'RewardNeighbours::Shared().LogEvent( "WatchAD_GetDarkCiShu", {"true"});'
check refuses analytics-names "a literal in a seam's statistic" hud/Planted.cpp 'neighbours.ReportStatistic("Guide_CompleteHugeMonster", 3);'
check refuses analytics-names "a literal in the named form" home/Planted.cpp 'FlurryStatisticsGame::ReportNamed("Setting_Click", {{"showTimes", "1"}});'
check refuses analytics-names "a literal built into the list only" shop/Planted.cpp 'FlurryStatisticsGame::LogEventNoLogSelf("Sale_Buy_Local", {});'
check refuses analytics-names "a literal to the facade" shop/Planted.cpp 'Analytics::LogDetail("Sale_Buy_Local", "1,2");'
check passes analytics-names "a constant" taskpages/Planted.cpp 'page_statistics::Log(AnalyticsEvent::Signin_Click_Btn, {0});'
check passes analytics-names "a literal in a test" taskpages/Planted_test.cpp 'page_statistics::Log("Signin_Click_Btn", {0});'

check refuses store-purchases "a page buying from the billing service" seasonal/Planted.cpp \
  'ZorvBillingService::SharedZorvBillingService().Purchase(product, done, failed, -1);'
check refuses store-purchases "a page short of gems at the billing service" events/detail/Planted.cpp \
  'ZorvBillingService::SharedZorvBillingService().PurchaseDiamondShort(cost, done, failed, -1);'
check refuses store-purchases "a page on the purchase road" blindbox/Planted.cpp \
  'PurchaseManager<SDKPurchase::SDKxiaomiPay>::DoPurchase("Infinite_Power");'
check passes store-purchases "a page buying through the store" blindbox/Planted.cpp \
  'Factory()->GetStore()->Purchase(product, done, failed, -1);'
check passes store-purchases "the store's own purchase" services/store/Planted.cpp \
  'ZorvBillingService::SharedZorvBillingService().Purchase(product, done, failed, -1);'

check refuses reveal-by-id "a page including the reveal page" shop/Planted.cpp '#include "rewards/reveal/chestPlayingUIManager.h"'
check refuses reveal-by-id "an include spelt otherwise" home/Planted.h '  #  include <rewards/reveal/chestPlayingUIManager.h>'
check refuses reveal-by-id "a service calling the page" services/payment/Planted.cpp \
  'chestPlayingUIManager::Shared()->ChestRwdShowNEW(reward, nullptr, GetRewardWay::Normal);'
check refuses reveal-by-id "a main-job stage calling the page" app/stages/Planted.cpp 'auto* page = chestPlayingUIManager::Shared();'
check refuses reveal-by-id "the rest of rewards/" rewards/Planted.cpp '#include "rewards/reveal/chestPlayingUIManager.h"'
check passes reveal-by-id "the page's own folder" rewards/reveal/Planted.cpp 'chestPlayingUIManager* page = chestPlayingUIManager::Shared();'
check passes reveal-by-id "the composition root" startup/Planted.cpp '#include "rewards/reveal/chestPlayingUIManager.h"'
check passes reveal-by-id "a test" shop/Planted_test.cpp '#include "rewards/reveal/chestPlayingUIManager.h"'
check passes reveal-by-id "a page opened by its id" shop/Planted.cpp 'pages::OpenChestOpening(pages::ChestOpening::Chests({chest}, false));'

check refuses service-slots "a slot on a service interface" core/services/Planted.h 'static Planted& Shared();'
check refuses service-slots "a slot spelt otherwise" core/services/Planted.h '  static  Planted *Shared ();'
check refuses service-slots "a slot on the account pages" core/services/AccountPages.h 'static AccountPages& Shared();'
check passes service-slots "a getter's caller" core/services/Planted.cpp 'Store& store = *Factory()->GetStore();'
check passes service-slots "a slot in a comment" core/services/Planted.h '// no static Planted& Shared(); here'
check passes service-slots "an implementation's accessor outside core/services/" services/store/Planted.h 'static Planted& Shared();'

check refuses purse-only "a page's own spend" shop/Planted.cpp 'if (user->GetCoinCount() >= price) user->AddCoinCount(-price);'
check refuses purse-only "a grant in the run" run/Planted.cpp 'Factory()->GetZorvUserInfoService()->AddDiamondCount(5, true);'
check refuses purse-only "a member pointer in the page kit" ui/Planted.h 'auto change = &ZorvUserInfoService::AddCoinCount;'
check refuses purse-only "a page of a small service's folder" events/detail/Planted.cpp 'User().AddDiamondCount(-150, true);'
check refuses purse-only "the composition root" startup/Planted.cpp 'user->AddCoinCount(500);'
check refuses purse-only "a second declaration in core" core/services/Planted.h 'virtual void AddCoinCount(int delta) = 0;'
check passes purse-only "the purse behind the interface" services/user/Planted.cpp 'if (price > 0) AddCoinCount(-price);'
check passes purse-only "a main-job stage setting a balance" app/stages/Planted.cpp 'user->AddDiamondCount(20 - user->GetDiamondCount(), false);'
check passes purse-only "a test setting a balance" shop/Planted_test.cpp 'User()->AddCoinCount(300 - User()->GetCoinCount());'
check passes purse-only "a spend through the purse" shop/Planted.cpp 'if (Factory()->GetPurse()->Spend(Currency::Coins, price, buy) == SpendResult::Short) Offer();'
check passes purse-only "another currency" run/Planted.cpp 'user->AddYuRenCoinCount(5, false);'
check passes purse-only "a name in a comment" shop/Planted.cpp 'Buy();  // no AddCoinCount here'

[ $failures -eq 0 ] && echo "rule-check-test: the rule check refuses every planted line and lets the rest through"
exit $((failures > 0))
