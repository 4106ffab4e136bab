#!/usr/bin/env bash
# The house rules of docs/ARCHITECTURE.md that a grep can hold. Prints every line that breaks one
# and fails when there is one.
#
#   rule-check.sh [RULE] [ROOT]   RULE: reward-codes, analytics-names, store-purchases, reveal-by-id,
#                                 service-slots, purse-only, user-record, statistics-facade
#                                 (default: all)
#
#   reward-codes     a reward code the code names itself is a RewardCode constant
#                    (core/RewardCodeNames.inc), never a literal such as "q000"
#   analytics-names  a statistics event is sent by its AnalyticsEvent constant
#                    (core/AnalyticsEventNames.inc), never by a literal name
#   store-purchases  a page buys through Store (core/services/Store.h), never through the billing
#                    service or the purchase road behind it
#   reveal-by-id     the reveal page is opened by its page id: no file outside rewards/reveal/ and
#                    startup/ includes rewards/reveal/chestPlayingUIManager.h or calls
#                    chestPlayingUIManager::Shared()
#   service-slots    a service interface in core/services/ declares no static `Shared()` slot: its
#                    callers ask the locator's getter (core/ZorvServiceFactory.h)
#   purse-only       coins and diamonds change through the Purse (core/services/Purse.h): only
#                    services/, the interface that declares them and the main job's stages name
#                    AddCoinCount / AddDiamondCount
#   user-record      a page reaches the user record one way, `Factory()->GetZorvUserInfoService()`:
#                    no cast of it, no longer spelling of the locator, no helper of its own that
#                    only hands it on
#   statistics-facade a statistics event goes through the facade (analytics/Analytics.h, its
#                    names checked as the code compiles), never straight to the catalogue's
#                    FlurryStatisticsGame::Report forms; the catalogue (analytics/) and the
#                    composition root's hook for core/ are where the names become events
# Tests, fixtures, benchmarks and fuzz targets may write literals: they check the content. Text
# after `//` outside a string is a comment and counts for nothing (a URL's "//" is no comment).
set -euo pipefail

rules="reward-codes analytics-names store-purchases reveal-by-id service-slots purse-only user-record statistics-facade"
if [[ " $rules " == *" ${1:-} "* ]]; then rules=$1; shift; fi
scripts=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$scripts/..}"
source "$scripts/floors.sh"

status=0

# codeLines FOLDERS...: `file:line:text` for every line of the game's code (no test code) in
# FOLDERS, its comment cut off. The name lists (`*Names.inc`) are where the names are written.
codeLines() {
  local folders=() dir
  for dir in "$@"; do [ -d "$dir" ] && folders+=("$dir"); done
  [ ${#folders[@]} -gt 0 ] || return 0
  grep -rnH --include='*.h' --include='*.cpp' --include='*.inc' \
    --exclude='*_test.cpp' --exclude='*Fixture.h' --exclude='*TestKit.h' --exclude='*Test.h' \
    --exclude='*Names.inc' \
    '' "${folders[@]}" | perl -pe 's{("(?:[^"\\]|\\.)*")|//.*}{defined $1 ? $1 : ""}ge'
}

# refuse RULE WHY PATTERN FOLDERS...: the lines of FOLDERS matching PATTERN break RULE, but those
# of the files whose paths `spared` (an extended pattern, empty for none) matches.
spared=''
refuse() {
  local rule=$1 why=$2 pattern=$3 lines
  shift 3
  lines=$(codeLines "$@" | grep -E "^[^:]+:[0-9]+:.*$pattern" || true)
  if [ -n "$spared" ] && [ -n "$lines" ]; then lines=$(grep -vE "^($spared)" <<<"$lines" || true); fi
  if [ -n "$lines" ]; then
    echo "rule-check: $rule: $why:"
    echo "$lines"
    status=1
  fi
}

gameFolders="$ground $core $floor1 $run $services $pages $top"
pageFolders="$pages $pageSubfolders"

for rule in $rules; do
  case $rule in
    reward-codes)
      # Every code of the list, as a literal; the list itself is where they are written.
      codes=$(sed -nE 's/^REWARD_CODE\([A-Z_]+, "([^"]+)"\).*/\1/p' core/RewardCodeNames.inc | paste -sd'|')
      # shellcheck disable=SC2086
      refuse reward-codes "write the code as RewardCode::X (core/RewardCodeNames.inc)" \
        "\"($codes)\"" $gameFolders ;;
    analytics-names)
      # The senders: the statistics game's reports in each of their forms, the pages' log, the
      # seams' and the facade's logs (Log, LogValue, LogDetail, LogCompleted, LogEventNoLogSelf,
      # ReportStatistic); the catalogue (analytics/) is where the names become events, so it writes
      # them as text.
      senders='(FlurryStatisticsGame::Report(Value|Detail|Named)?|page_statistics::Log|Analytics::Log(Value|Detail|Completed)?|Log(Event(NoLogSelf)?|Value|Detail)|Report(Statistic|Named))'
      # shellcheck disable=SC2086
      refuse analytics-names "send an AnalyticsEvent constant (add the name to core/AnalyticsEventNames.inc)" \
        "$senders\(\s*\"" ${gameFolders/analytics/} ;;
    store-purchases)
      # A purchase asked of the billing service by name, or of the road under it.
      road='(ZorvBillingService\b.*\b(Purchase|PurchaseDiamondShort)\s*\(|PurchaseManager<|purchase_road::|StartChannelPurchase\s*\(|SimulatedPurchase\s*\()'
      # shellcheck disable=SC2086
      refuse store-purchases "buy through Factory()->GetStore() (core/services/Store.h)" "$road" $pageFolders ;;
    reveal-by-id)
      # The page's own folder and the composition root reach the page; everyone else opens it by
      # pages::kChestOpening and asks RevealPage (core/services/) what it shows.
      page='(#\s*include\s*[<"]rewards/reveal/chestPlayingUIManager\.h[">]|\bchestPlayingUIManager::Shared\s*\()'
      spared='rewards/reveal/'
      # shellcheck disable=SC2086
      refuse reveal-by-id "open the reveal page by pages::kChestOpening (ui/popups/PageIds.h)" "$page" ${gameFolders/startup/}
      spared='' ;;
    service-slots)
      slot='\bstatic\b[^;]*\bShared\s*\('
      refuse service-slots "ask the locator's getter (core/ZorvServiceFactory.h), not a slot on the interface" \
        "$slot" core/services ;;
    purse-only)
      # The purse and the reward grant (services/) change the record's balances; the main job's
      # stages set a scene's balance before they play it. A call, a member pointer or a new
      # declaration anywhere else is a second door.
      spared='services/|app/stages/|core/services/ZorvUserInfoService\.h:'
      # shellcheck disable=SC2086
      refuse purse-only "spend or grant through Factory()->GetPurse() (core/services/Purse.h)" \
        '\b(AddCoinCount|AddDiamondCount)\b' $gameFolders
      spared='' ;;
    user-record)
      record='(SharedZorvServiceFactory\(\)->GetZorvUserInfoService|dynamic_cast<ZorvUserInfoService(Impl)?\s*\*|ZorvUserInfoService\s*[*&]\s*\w+\(\)\s*\{\s*return\s*\*?\s*(Factory\(\)|ZorvServiceFactory::SharedZorvServiceFactory\(\))->GetZorvUserInfoService\(\);\s*\})'
      # shellcheck disable=SC2086
      refuse user-record "ask Factory()->GetZorvUserInfoService() where the record is needed" "$record" $pageFolders ;;
    statistics-facade)
      # shellcheck disable=SC2086
      refuse statistics-facade "send it by Analytics::Log, LogValue, LogDetail, LogCompleted or LogNamed (analytics/Analytics.h)" \
        '\bFlurryStatisticsGame::Report(Value|Detail|Named)?\s*\(' $core $run $services $pageFolders ${floor1/analytics/} ;;
    *) echo "rule-check: unknown rule $rule" >&2; exit 2 ;;
  esac
done

[ $status -eq 0 ] && echo "rule-check: $rules hold"
exit $status
