/*
 * Shows the hairs in a closed list with one hair per row and a wider open list, and lets the
 * player wear, try on or obtain them. InitHair sorts the hair service's list and fills the cells
 * of both views; ResetItemListByIndex maps a cell's row to entries of that list and hands them to
 * HairButtonItem. A tap on an owned hair goes back through the page's SetDefualtHair, so the marks
 * in both views change together. A gained hair returns through the button's refresh callback,
 * which runs InitHair again. The buttons point at the service's Hair records, so a flag changed
 * here is changed there too.
 */
#include "outfits/role/HairPage.h"

#include <algorithm>
#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/GMKeys.h"
#include "core/ZorvAudioService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/meta/SaleTables.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiManager.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "ui/popups/PageIds.h"
#include "server/user/ZorvGetUserICONByMissonTips.h"
#include "shop/ZorvMarketSaleItem.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
const engine::Color kHairPageWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kHairPageLockedTint{144.0f / 255.0f, 144.0f / 255.0f, 144.0f / 255.0f, 1.0f};

void HairPagePlay(std::string_view sound) {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio(sound, 1.0f);
}
// The target is relative to where the object is now: from x 10 a move by -300 ends at -290.
void HairPageMoveX(engine::Transform* t, float by, float seconds) {
  engine::TransformTweens::LocalMoveX(t, t->localPosition().x + by, seconds).SetEase(engine::Ease::Linear);
}
// The tween reads and writes through a Ref, so a sprite destroyed during the slide yields 0 and is
// not written to.
void WidthTo(engine::AtlasSprite* sprite, int width, float seconds) {
  if (sprite == nullptr) return;
  engine::Ref<engine::AtlasSprite> held = sprite;
  engine::Tween::To<int>([held] { return held ? held->width() : 0; },
                         [held](int value) {
                           if (held) held->SetWidth(value);
                         },
                         width, seconds)
      .SetEase(engine::Ease::Linear)
      .SetLink(sprite->gameObject());
}
}  // namespace

// ---- the list ---------------------------------------------------------------------------------

void HairListWrapContent::DescribeFields(engine::Fields<HairListWrapContent>& fields) { fields.Inherit<engine::WrapContentList>(); }

// Connects the wrapping list to the page above it: when the list recycles a cell, the page refills
// it for the new row. The page is held by Ref because the callback is stored and runs later.
// Without a page above, the cells are still placed.
void HairListWrapContent::Start() {
  engine::WrapContentList::Start();
  if (HairUiManager* page = gameObject()->GetComponentInParent<HairUiManager>(true)) {
    engine::Ref<HairUiManager> held = page;
    onInitializeItem = [held](engine::GameObject* cell, int /*wrapIndex*/, int realIndex) {
      if (held) held->ResetItemListByIndex(cell, realIndex);
    };
  }
  PlaceCells();
}

// Stacks the cells downwards from 0; with an itemSize of 100, the first three sit at y 0, -100 and
// -200.
void HairListWrapContent::PlaceCells() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    transform()->GetChild(i)->SetLocalPosition({0.0f, -static_cast<float>(itemSize) * static_cast<float>(i), 0.0f});
  }
}

// ---- the page ---------------------------------------------------------------------------------

void HairUiManager::DescribeFields(engine::Fields<HairUiManager>& fields) {
  fields.Add("CloseHairParent", &HairUiManager::CloseHairParent)
      .Add("OpenHairParent", &HairUiManager::OpenHairParent)
      .Add("CloseView", &HairUiManager::CloseView)
      .Add("OpenView", &HairUiManager::OpenView)
      .Add("GobjJiantou", &HairUiManager::GobjJiantou)
      .Add("RedPoint", &HairUiManager::RedPoint)
      .Add("TittleBgUp", &HairUiManager::TittleBgUp)
      .Add("TittleBgDowm", &HairUiManager::TittleBgDowm)
      .Add("JianTou", &HairUiManager::JianTou)
      .Add("TweenPosX", &HairUiManager::TweenPosX)
      .Add("TweenTime", &HairUiManager::TweenTime)
      .Add("Len", &HairUiManager::Len)
      .Add("CloseHairListWrapContent", &HairUiManager::CloseHairListWrapContent)
      .Add("OpenHairListWrapContent", &HairUiManager::OpenHairListWrapContent);
}

// The arrow button's onClickName is switched between these two names, so they must stay equal to
// the strings set in InitHair, OpenList and CloseList.
void HairUiManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HairUiManager, OpenList));
  table.Add(ZORV_MESSAGE(HairUiManager, CloseList));
}

// Gives the lowest row index of the open view, where rows run from 0 downwards. With 4 hairs in a
// row, 10 hairs need rows 0 to -2 and the result is 0 - 2 = -2; 8 hairs fill two rows exactly and
// give 1 - 2 = -1. No hairs give 1, and a length below 1 counts as 1, which avoids a division by
// zero.
int HairUiManager::OpenMinIndex(int hairs, int len) {
  if (len < 1) len = 1;
  return (hairs % len == 0 ? 1 : 0) - hairs / len;
}

// Runs at the first setup and again after each hair gained in the page, so its steps must bear
// repeating. A null characterData is accepted: the level unlocks are skipped and the buttons show
// their state for a character without a record.
void HairUiManager::InitHair(const ZorvCharacterData* characterData) {
  CharacterData = characterData;
  engine::Transform* parent = transform()->parent();
  roleUiManager = parent != nullptr ? parent->gameObject()->GetComponent<RoleUiManager>() : nullptr;
  HairService* hairs = Factory()->GetHairService();
  allHair = &hairs->GetAllHair();
  if (characterData != nullptr) {
    if (const RoleDetailData* record = Factory()->GetZorvRoleService()->GetCharacter(characterData->characterId)) {
      for (Hair* hair : *allHair) {
        // The level is inclusive: a hair with unlockLevel 5 is granted at level 5. Hairs already
        // owned are passed over, so a repeated InitHair does not grant them again.
        if (hair->GetWay == HairUnlockWay::PlayerLevel && hair->unlockLevel <= record->level && !hair->isOwn) {
          hairs->SetHairIsOwn(hair->hairId, true);
        }
      }
    }
  }
  // Compares the records, not the pointers, whose order would mean nothing. The sort is stable, so
  // hairs that rank equal keep their places when the page is rebuilt. It reorders the service's
  // own vector.
  std::stable_sort(allHair->begin(), allHair->end(), [](const Hair* a, const Hair* b) { return *a < *b; });
  engine::SetActiveIfPresent(RedPoint, false);
  if (JianTou) JianTou->onClickName = "OpenList";
  const int n = static_cast<int>(allHair->size());
  // The closed view has one row per hair, so 30 hairs use rows 0 to -29.
  BuildView(CloseHairParent.Get(), CloseHairListWrapContent.Get(), kClosedCell, kClosedCells, 1 - n);
  BuildView(OpenHairParent.Get(), OpenHairListWrapContent.Get(), kOpenCell, kOpenCells, OpenMinIndex(n, Len));
  engine::SetActiveIfPresent(CloseView, true);
  engine::SetActiveIfPresent(OpenView, false);
  open_ = false;
}

// Tops up the holder with cells, sets the range of rows the list may show and fills the cells from
// row 0. Cells made by an earlier call are reused.
void HairUiManager::BuildView(engine::GameObject* parent, HairListWrapContent* list, std::string_view cellTemplate, int cells,
                              int minIndex) {
  if (parent == nullptr) return;
  engine::Transform* holder = parent->transform();
  while (holder->childCount() < cells) {
    // Without this break a template that fails to load would loop forever, because the child count
    // would never grow.
    if (UiPages::Load(cellTemplate, holder) == nullptr) break;  // logged by the loader
  }
  if (list != nullptr) {
    list->minIndex = minIndex;
    list->maxIndex = 0;
    // Scrolling may have moved the cells. They go back to their first places because the loop
    // below gives child i the row -i.
    list->PlaceCells();
  }
  for (int i = 0; i < holder->childCount(); ++i) ResetItemListByIndex(holder->GetChild(i)->gameObject(), -i);
}

// Fills one cell for a row, where realIndex is 0 or negative and k is the number of buttons in the
// cell. With k = 4, realIndex -2 and j = 1, the hair is number 2 * 4 + 1 = 9. Positive indices are
// ignored.
void HairUiManager::ResetItemListByIndex(engine::GameObject* cell, int realIndex) {
  if (realIndex > 0 || cell == nullptr || allHair == nullptr) return;
  const int row = -realIndex;
  engine::Transform* t = cell->transform();
  const int k = t->childCount();
  // Hiding the children first clears what a recycled cell showed before. With 10 hairs and 4 in a
  // row, row 2 then shows two buttons and the other two stay hidden.
  for (int j = 0; j < k; ++j) t->GetChild(j)->gameObject()->SetActive(false);
  engine::Ref<HairUiManager> self = this;
  for (int j = 0; j < k; ++j) {
    const int p = row * k + j;
    if (p >= static_cast<int>(allHair->size())) break;
    engine::GameObject* child = t->GetChild(j)->gameObject();
    child->SetActive(true);
    if (auto* button = child->GetComponent<HairButtonItem>()) {
      button->SetData((*allHair)[p], CharacterData, [self](const Hair& hair) {
        if (self) self->InHairPageGetHairSuccessRefreshHairList(hair);
      });
    }
  }
}

// Collects the buttons of both views, hidden ones included, so the same hair can appear twice and
// callers must check for active buttons themselves.
std::vector<HairButtonItem*> HairUiManager::buttons() const {
  std::vector<HairButtonItem*> found;
  for (const auto* view : {&CloseHairParent, &OpenHairParent}) {
    if (!*view) continue;
    engine::Transform* holder = (*view)->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
      engine::Transform* cell = holder->GetChild(i);
      for (int j = 0; j < cell->childCount(); ++j) {
        if (auto* button = cell->GetChild(j)->gameObject()->GetComponent<HairButtonItem>()) found.push_back(button);
      }
    }
  }
  return found;
}

// Marks the buttons that show this hair and clears the mark on the others. Wearing the hair is
// done by SetHairToDefault on a matching button, or by the fallback below when none matches.
void HairUiManager::SetDefualtHair(std::string_view hairId) {
  bool shown = false;
  for (HairButtonItem* button : buttons()) {
    // The active check matters because a button hidden by ResetItemListByIndex keeps the
    // itemHairId of its last hair. activeSelf looks at the button's own flag, so a button inside
    // an inactive view still counts.
    if (button->gameObject()->activeSelf() && button->itemHairId == hairId) {
      button->SetHairToDefault();
      shown = true;
    } else {
      button->SetHairToNormal();
    }
  }
  // A hair no visible button shows is still worn: the list may have scrolled it away.
  if (!shown) {
    HairService* hairs = Factory()->GetHairService();
    if (const RoleDetailData* current = Factory()->GetZorvRoleService()->GetDefaultCharacter()) hairs->SetCharaterHair(current->characterId, hairId);
    if (roleUiManager) roleUiManager->SetHairModel(hairId);
  }
}

void HairUiManager::ResetHairPosition() {
  engine::Panel* panel = CloseHairParent ? CloseHairParent->GetComponentInParent<engine::Panel>(true) : nullptr;
  // A panel that sits on the page object itself is left alone, since moving it would move the
  // whole page.
  if (panel == nullptr || panel->gameObject() == gameObject()) return;
  panel->transform()->SetLocalPosition({18.0f, 47.0f, 0.0f});
  panel->SetClipOffset({0.0f, 48.0f});
  // A spring still running would pull the panel away from the position just set.
  if (auto* spring = panel->gameObject()->GetComponent<engine::PanelSpring>()) spring->SetEnabled(false);
}

void HairUiManager::CheckHairTitleHaveRedPoint() {
  if (RedPoint) RedPoint->SetActive(Factory()->GetZorvGameDataService()->GetRedPoint(RED_POINT::HAIR));
}

// The hair is marked as owned before InitHair, so the rebuilt list already sorts and draws it in
// that state.
void HairUiManager::InHairPageGetHairSuccessRefreshHairList(const Hair& hair) {
  if (allHair == nullptr) return;
  for (Hair* mine : *allHair) {
    if (mine->hairId == hair.hairId && !mine->isOwn) mine->isOwn = true;
  }
  InitHair(CharacterData);
}

// Adds closed-view cells until there is one per hair; it stops at the first failed load and does
// not fill the cells.
void HairUiManager::AddHairItem(engine::GameObject* page) {
  if (page == nullptr || allHair == nullptr) return;
  while (page->transform()->childCount() < static_cast<int>(allHair->size())) {
    if (UiPages::Load(kClosedCell, page->transform()) == nullptr) break;
  }
}

void HairUiManager::OpenList() {
  NotificationCenter::Post(this, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
  // The arrow's next tap must do the opposite, so its message is switched before the slide starts;
  // the freeze in TweenLocPos covers the time until the slide ends.
  if (JianTou) JianTou->onClickName = "CloseList";
  StopRoutine("TweenLocPos");
  StartRoutine("TweenLocPos", TweenLocPos(true));
}

void HairUiManager::CloseList() {
  if (JianTou) JianTou->onClickName = "OpenList";
  StopRoutine("TweenLocPos");
  StartRoutine("TweenLocPos", TweenLocPos(false));
}

// Slides the open list, the arrow, the title bars and the player model together, in one direction
// for opening and back for closing. OpenList and CloseList stop a running slide by name before
// starting this one, so two do not wait side by side.
engine::Routine HairUiManager::TweenLocPos(bool opening) {
  MyButton::SetIsFreeze(true);
  HairPagePlay(opening ? "SFX_TaskOut" : "SFX_TaskIn");
  const float move = static_cast<float>(opening ? -TweenPosX : TweenPosX);
  // The open view must be active before the slide for its movement to be seen.
  if (opening) engine::SetActiveIfPresent(OpenView, true);
  if (OpenHairParent && OpenHairParent->transform()->parent() != nullptr) HairPageMoveX(OpenHairParent->transform()->parent(), move, TweenTime);
  if (JianTou) HairPageMoveX(JianTou->transform(), move, TweenTime);
  // One target, taken from the upper bar, serves both bars so that they end equally wide: from 200
  // with a TweenPosX of 300, opening gives 500 and closing returns to 200.
  const int width = TittleBgUp ? TittleBgUp->width() + (opening ? TweenPosX : -TweenPosX) : 0;
  WidthTo(TittleBgUp.Get(), width, TweenTime);
  WidthTo(TittleBgDowm.Get(), width, TweenTime);
  if (opening && TittleBgDowm) {
    engine::Transform* lower = TittleBgDowm->transform();
    // This drop and the rise after closing are relative steps, as are the slides themselves, so
    // the layout returns to its start as long as openings and closings alternate.
    lower->SetLocalPosition(lower->localPosition() + engine::Vector3{0.0f, -kLowerTitleDrop, 0.0f});
  }
  if (GobjJiantou) GobjJiantou->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, opening ? -180.0f : 0.0f));
  if (roleUiManager) roleUiManager->TweenPlayerModelPos(opening, TweenPosX, TweenTime);
  // Waits for the same time as the tweens, so the buttons stay frozen until the parts have
  // arrived.
  co_await engine::WaitForSeconds(TweenTime);
  if (!opening) {
    if (TittleBgDowm) {
      // The lower bar rises again after the closing slide, not during it, undoing the drop made at
      // opening.
      engine::Transform* lower = TittleBgDowm->transform();
      lower->SetLocalPosition(lower->localPosition() + engine::Vector3{0.0f, kLowerTitleDrop, 0.0f});
    }
    engine::SetActiveIfPresent(CloseView, true);
  }
  open_ = opening;
  MyButton::SetIsFreeze(false);
}

// ---- one hair ---------------------------------------------------------------------------------

void HairButtonItem::DescribeFields(engine::Fields<HairButtonItem>& fields) {
  fields.Add("hairIcon", &HairButtonItem::hairIcon)
      .Add("hairBack", &HairButtonItem::hairBack)
      .Add("diamondIcon", &HairButtonItem::diamondIcon)
      .Add("unlockLable", &HairButtonItem::unlockLable)
      .Add("unlockLableBack", &HairButtonItem::unlockLableBack)
      .Add("hairSelectedGameobject", &HairButtonItem::hairSelectedGameobject)
      .Add("redPoint", &HairButtonItem::redPoint)
      .Add("GobjTryTips", &HairButtonItem::GobjTryTips)
      .Add("GobjBuff", &HairButtonItem::GobjBuff)
      .Add("GobjUnlockType", &HairButtonItem::GobjUnlockType)
      .Add("HuiZhang", &HairButtonItem::HuiZhang)
      .Add("TryDaoJiShi", &HairButtonItem::TryDaoJiShi);
}

void HairButtonItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HairButtonItem, Clicle));
  table.Add(ZORV_MESSAGE(HairButtonItem, UnlockHair));
  table.Add(ZORV_MESSAGE(HairButtonItem, IniteLoveSignIn));
}

// An empty name means that no icon is shown, as for task and level hairs; SetIconUnlockWay hides
// the icon object in that case. The switch has no default, and the last return covers a value
// outside the listed ways.
std::string_view HairButtonItem::WayIcon(HairUnlockWay way) {
  switch (way) {
    case HairUnlockWay::SummerShop: return "KeAiDuo";
    case HairUnlockWay::HalloweenShop: return "Halloween";
    case HairUnlockWay::ChristmasShop: return "XueRen";
    case HairUnlockWay::BattlePass: return "BattlePass";
    case HairUnlockWay::Dark: return "Dark";
    case HairUnlockWay::GoldCity: return "GoldCity";
    case HairUnlockWay::Love:
    case HairUnlockWay::SpecialSale:
    case HairUnlockWay::Sale:
    case HairUnlockWay::FirstPay: return "Player_Icon_Sacle_Big";
    case HairUnlockWay::BlindBox: return "MangHeIcon";
    case HairUnlockWay::JorkerDayShop: return "JokerJie";
    case HairUnlockWay::HushiHuodong: return "NURSE_CHEST";
    case HairUnlockWay::DouYin:
    case HairUnlockWay::EventTimes:
    case HairUnlockWay::Special: return "Player_Icon_Gantanhao";
    case HairUnlockWay::WatchAdTimes: return "Kanguanggao";
    case HairUnlockWay::SignIn: return "Player_Qiandao";
    case HairUnlockWay::Event: return "Event_icon_min";
    case HairUnlockWay::NewTask:
    case HairUnlockWay::PlayerLevel: return "";
    case HairUnlockWay::Unknow: return "gender_unknow";
  }
  return "";
}

// A level hair with unlockLevel 12 reads "Lv:12"; other ways give an empty text, which hides the
// label.
std::string HairButtonItem::UnlockText(const Hair& hair) {
  return hair.GetWay == HairUnlockWay::PlayerLevel ? "Lv:" + std::to_string(hair.unlockLevel) : std::string();
}

void HairButtonItem::Awake() {
  // Comes before the registration, so the service pointer is set when a notification arrives.
  InitData();
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_UNLOCK_HAIR);
}

// Called from both Awake and SetData, because the list may fill a button before its Awake has run;
// the flag makes the second call return at once.
void HairButtonItem::InitData() {
  if (_isInite) return;
  hairservice = Factory()->GetHairService();
  roleUiManager = gameObject()->GetComponentInParent<RoleUiManager>(true);
  hairUiManager = gameObject()->GetComponentInParent<HairUiManager>(true);
  _isInite = true;
}

void HairButtonItem::ShowUnlockText(bool shown) {
  if (unlockLable) unlockLable->gameObject()->SetActive(shown);
  engine::SetActiveIfPresent(unlockLableBack, shown);
}

void HairButtonItem::ShowOwned(bool owned) {
  if (hairBack) hairBack->SetSpriteName(std::string(owned ? kOwnedBack : kLockedBack));
  if (hairIcon) hairIcon->SetColor(owned ? kHairPageWhite : kHairPageLockedTint);
}

// Binds the button to a hair and redraws it; a null hair leaves the earlier binding in place. This
// does more than draw: a level hair may be granted here, and the worn hair is applied again
// through SetHairToDefault.
void HairButtonItem::SetData(Hair* singleHair, const ZorvCharacterData* characterData, std::function<void(const Hair&)> callback) {
  InitData();
  if (singleHair == nullptr) return;
  GetHairSuccessRefreshHairList = std::move(callback);
  hairData = singleHair;
  itemHairId = singleHair->hairId;
  unlockLevel = singleHair->unlockLevel;
  _CharacterData = characterData;
  roleData = characterData != nullptr ? Factory()->GetZorvRoleService()->GetCharacter(characterData->characterId) : nullptr;
  if (hairIcon) hairIcon->SetSpriteName(singleHair->hairIcon);
  engine::SetActiveIfPresent(GobjUnlockType, false);
  engine::SetActiveIfPresent(HuiZhang, false);
  engine::SetActiveIfPresent(hairSelectedGameobject, false);
  // No record is found when characterData is null or the role service does not know the character.
  // The button then shows its unlock text on the normal back, without a red point.
  if (roleData != nullptr) {
    SetIconUnlockWay();
    // Stands after SetIconUnlockWay, which may just have made the hair owned; tested earlier, the
    // buff mark would appear on an owned hair.
    engine::SetActiveIfPresent(GobjBuff, singleHair->HairBuffType != NewBuffType::NOTYPE && !singleHair->isOwn && !singleHair->isTry);
    SetTry();
  } else {
    if (unlockLable) unlockLable->SetText(UnlockText(*singleHair));
    ShowUnlockText(true);
    if (hairBack) hairBack->SetSpriteName(std::string(kOwnedBack));
    engine::SetActiveIfPresent(redPoint, false);
  }
  if (characterData != nullptr) {
    const Hair* worn = hairservice->GetCharaterHair(characterData->characterId);
    if (worn != nullptr && worn->hairId == itemHairId) SetHairToDefault();
  }
}

// Needs hairData and roleData to be set, which SetData ensures before calling it.
void HairButtonItem::SetIconUnlockWay() {
  Hair& hair = *hairData;
  if (!hair.isOwn && hair.GetWay == HairUnlockWay::PlayerLevel && roleData->level >= hair.unlockLevel) {
    hairservice->SetHairIsOwn(hair.hairId, true);
    // The flags are set on the record as well, because the test below and SetData's later steps
    // read them directly.
    hair.isOwn = true;
    hair.isTry = false;
  }
  // A hair on trial is drawn like an owned one: no unlock text, normal back and full colour.
  if (hair.isOwn || hair.isTry) {
    ShowUnlockText(false);
    ShowOwned(true);
    engine::SetActiveIfPresent(redPoint, hairservice->GetHairIsNew(hair.hairId));
    return;
  }
  const bool fromTasks = hair.GetWay == HairUnlockWay::NewTask;
  engine::SetActiveIfPresent(GobjUnlockType, !fromTasks);
  // A task-tree hair shows its level's badge (hidden when the tree has no such level).
  if (fromTasks) role_kit::ShowTaskBadge(HuiZhang.Get(), hair.unlockLevel);
  else engine::SetActiveIfPresent(HuiZhang, false);
  ShowOwned(false);
  engine::SetActiveIfPresent(redPoint, false);
  if (!fromTasks) {
    const std::string_view icon = WayIcon(hair.GetWay);
    if (diamondIcon) {
      // The button may have shown a hair with another unlock way, so the icon is switched on or
      // off each time and not just hidden.
      diamondIcon->gameObject()->SetActive(!icon.empty());
      diamondIcon->SetSpriteName(std::string(icon));
      if (hair.GetWay == HairUnlockWay::SignIn) diamondIcon->SetDimensions(39, 31);
    }
    const std::string text = UnlockText(hair);
    if (unlockLable) {
      unlockLable->SetText(text);
      unlockLable->gameObject()->SetActive(!text.empty());
    }
  }
  engine::SetActiveIfPresent(unlockLableBack, true);
}

// Shows the trial tips and starts the countdown to the stored end time. isRuning then tells Update
// to watch for the countdown's end.
void HairButtonItem::SetTry() {
  const Hair& hair = *hairData;
  engine::SetActiveIfPresent(GobjTryTips, hair.isTry && !hair.isOwn);
  if (!hair.isTry) return;
  nextDate = engine::DateTime(Factory()->GetGameStatisticsService()->GetTryClothTime(hair.hairId));
  if (TryDaoJiShi) {
    TryDaoJiShi->gameObject()->SetActive(true);
    TryDaoJiShi->StartRefreshDaoJiShi(nextDate);
  }
  isRuning = true;
}

// Takes the countdown object having become inactive as the end of the trial. isRuning is cleared
// first, so the ending is handled once and not in each later frame.
void HairButtonItem::Update() {
  if (!isRuning || !TryDaoJiShi || TryDaoJiShi->gameObject()->activeSelf() || hairData == nullptr) return;
  isRuning = false;
  hairservice->SetHairIsTry(false, itemHairId);
  // The fallback hair is put on before SetData, which marks the button again if the service still
  // names this hair as the worn one.
  if (hairUiManager) hairUiManager->SetDefualtHair("h00_0");
  SetData(hairData, _CharacterData, nullptr);
}

// Marks this button and wears its hair on the role service's default character, which is looked up
// here and not taken from SetData. It leaves the marks of other buttons alone, so a tap goes
// through HairUiManager::SetDefualtHair, which clears them.
void HairButtonItem::SetHairToDefault() {
  engine::SetActiveIfPresent(hairSelectedGameobject, true);
  if (const RoleDetailData* current = Factory()->GetZorvRoleService()->GetDefaultCharacter()) {
    hairservice->SetCharaterHair(current->characterId, itemHairId);
  }
  if (roleUiManager && hairData != nullptr) roleUiManager->SetHairModel(hairData->hairModelName);
  Factory()->GetZorvGameDataService()->RefreshHairPoint(true);
  engine::SetActiveIfPresent(redPoint, false);
}

void HairButtonItem::SetHairToNormal() { engine::SetActiveIfPresent(hairSelectedGameobject, false); }

// Decides what a tap does, in this order: without a role record it names the level needed; an
// owned or tried hair is worn; a hair whose way allows it is tried on with its outfit; the
// remaining ways open their own window. The first case returns before the tap is logged.
void HairButtonItem::Clicle() {
  if (hairData == nullptr) return;
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const std::string unlock = data->GetLanguage("UNLOCK");
  if (roleData == nullptr) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup("[00F4FFFF] Lv. [FFE163FF]" + std::to_string(hairData->unlockLevel) + "   [808080FF]|  [FFFFFFFF]" + unlock);
    }
    return;
  }
  RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::Girls_Click_Hair, itemHairId, 1);
  if (hairData->isOwn || hairData->isTry) {
    if (hairUiManager) hairUiManager->SetDefualtHair(itemHairId);
    if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->PlaytAudioInterrupted("SFX_Banner", 1.0f);
    return;
  }
  if (TriesOn(hairData->GetWay)) {
    CheckShowEquipmentTryInfo(*hairData);
    return;
  }
  // Handles the ways for which TriesOn returns false. A way added to that list needs a case here,
  // or a tap on its hairs does nothing.
  switch (hairData->GetWay) {
    case HairUnlockWay::Love:
      // Among the love hairs, just ids that begin with "h00_48" open a window; for others the tap
      // ends here.
      if (itemHairId.starts_with("h00_48")) {
        if (const ZorvMarketSaleData* sale = data->FindMarketsaleByID("LOVE")) RefreshBanner(*sale);
      }
      break;
    case HairUnlockWay::SpecialSale:
      if (hairData->saleID == "Quenby") ShowSpecialSaleBanner(hairData->saleID);
      break;
    case HairUnlockWay::Sale:
    case HairUnlockWay::FirstPay:
      if (const ZorvMarketSaleData* sale = data->FindMarketsaleByID(hairData->saleID)) {
        RefreshBanner(*sale);
      } else {
        // A saleID without a matching sale is logged and opens nothing.
        engine::Log::Warning("hair " + itemHairId + ": no market sale " + hairData->saleID + "; no window", this);
      }
      break;
    case HairUnlockWay::EventTimes: ShowMissonPopWindow(*hairData); break;
    case HairUnlockWay::SignIn: ShowSignInWindows(); break;
    default: break;
  }
}

// The default is to try on, so a new unlock way gets that behaviour unless it is listed here.
bool HairButtonItem::TriesOn(HairUnlockWay way) {
  switch (way) {
    case HairUnlockWay::Love:
    case HairUnlockWay::SpecialSale:
    case HairUnlockWay::Sale:
    case HairUnlockWay::FirstPay:
    case HairUnlockWay::EventTimes:
    case HairUnlockWay::SignIn: return false;
    default: return true;
  }
}

// Indexes the outfit sets by the hair they are shown with, built at the first request. The flag,
// not an empty map, says that it was built, so an empty result is not computed again. Sets with
// "h00_0" are left out.
const std::map<std::string, Equipment, std::less<>>& HairButtonItem::GetEquipmentDic() {
  if (!equipmentDicBuilt) {
    equipmentDicBuilt = true;
    for (const Equipment* set : Factory()->GetEquipmentService()->GetAllEquipmentsByCharacter(0)) {
      // emplace keeps the first set when several share a hair id. The map stores copies, so later
      // changes to the service's sets do not reach it.
      if (set != nullptr && set->TryshowHairID != "h00_0") EquipmentDic.emplace(set->TryshowHairID, *set);
    }
  }
  return EquipmentDic;
}

// Finds the outfit to try on with a hair. A hair that belongs to no set gets a copy of equipment
// (0, 0) with its own id put in, and JustHair tells the caller that the clothes are a stand-by.
// Working on a copy keeps the service's record unchanged.
Equipment HairButtonItem::GetEquipmentFromHairId(std::string_view HairId, bool& JustHair) {
  const auto& sets = GetEquipmentDic();
  if (auto found = sets.find(HairId); found != sets.end()) {
    JustHair = false;
    return found->second;
  }
  JustHair = true;
  Equipment alone;
  if (const Equipment* first = Factory()->GetEquipmentService()->GetEquipment(0, 0)) alone = *first;
  alone.TryshowHairID = std::string(HairId);
  return alone;
}

// Returns false, without touching the model, for the ways that have a window of their own.
bool HairButtonItem::CheckShowEquipmentTryInfo(const Hair& hair) {
  if (!TriesOn(hair.GetWay)) return false;
  bool justHair = false;
  const Equipment set = GetEquipmentFromHairId(hair.hairId, justHair);
  TryCompeleteSuit(set, justHair);
  return true;
}

void HairButtonItem::TryCompeleteSuit(const Equipment& equipment, bool JustHair) {
  if (!roleUiManager) return;
  roleUiManager->ReturnZorvModel();
  roleUiManager->TryCompeleteSuit(equipment, JustHair);
}

// Provides the one banner slot that the hair buttons share through RoleUiManager. The same
// template is reused and another replaces it. The result is null without a role page or when
// loading fails; callers activate the banner themselves.
engine::GameObject* HairButtonItem::SharedBanner(std::string_view path) {
  if (!roleUiManager) return nullptr;
  RoleUiManager& page = *roleUiManager;
  // Another template makes the banner again: each sale (and the love chest) shows its own window.
  if (page.GobjSaleBanner && page.GobjSaleBannerTemplate != path) {
    engine::Object::Destroy(page.GobjSaleBanner.Get());
    // Emptying the slot is what makes the block below load the new template.
    page.GobjSaleBanner.Reset();
  }
  if (!page.GobjSaleBanner) {
    page.GobjSaleBanner = UiPages::Load(path, page.transform(), kBannerPosition);
    if (!page.GobjSaleBanner) return nullptr;  // logged by the loader
    // The path is recorded after a successful load, so it describes the banner in the slot. After
    // a failure the slot stays empty and the next call tries again.
    page.GobjSaleBannerTemplate = std::string(path);
  }
  engine::GameObject* banner = page.GobjSaleBanner.Get();
  banner->transform()->SetLocalPosition(kBannerPosition);
  banner->transform()->SetLocalScale(engine::Vector3::one());
  banner->transform()->SetLocalRotation(engine::Quaternion::identity());
  return banner;
}

// Opens the sale's own window in the shared slot. The callbacks hold the button by Ref, since the
// window belongs to the role page and may outlast the button.
void HairButtonItem::RefreshBanner(const ZorvMarketSaleData& curMarketSale) {
  engine::GameObject* banner = SharedBanner(std::string(kBannerPrefix) + curMarketSale.PerfeabName);
  if (banner == nullptr) return;
  banner->SetActive(true);
  banner->SetName(curMarketSale.BannerName);
  if (auto* item = banner->GetComponent<ZorvMarketSaleItem>()) {
    engine::Ref<HairButtonItem> self = this;
    item->IniteSaleItem(curMarketSale, true, [self] { if (self) self->SetHairToOwnInList(); }, nullptr, true, false);
    // A free sale also gets a second button that leads to the shop, and a close action that
    // restores the page's click and back handling.
    if (curMarketSale.costType == "free") {
      item->SetClickBth2FuncTion([self] { if (self) self->GoToShop(); });
      item->SetCloseWindowCallBack([self] { if (self) self->SetClickAndBackBthRoleToHome(); });
    }
    item->ShowWindows(true);
    RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::Sale_Buy_Local, curMarketSale.SaleID, 2);
  }
}

// The first callback is for closing the window, the second for having obtained the hair.
void HairButtonItem::ShowSpecialSaleBanner(std::string_view /*SaleID*/) {
  engine::Ref<HairButtonItem> self = this;
  RolePageNeighbours::Shared().ShowQuenbyMarketWindow([self] { if (self) self->SetClickAndBackBthRoleToHome(); },
                                                      [self] { if (self) self->SetHairToOwnInList(); });
}

// The count is the player's total of joined events and does not depend on the hair, so one total
// serves the event hairs and each compares it with its own price.
int HairButtonItem::GetMissonGetHairCompleteCount(const Hair& /*hair*/) {
  return Factory()->GetGameStatisticsService()->GetJoinEventNewTimes();
}

void HairButtonItem::ShowMissonPopWindow(const Hair& hair) {
  ZorvGetUserICONByMissonTips* window = ZorvGetUserICONByMissonTips::Window();
  if (window == nullptr) return;  // logged by the window
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const int done = GetMissonGetHairCompleteCount(hair);
  // Caps the displayed progress: with a price of 10 and 14 events joined the window shows 10 of
  // 10. The button colour below uses the uncapped count.
  const int shown = std::min(done, hair.price);
  window->SetInfoSprAtlasAndName(hair.hairIcon);
  window->SetTitle(data->GetLanguage("MISSION_HAIR"));
  window->SetMissoinTypeICON("Event_icon_min");
  window->Setinfo(data->GetLanguage("EVENTS_TIMES"));
  window->SetJinduText(shown, std::to_string(hair.price));
  window->SetJinduSlider(shown, static_cast<float>(hair.price));
  engine::Ref<HairButtonItem> self = this;
  window->SetButtonFunc([self] { if (self) self->ClickMissonGetBth(); });
  window->SetBuyButtonBgColor(done >= hair.price);
  window->ShowWindows();
}

// Reads the count again at the tap, not the one shown when the window opened. With enough events
// the hair is given; otherwise a popup names the number needed.
void HairButtonItem::ClickMissonGetBth() {
  if (hairData == nullptr) return;
  if (GetMissonGetHairCompleteCount(*hairData) >= hairData->price) {
    SuccessBuyCallBack("");
    return;
  }
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->ShowSimplePopup("[FFFFFFFF]" + data->GetLanguage("ZorvCommonPopup_PopupTips_TotalEvents") + "\n" + std::to_string(hairData->price) +
                         data->GetLanguage("Unit_Times") + "  [7E7E7EFF] -[FFFFFFFF]  " + data->GetLanguage("GET_IT"));
  }
}

// Shows the hair as a chest reward. Marking it as owned is passed to the chest as a callback and
// not done here. The mission window is closed even when there is no hair id and so no chest.
void HairButtonItem::SuccessBuyCallBack(const std::string& /*text*/) {
  if (!itemHairId.empty()) {
    const std::vector<ZorvReward> rewards{ZorvReward{itemHairId, 1}};
    engine::Ref<HairButtonItem> self = this;
    pages::OpenChestOpening(pages::ChestOpening::Rewards(rewards, [self] { if (self) self->SetHairToOwnInList(); }, GetRewardWay::Normal));
  }
  if (ZorvGetUserICONByMissonTips* window = ZorvGetUserICONByMissonTips::Window()) window->CloseWindows();
}

// Asks for the sign-in window by notification, so this class needs no pointer to it. The
// back-button action travels in the notification's data.
void HairButtonItem::ShowSignInWindows() {
  engine::Ref<HairButtonItem> self = this;
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW,
      NotificationData{{"AndroidBackBtn", std::function<void()>([self] { if (self) self->SetClickAndBackBthRoleToHome(); })}});
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  FlurryStatisticsGame::SumTime(GMKeys::KN_CBTNSIGN());
}

// Hides the sale banner without destroying it, so SharedBanner can show it again, then posts the
// leaving of the role page before the request for the market.
void HairButtonItem::GoToShop() {
  if (roleUiManager && roleUiManager->GobjSaleBanner) roleUiManager->GobjSaleBanner->SetActive(false);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ROLE_UI_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_TO_MARKET);
}

// Uses the same slot as the sales, so opening the love window removes a sale banner made from
// another template.
void HairButtonItem::IniteLoveSignIn() {
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  engine::GameObject* banner = SharedBanner(kLoveTemplate);
  if (banner == nullptr) return;
  if (auto* love = banner->GetComponent<ZorvLoveSinginWindows>()) {
    love->ShowLanMaWeiWindows(false);
    engine::Ref<HairButtonItem> self = this;
    love->SetCallBack([self] { if (self) self->SetHairToOwnInList(); });
  }
  banner->SetActive(true);
  banner->SetName("Love_Market");
}

// An unknown goods id gives an empty string.
std::string HairButtonItem::GetRewadIcon(std::string_view goodsId) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(goodsId);
  return goods != nullptr ? goods->icon : std::string();
}

// Redraws this button as owned, then tells the page. It does not set isOwn itself; the page's
// callback does that. The refresh stands last because it sorts and fills the list again, after
// which this button may show another hair.
void HairButtonItem::SetHairToOwnInList() {
  if (hairData == nullptr) return;
  ShowUnlockText(false);
  if (hairBack) hairBack->SetSpriteName(std::string(kOwnedBack));
  engine::SetActiveIfPresent(redPoint, hairservice->GetHairIsNew(itemHairId));
  engine::SetActiveIfPresent(GobjBuff, false);
  engine::SetActiveIfPresent(GobjUnlockType, false);
  if (hairIcon) hairIcon->SetColor(kHairPageWhite);
  if (GetHairSuccessRefreshHairList) GetHairSuccessRefreshHairList(*hairData);
}

// Checks the hair again after an unlock notification, against the default character's current
// level. Owned hairs and buttons without a hair are skipped.
void HairButtonItem::UnlockHair(Notification* /*notification*/) {
  if (hairData == nullptr || hairData->isOwn) return;
  const RoleDetailData* record = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  if (record == nullptr) {
    ShowUnlockText(true);
    if (hairBack) hairBack->SetSpriteName(std::string(kOwnedBack));
    engine::SetActiveIfPresent(redPoint, false);
    return;
  }
  // Strictly below: at level 5 a hair with unlockLevel 5 counts as reached.
  const bool below = record->level < hairData->unlockLevel;
  if (hairData->GetWay == HairUnlockWay::PlayerLevel) {
    if (below) {
      if (hairBack) hairBack->SetSpriteName(std::string(kLockedBack));
      engine::SetActiveIfPresent(redPoint, false);
      if (unlockLable) unlockLable->SetText(UnlockText(*hairData));
      ShowUnlockText(true);
      engine::SetActiveIfPresent(GobjUnlockType, false);
    } else {
      ShowUnlockText(false);
      engine::SetActiveIfPresent(GobjUnlockType, false);
      hairservice->SetHairIsOwn(itemHairId, true);
      ShowOwned(true);
      // The hair was granted just now, so the red point is switched on directly and not looked up.
      engine::SetActiveIfPresent(redPoint, true);
    }
  } else if (below) {
    if (hairBack) hairBack->SetSpriteName(std::string(kLockedBack));
    engine::SetActiveIfPresent(redPoint, false);
  }
}
