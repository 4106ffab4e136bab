// ZorvLoveSinginWindows: the love chest window ("UI/Market/Love_Market"). One love chest a server
// day until the love hair "h00_48" is won: an opening gives either a rise of the stored chance
// (chest "lovebox1") or the hair (chest "lovebox2"); the chest page opens, draws and grants it.
// The gauge shows the chance out of 100 ("MAX" and full once the hair is owned), the countdown
// the time to the next server day.
//
// Child layout: child 0 the body (the widgets below); the covering background is separate.
//
// Example:
//   window->SetCallBack([this] { WearLoveHair(); });
//   window->ShowLanMaWeiWindows(false);       // the page variant
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/RewardCode.h"
#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine
class DaoJishiTool;
class GameStatisticsService;
class ITimeService;
class ZorvGameDataService;

class ZorvLoveSinginWindows : public engine::ComponentOf<ZorvLoveSinginWindows> {
 public:
  ZORV_COMPONENT(ZorvLoveSinginWindows);
  static void DescribeFields(engine::Fields<ZorvLoveSinginWindows>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/Market/Love_Market";
  static constexpr std::string_view kLoveHair = "h00_48";
  static constexpr std::string_view kChanceReward = RewardCode::LOVE_CHANCE;
  static constexpr std::string_view kChanceChest = "lovebox1";
  static constexpr std::string_view kHairChest = "lovebox2";
  static constexpr std::string_view kTodayDoneKey = "ZorvCommonPopup_SimplePopup_TodayFinsh";
  static constexpr int kPageLayer = 8;
  static constexpr int kShopLayer = 29;

  // LoveOutcome: the reward code of an opening at `chance` when the uniform draw 0..99 is `draw`
  // (the draw counts only from 80 to 99).
  static std::string_view LoveOutcome(int chance, int draw);
  // NextServerDay: midnight after the server date of `now`.
  static engine::DateTime NextServerDay(engine::DateTime now);

  void ShowLanMaWeiWindows(bool isshop);
  void SetCallBack(std::function<void()> callback) { GetLoveHairCallBack = std::move(callback); }
  void GetLoveChest();
  void CloseWindows();
  void RefreshWindows();
  ZorvReward GetRealReward();
  static std::string GetBoxNameFromReward(const ZorvReward& reward);
  void LoveCallBack();

  ITimeService* gmTime() const;
  GameStatisticsService* m_GameStatistics() const;
  ZorvGameDataService* ZorvGameData() const;
  bool CanGetLoveChest() const;
  bool isOwnLoveHair() const;

  engine::Ref<engine::Label> LabGaiLv, LabGot;
  engine::Ref<DaoJishiTool> LabNextTime;
  engine::Ref<engine::Slider> SliGaiLv;
  engine::Ref<engine::GameObject> GobjGetitBth, GobjHidepanel, GobjNextTimeBT, GobjParticle, tomParticle;
  std::function<void()> GetLoveHairCallBack;
  ZorvReward LoveTempReward;

 private:
  engine::GameObject* Body() const;
};
