// BlindBoxShopRules: what the blind-box shop's pages do to the player's state, each as one save
// flush, so that nothing paid is lost to a kill: a push spends its coin, draws its boxes under the
// grade rules, adds them and credits their points; an advert or gift box is drawn and added; an
// opening lowers the held boxes with the chest page's queue; an exchange spends its points, marks
// its row and queues its reward. The pages only show what these did.
//
// Grade rules of a big push: its normal boxes hold at most three S or A boxes (a draw after the
// third is repeated while it gives S or A, at most 100 times, then one of the B and C rows is
// drawn by weight), and at least one: the last is made an A box when none came before. Extra
// boxes, small pushes and single boxes are neither capped nor forced.
//
// Example:
//   if (std::optional<BlindBoxShopRules::PushDraw> push = BlindBoxShopRules::Push(*boxes, OpenBoxType::Big)) {
//     page->InitPageFromOpenPage(*row, *push, closed);   // shows push->normal, push->special
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/BlindBoxService.h"

namespace BlindBoxShopRules {

inline constexpr int kMaxCanGetAplusBoxCount = 3;
inline constexpr int kCappedRedraws = 100;
// kPendingGiftKey: the gift box a first pack purchase drew, still to be shown.
inline constexpr std::string_view kPendingGiftKey = "K_U_BB_GIFT";

struct PushDraw {
  OpenBoxType type = OpenBoxType::Small;
  std::vector<std::string> normal, special;
  int points = 0;
};

bool IsAplus(std::string_view boxName);
// DrawNormalBoxes: the names of a push's normal boxes (big: capped and forced; small: as drawn).
std::vector<std::string> DrawNormalBoxes(BlindBoxService& boxes, const ZorvBlindBoxShopOpenBoxData& row);
// Push: coin spent, boxes drawn and added, points credited, reported; none when the coin held is
// short of the price or the push table lacks the row (nothing changes then).
std::optional<PushDraw> Push(BlindBoxService& boxes, OpenBoxType type);
// AddDrawnBox: one box of the named grade more; false for a name of no grade.
bool AddDrawnBox(BlindBoxService& boxes, std::string_view name);
// DrawAndKeepBox: `boxName` resolved and added, reported under `way` when given.
std::string DrawAndKeepBox(BlindBoxService& boxes, std::string_view boxName, std::string_view way);
// GiftWay: the report way of a single box given as `boxName` ("firstbuy_88", "firstbuy_30",
// "watch_ad"), empty for one that reports nothing.
std::string_view GiftWay(std::string_view boxName);
// OpenHeldBoxes: `count` boxes of the row's grade handed to the chest page and taken from those
// held, in one flush, with the battle-pass measure; false (nothing changes) when fewer are held.
bool OpenHeldBoxes(BlindBoxService& boxes, const ZorvBlindBoxChestData& row, int count, bool quick,
                   std::function<void()> onClose);
// RefreshCost: the diamonds of the next exchange refresh after `refreshesToday`: 20 n², at most 2000.
int RefreshCost(int refreshesToday);
// Exchange: the row's points spent, the row marked and its reward queued for the reveal, one
// flush, then revealed; false (a toast, nothing changes) when the points are short.
bool Exchange(BlindBoxService& boxes, BoxRewardData& row, std::function<void()> onClose);
// ReportExchange: the statistics events of one exchange.
void ReportExchange(const BoxRewardData& row);

}  // namespace BlindBoxShopRules
