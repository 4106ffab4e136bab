// ZorvEventRankItemBar: one row of a ranking (the event ranking's and the home ranking's): place
// icon or text, head icon, gender, name, score, the own-row marks and a click that opens the
// player's details (or, on a watch-dog row, its tip). Missing widgets are skipped.
//
// Example:
//   auto* row = cell->GetComponent<ZorvEventRankItemBar>();
//   row->SetSprMingCiICON(2);                        // the silver place icon
//   row->SetMingCiLab(600);                          // "500+"
//   row->SetClickNomalRankItemFunc(info, false, [](const ZORVRankItemInfo& i, bool self) { ... });
#pragma once

#include <functional>
#include <string>

#include "core/statistics/GameStatisticsService.h"
#include "events/ranking/RankingRules.h"
#include "ui/controls/ItemBar.h"

class PopupCopy;
namespace engine {
class GameObject;
}

class ZorvEventRankItemBar : public engine::ComponentOf<ZorvEventRankItemBar, ItemBar> {
 public:
  ZORV_COMPONENT(ZorvEventRankItemBar);
  static void DescribeFields(engine::Fields<ZorvEventRankItemBar>& fields);
  static void Messages(engine::MessageTable& table);

  void SetSprMingCiICON(int order);
  void SetPlayerHeadIconSpr(const std::string& name);
  void SetSprPlayerZorvGenderSpr(ZorvGender gender);
  void SetPlayerHeadLocal(bool isSelf);
  void SetSelfInfoShow(bool isShow);
  void SetEventRankItemBg(bool isSelf, bool isWatchDog);
  void SetRankTypeSpr(const std::string& name);
  void SetMingCiLab(int order);
  void SetPlayerName(const std::string& text, int order, bool isWatchDog);
  void SetPlayerResult(const std::string& text, int order, bool isWatchDog);
  void SetShowQianSanBiaoZhi(bool isShow);
  void SetClickRankWatchDogItemFunc(std::function<void()> action);
  void SetClickNomalRankItemFunc(const ZORVRankItemInfo& info, bool self, std::function<void(const ZORVRankItemInfo&, bool)> action);
  void SetFixNameShow(bool show);
  void RefreshCopyPop();
  // OnClick: the endless row's click, then the plain click, each only when set.
  void OnClick() override;
  // ClickNameDo: the rename button: the profile data page, with its sound.
  void ClickNameDo();

  engine::Ref<engine::AtlasSprite> NormalSprMingCiICON;
  engine::Ref<engine::AtlasSprite> SpecSprMingCiICON;
  engine::Ref<engine::AtlasSprite> SprRankType;
  engine::Ref<engine::AtlasSprite> SprQianSanBiaoZhi;
  engine::Ref<engine::AtlasSprite> SprSelfHeadBiaoShi;
  engine::Ref<engine::AtlasSprite> SprSelfItemBiaoShi;
  engine::Ref<engine::Label> LabMingCi;
  engine::Ref<engine::Label> LabPlayerResult;
  engine::Ref<engine::Label> LabSelfItemBiaoShi;
  engine::Ref<engine::AtlasSprite> SprPlayerZorvGender;
  engine::Ref<engine::GameObject> FixName;

  bool isSelf = false;
  std::function<void()> SimpclickItemFunc;
  std::function<void(const ZORVRankItemInfo&, bool)> clickNomalItemFunc;
  ZORVRankItemInfo PlayerNomalResult;
};

// JumpToChangeName: the profile data page (the naming page, with the sign-in after it when one is
// due), as the ranking pages' rename buttons open it.
void JumpToChangeName();

// ProfileGender: the gender a profile text (`exts`) names; SECRET when it names none or cannot
// be read.
ZorvGender ProfileGender(std::string_view exts);
