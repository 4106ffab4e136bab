// VwDialogs4SettleMent: the settlement of the items a run collected. The result page asks for it
// (TrophySettlementShow) and the battle HUD root shows it; it lines the collected items up one
// by one (coins, event coins, diamonds, trophy chests, nurse chests, holiday chests; 0.15 s to
// grow and 0.15 s to move each), shows the run's doubling marks and the role's coin and diamond
// bonus, applies the triple reward for holders of that privilege, shows a weapon tip, and when
// the player continues grants everything once through the run's save-point tallies with the
// final multiplier (1, or 3 with the triple reward). It then hands the won trophy chests to the
// chest-opening page, or asks the result page to go on.
//
// Example:
//   settlement->DoShow();          // the entrance plays
//   settlement->NomarlGameOver();  // grants with 1 (3 after the triple reward), then the result page
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"
#include "core/tables/ToolTables.h"
#include "run/TrophyData.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine
class MyButton;

class VwDialogs4SettleMent : public engine::ComponentOf<VwDialogs4SettleMent, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4SettleMent);
  static void Messages(engine::MessageTable& table);

  static constexpr engine::Vector3 trophySettleMentStartPosition{20.0f, 225.0f, 0.0f};
  static constexpr std::array<engine::Vector3, 5> kFirst{{{0.0f, 150.0f, 0.0f},
                                                          {-65.0f, 150.0f, 0.0f},
                                                          {-130.0f, 150.0f, 0.0f},
                                                          {-195.0f, 150.0f, 0.0f},
                                                          {-260.0f, 150.0f, 0.0f}}};
  static constexpr engine::Vector3 addPos{130.0f, 0.0f, 0.0f};
  static constexpr int Beishu = 3;
  static constexpr int kRows = 8;

  // Slot: where the item at place `place` of `count` shown items stands.
  static engine::Vector3 Slot(int count, int place);
  // DiamondBonus: the bonus label's diamonds (at least 1 with any bonus on any diamonds).
  static int DiamondBonus(float bonusPercent, int diamonds);

  bool NeedShow3beiWatchAd() const;

  // ---- controls ----
  void NomarlGameOver();
  void ShowAD();
  void AndroidBackBthFun();
  void PaySuccess(const std::string& ignored = {});
  void PayFail(const std::string& ignored = {});
  void stopEffect();
  void ShowAd3BeiBtnSetByteFlurry();
  void TongjiFanBeiRewardWatchAD();
  void SavePointPlayingUIControllerHide() { DoHide(); }
  void DoubleRewardWatchSuccess(const std::string& ignored = {});

  // ---- state, read by tests ----
  const TrophyData& finalTrophy() const { return finalTrophyData; }
  int shownItems() const { return effectRewardCount; }
  bool tripled() const { return _is3TimeSDoubleReward; }
  bool entranceDone() const { return entranceDone_; }
  engine::GameObject* Row(int key) const { return rows_[static_cast<std::size_t>(key)].row.Get(); }

  engine::Transform* trsfCoins() const;
  engine::Transform* trsfDiamonds() const;
  engine::Transform* trsfBox() const;

  float duration_coin = 0.15f, duration_gems = 0.15f, duration_boxs = 0.15f, duration_YuRen = 0.15f,
        duration_HushiChest = 0.15f;
  float delayShowAD = 0.0f;

 protected:
  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;

 private:
  struct RowParts {
    engine::Ref<engine::GameObject> row, mark;
    engine::Ref<engine::Label> count, markLabel;
    bool shown = false;
  };
  void effect2ViewShow();
  void CheckShouldPlayADs();
  engine::Routine delayCheckAD();
  void SetCoinRewardText();
  void SetBthNoAD();
  void TipsTextController();
  // CheckisBuyWeapon: `level` is one at which a weapon of the next quality must be bought.
  static bool CheckisBuyWeapon(int level);
  static void PlayShowTrophtItemAudio();
  // WatchADSuccessGet3BeiRewardUpdateAdjust: the attribution token of the triple reward's mode.
  void WatchADSuccessGet3BeiRewardUpdateAdjust();
  void endShowView(int multiplier);
  void CallEnd();
  void ShowMark(int key);
  float Duration(int key) const;
  std::string Placement(bool eventBeforeGold) const;
  engine::Routine WatchADGetDoubleReward();

  std::array<RowParts, kRows> rows_;
  engine::Ref<engine::Label> coinBonus, diamondBonus, tipText, tipAmount, previewAmount, multiplierLabel;
  engine::Ref<engine::AtlasSprite> previewIcon;
  engine::Ref<engine::GameObject> tips, watchAd, tripleGroup, preview, adIcon, tripleX2, continueHint;
  engine::Ref<MyButton> hideBg;
  TrophyData finalTrophyData;
  // Room for the chests of a run, and the tip's lines kept between run ends (TipsTextController).
  static constexpr std::size_t kChestRoom = 32;
  static constexpr std::size_t kTipRoom = 256;
  std::string tipLine_, amountLine_;
  int boxCount = 0;
  int effectRewardCount = 0;
  engine::Sequence hotSeque;
  bool _is3TimeSDoubleReward = false;
  bool entranceDone_ = false;
  bool ended_ = false;
};

// The records of the settlement's score breakdown; nothing fills them yet.
struct PostGameBonusData {
  int gameOverScoreCount = 0;
  float gameOverScorepercent = 0.0f;
  int gameOverCoinCount = 0;
  float gameOverCoinpercent = 0.0f;
  int gameOverExpCount = 0;
  float gameOverExppercent = 0.0f;
};
struct UIScoreDetailJieSuanExtra {
  float scoreExtra = 0.0f;
  int scoreTopStart = 0;
  int scoreformId = 0;
  float coinExtra = 0.0f;
  int coinTopStart = 0;
  int coinformId = 0;
  float expExtra = 0.0f;
  int expTopStart = 0;
  int expformId = 0;
};
struct UIScoreDetailLeftSkill {
  std::string description;
  int typeFrom = 0;
  int ID = 0;
};
struct UIScroreAddData {
  Skill skill;
  float uiScroreAddCount = 0.0f;
  float uiScroreAddPercent = 0.0f;
};
