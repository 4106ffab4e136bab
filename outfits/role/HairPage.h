// The hair section of the role page: HairUiManager (the page), HairListWrapContent (a recycled
// list whose cells are rows of hair buttons; one for the closed view, one hair a row, and one for
// the open view, `Len` hairs a row) and HairButtonItem (one hair: its state, the way to obtain
// it, its trial countdown, wearing it). Hair state comes from the hair service.
//
// Building for a character grants the level hairs its level has reached, sorts the service's
// hair list in place (owned first, then way, then unlock level) and fills both views. The arrow
// button slides the open view in and out while every button is frozen.
//
// Example:
//   hairs->InitHair(characterRow);
//   hairs->OpenList();                          // the arrow button
//   hairs->SetDefualtHair("h00_0");
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/EquipmentService.h"
#include "engine/date/DateTime.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class DaoJishiTool;
class HairButtonItem;
class HairService;
class MyButton;
class Notification;
class RoleUiManager;
struct Hair;
struct ZorvMarketSaleData;
struct RoleDetailData;
struct ZorvCharacterData;
enum class HairUnlockWay;

class HairListWrapContent : public engine::ComponentOf<HairListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(HairListWrapContent);
  static void DescribeFields(engine::Fields<HairListWrapContent>& fields);
  // PlaceCells: child i at (0, -itemSize × i, 0).
  void PlaceCells();

 protected:
  void Start() override;
};

class HairUiManager : public engine::ComponentOf<HairUiManager> {
 public:
  ZORV_COMPONENT(HairUiManager);
  static void DescribeFields(engine::Fields<HairUiManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kClosedCell = "UI/hairItem";
  static constexpr std::string_view kOpenCell = "UI/hairItem3";
  static constexpr int kClosedCells = 7;
  static constexpr int kOpenCells = 9;
  static constexpr float kLowerTitleDrop = 115.0f;

  // OpenRows: the open view's lowest row index for `hairs` hairs at `len` a row (0 is the top).
  static int OpenMinIndex(int hairs, int len);

  void InitHair(const ZorvCharacterData* characterData);
  void SetDefualtHair(std::string_view hairId);
  void ResetHairPosition();
  void CheckHairTitleHaveRedPoint();
  void OpenList();
  void CloseList();
  void InHairPageGetHairSuccessRefreshHairList(const Hair& hair);
  void ResetItemListByIndex(engine::GameObject* cell, int realIndex);
  void AddHairItem(engine::GameObject* page);

  // buttons: every hair button of both views.
  std::vector<HairButtonItem*> buttons() const;
  bool isOpen() const { return open_; }

  engine::Ref<engine::GameObject> CloseHairParent, OpenHairParent, CloseView, OpenView, GobjJiantou, RedPoint;
  engine::Ref<engine::AtlasSprite> TittleBgUp, TittleBgDowm;
  engine::Ref<MyButton> JianTou;
  int TweenPosX = 175;
  float TweenTime = 0.1f;
  int Len = 3;
  engine::Ref<RoleUiManager> roleUiManager;
  std::vector<Hair*>* allHair = nullptr;
  const ZorvCharacterData* CharacterData = nullptr;
  engine::Ref<HairListWrapContent> CloseHairListWrapContent, OpenHairListWrapContent;

 private:
  void BuildView(engine::GameObject* parent, HairListWrapContent* list, std::string_view cellTemplate, int cells, int minIndex);
  engine::Routine TweenLocPos(bool opening);
  bool open_ = false;
};

class HairButtonItem : public engine::ComponentOf<HairButtonItem> {
 public:
  ZORV_COMPONENT(HairButtonItem);
  static void DescribeFields(engine::Fields<HairButtonItem>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kOwnedBack = "Player_Juese_faxing_bg";
  static constexpr std::string_view kLockedBack = "Player_Juese_faxing_wu_bg";
  // WayIcon: the way icon's sprite of a locked hair (empty: no icon).
  static std::string_view WayIcon(HairUnlockWay way);
  // UnlockText: "Lv:" and the level for level hairs, empty for every other way.
  static std::string UnlockText(const Hair& hair);

  void Awake() override;
  void Update() override;

  void InitData();
  void SetData(Hair* singleHair, const ZorvCharacterData* characterData, std::function<void(const Hair&)> callback);
  void SetHairToDefault();
  void SetHairToNormal();
  void Clicle();
  void SetHairToOwnInList();
  void UnlockHair(Notification* notification = nullptr);

  // ---- the ways to obtain a locked hair ----
  static constexpr std::string_view kBannerPrefix = "UI/EN_CN/EN/";
  static constexpr std::string_view kLoveTemplate = "UI/Market/Love_Market";
  static constexpr engine::Vector3 kBannerPosition{0.0f, 0.0f, -4000.0f};
  // TriesOn: whether a locked hair of this way opens the try-on (the others have their windows).
  static bool TriesOn(HairUnlockWay way);
  bool CheckShowEquipmentTryInfo(const Hair& hair);
  Equipment GetEquipmentFromHairId(std::string_view HairId, bool& JustHair);
  const std::map<std::string, Equipment, std::less<>>& GetEquipmentDic();
  void TryCompeleteSuit(const Equipment& equipment, bool JustHair);
  void RefreshBanner(const ZorvMarketSaleData& curMarketSale);
  void ShowSpecialSaleBanner(std::string_view SaleID);
  void ShowMissonPopWindow(const Hair& hair);
  void ClickMissonGetBth();
  void SuccessBuyCallBack(const std::string& text);
  int GetMissonGetHairCompleteCount(const Hair& hair);
  void ShowSignInWindows();
  void GoToShop();
  void SetClickAndBackBthRoleToHome() {}
  void BannerClickAndBackth() {}
  void IniteLoveSignIn();
  static std::string GetRewadIcon(std::string_view goodsId);

  engine::Ref<engine::AtlasSprite> hairIcon, hairBack, diamondIcon;
  engine::Ref<engine::Label> unlockLable;
  engine::Ref<engine::GameObject> unlockLableBack, hairSelectedGameobject, redPoint, GobjTryTips, GobjBuff, GobjUnlockType, HuiZhang;
  engine::Ref<DaoJishiTool> TryDaoJiShi;
  engine::Ref<RoleUiManager> roleUiManager;
  engine::Ref<HairUiManager> hairUiManager;
  HairService* hairservice = nullptr;
  int unlockLevel = 0;
  std::string itemHairId;
  Hair* hairData = nullptr;
  RoleDetailData* roleData = nullptr;
  const ZorvCharacterData* _CharacterData = nullptr;
  bool _isInite = false;
  engine::DateTime nextDate;
  bool isRuning = false;
  std::function<void(const Hair&)> GetHairSuccessRefreshHairList;
  std::map<std::string, Equipment, std::less<>> EquipmentDic;
  bool equipmentDicBuilt = false;

 private:
  void SetIconUnlockWay();
  void SetTry();
  void ShowOwned(bool owned);
  void ShowUnlockText(bool shown);
  // SharedBanner: the role page's shared banner made from `path` (again when it was made from
  // another template), placed above the page; null without the page or the template.
  engine::GameObject* SharedBanner(std::string_view path);
};
