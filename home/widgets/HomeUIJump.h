// HomeUIJump: the shortcut jumps of the home buttons (shop, ranking, sign-in, mail, settings,
// weapons, outfits, tasks, events, the mystery shop, the multiplier detail). Each click, bound
// by name in the page template, posts its page's notification or opens a popup, plays the
// window sound and counts the click under its key. Pages still being built answer their
// notification when they land.
//
// Example (a home button of the page template):
//   {"type": "MyButton", "fields": {"target": {"ref": "container"}, "onClickName": "ClickShop"}}
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
}  // namespace engine
struct RoleDetailData;

class HomeUIJump : public engine::ComponentOf<HomeUIJump> {
 public:
  ZORV_COMPONENT(HomeUIJump);
  static void DescribeFields(engine::Fields<HomeUIJump>& fields);
  static void Messages(engine::MessageTable& table);

  // UnlockRankScore: the score the ranking's lock popup names; the ranking opens above 3000.
  static inline int UnlockRankScore = 3001;
  // RankLockText: the ranking's lock popup, reversed in Arabic.
  static std::string RankLockText(std::string_view highest, std::string_view unlock, bool arabic);

  // roleDetailData: the default character's record, read at each use.
  static RoleDetailData* roleDetailData();

  void StartGame();
  void HomeToPlayerButtonClicle();
  void ClickSale() {}
  void ClickShop();
  void ShowRank();
  void ShowSignIn();
  void ShowMessage();
  void HomeToMarketDiamond();
  void HomeToMarketCoin();
  void HomeToTaskPage();
  void HomeToSetting();
  void HomeToShowShowChangeData();
  void ShowWeaponManager();
  void ShowEquipmentManager();
  void HomeToMisteryShop();
  void ShowTotalMutiPleDetail();
  void HomeToEvent();
};
