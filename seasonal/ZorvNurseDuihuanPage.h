// ZorvNurseDuihuanPage: the nurse shop's exchange tab: pills for the pieces of the nurse outfit,
// its hair and weapon, one after another along the rows' unlock order ("ZorvNurseDuiHuan", the
// highest step first). A row is locked while some row of a lower step is not owned, unless its
// own item is owned. One "UI/Market/NurseDuiHuanItem" widget per row (made when fewer, at
// y = 150 - 150 i; extra widgets keep their state). An exchange takes the pills and queues the
// reward in one write (SeasonalShopRules), then the reward page reveals it.
//
// ZorvNurseDuiHuanItem: one row: its chain of steps, its four needs coloured by the pills held,
// its state (locked, exchangeable, got) and the new-item tip while the needs are met.
//
// Example:
//   page->RefreshDuiHuanList();
//   bool locked = page->iSlock(row);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tables/meta/EventShopTables.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class ZorvNursePageManager;
class ZorvNurseDuiHuanItem;

class ZorvNurseDuihuanPage : public engine::ComponentOf<ZorvNurseDuihuanPage> {
 public:
  ZORV_COMPONENT(ZorvNurseDuihuanPage);
  static void DescribeFields(engine::Fields<ZorvNurseDuihuanPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kRowTemplate = "UI/Market/NurseDuiHuanItem";
  static constexpr float POS_Y_JianJu = -150.0f;
  static constexpr engine::Vector3 DuiHuanListItemStartPos{0, 150, 0};

  static std::vector<ZorvNurseDuiHuanItemInfo>& Rows();
  static bool Owns(const std::string& code);

  void RefreshDuiHuanPage();
  void RefreshDuiHuanList();
  void RefreshDuiHuanItem(ZorvNurseDuiHuanItem* widget, const ZorvNurseDuiHuanItemInfo& row);
  void RefreshDuiHuanListBthNewTips();
  bool CanDuiHuan(const ZorvNurseDuiHuanItemInfo& row) const;
  int GetDuiHuanItemMaxOrder() const;
  bool iSlock(const ZorvNurseDuiHuanItemInfo& row) const;
  void ClickDuiHuanBthCallBack(const ZorvNurseDuiHuanItemInfo& row, std::function<void()> done);
  void DuihuanSuccesCallBack(const ZorvNurseDuiHuanItemInfo& row);
  void RefreshNextOneDuiHuanItem(const ZorvNurseDuiHuanItemInfo& row);
  void ShowZhenTongBuff();
  int LanYaoCount() const;
  int HongYaoCount() const;
  int JinYaoCount() const;
  int LanHongYaoCount() const;
  ZorvNurseDuiHuanItem* WidgetOf(std::size_t index) const;

  engine::Ref<engine::GameObject> GobjDuiHuanList;
  engine::Ref<ZorvNursePageManager> PageController;
};

class ZorvNurseDuiHuanItem : public engine::ComponentOf<ZorvNurseDuiHuanItem> {
 public:
  ZORV_COMPONENT(ZorvNurseDuiHuanItem);
  static void DescribeFields(engine::Fields<ZorvNurseDuiHuanItem>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr engine::Color32 kMet{255, 108, 169, 255}, kNotMet{98, 144, 255, 255};
  static constexpr engine::Color32 kAllMetBg1{255, 108, 169, 255}, kAllMetBg2{229, 93, 149, 255};
  static constexpr engine::Color32 kNotAllBg1{98, 144, 255, 255}, kNotAllBg2{78, 115, 203, 138};
  static constexpr float JiesuoTiaojianICONjianJu = 45.0f;

  void SetGetItCallBack(const ZorvNurseDuiHuanItemInfo& row,
                        std::function<void(const ZorvNurseDuiHuanItemInfo&, std::function<void()>)> onClick,
                        std::function<void(const ZorvNurseDuiHuanItemInfo&)> onGot);
  void SetItemZhuangtai(bool locked, bool owned);
  void SetUnlockAndNotGetInfo(const ZorvNurseDuiHuanItemInfo& row, int blue, int red, int gold, int blueRed);
  void SetlockInfo(int step);
  bool GetItemiSOwn(int step) const;
  void SetItemICON(int step);
  void SetNewTipsNeedShow(bool shown);
  void SetGetITBthColor(bool allMet);
  void SetYaoWanBg(const engine::Ref<engine::AtlasSprite>& sprite, bool met);
  void ClickUnlockItme();
  void ClickGetIT();
  void GetItChangeBth();

  engine::Ref<engine::Label> LabTiaoJianl, LabTiaoJian2, LabTiaoJian3, LabTiaoJian4;
  engine::Ref<engine::AtlasSprite> SpriTiaoJianlName, SpriTiaoJian2Name, SpriTiaoJian3Name, SpriTiaoJian4Name;
  engine::Ref<engine::AtlasSprite> SpriteItemTypeIcon, SpriteItemTypeShardowIcon, SprGetITBthBg1, SprGetITBthBg2;
  engine::Ref<engine::GameObject> GobjLock, GobjGot, GobjUnlock, GobjNewTips, GobjUnlockTiaoJianList, GobjLOCKICON;
  std::function<void(const ZorvNurseDuiHuanItemInfo&, std::function<void()>)> ClickGetItCallBack;
  std::function<void(const ZorvNurseDuiHuanItemInfo&)> GetRewardCallBack;
  const ZorvNurseDuiHuanItemInfo* ItemDuiHuanInfo = nullptr;
};
