// GetRewardWay: where the rewards handed to the reveal page come from. It picks the page's
// background colours and whether an owned item turns into blind-box currency. `Normal` is the
// page's value at rest.
#pragma once

enum class GetRewardWay {
  YRShop = 0,
  NurseShop = 1,
  SuperBox = 2,
  SummerShop = 3,
  TaskTree = 4,
  HolidayMarket = 5,
  FeverChest = 6,
  BattlePass = 7,
  Normal = 8,
};
