/*
 * Drives one love chest opening from button to redraw. GetLoveChest checks ownership and the day,
 * draws the reward from the stored chance, hands a chest to the opening page and marks the day.
 * When that page closes, LoveCallBack reads the reward kept in LoveTempReward, tells the opener
 * about a win and redraws. RefreshWindows rebuilds the widgets from the services, so it has to run
 * after a change to the chance, the day or the ownership.
 */
#include "outfits/role/ZorvLoveSinginWindows.h"

#include <utility>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/ITimeService.h"
#include "core/services/PushNotificationService.h"
#include "core/services/IZorvUserService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/popups/PageIds.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
constexpr int kSureChance = 100;
constexpr int kDrawChance = 80;
// Inclusive: draws 0 to 24 win the hair, 25 of the 100 possible values.
constexpr int kHairDrawAtMost = 24;
constexpr float kPopInSeconds = 0.2f;

// Sets the layer on the object and, by recursion, on its whole subtree. A null object is accepted,
// so a caller can pass an unset reference's pointer.
void SetLayerTree(engine::GameObject* object, int layer) {
  if (object == nullptr) return;
  object->SetLayer(layer);
  for (int i = 0; i < object->transform()->childCount(); ++i) SetLayerTree(object->transform()->GetChild(i)->gameObject(), layer);
}
}  // namespace

void ZorvLoveSinginWindows::DescribeFields(engine::Fields<ZorvLoveSinginWindows>& fields) {
  fields.Add("LabGaiLv", &ZorvLoveSinginWindows::LabGaiLv)
      .Add("LabNextTime", &ZorvLoveSinginWindows::LabNextTime)
      .Add("LabGot", &ZorvLoveSinginWindows::LabGot)
      .Add("SliGaiLv", &ZorvLoveSinginWindows::SliGaiLv)
      .Add("GobjGetitBth", &ZorvLoveSinginWindows::GobjGetitBth)
      .Add("GobjHidepanel", &ZorvLoveSinginWindows::GobjHidepanel)
      .Add("GobjNextTimeBT", &ZorvLoveSinginWindows::GobjNextTimeBT)
      .Add("GobjParticle", &ZorvLoveSinginWindows::GobjParticle)
      .Add("tomParticle", &ZorvLoveSinginWindows::tomParticle);
}

void ZorvLoveSinginWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvLoveSinginWindows, GetLoveChest));
  table.Add(ZORV_MESSAGE(ZorvLoveSinginWindows, CloseWindows));
}

ITimeService* ZorvLoveSinginWindows::gmTime() const { return Factory()->GetTimeService(); }
GameStatisticsService* ZorvLoveSinginWindows::m_GameStatistics() const { return Factory()->GetGameStatisticsService(); }
ZorvGameDataService* ZorvLoveSinginWindows::ZorvGameData() const { return Factory()->GetZorvGameDataService(); }
bool ZorvLoveSinginWindows::CanGetLoveChest() const { return gmTime()->IsAfterLastTime(GMKeys::K_T_LOVE_C); }
bool ZorvLoveSinginWindows::isOwnLoveHair() const { return Factory()->GetHairService()->GetHairIsOwn(kLoveHair); }

// Returns null for a window without children, so callers check before use.
engine::GameObject* ZorvLoveSinginWindows::Body() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

// The draw matters from 80 to 99: chance 80 with draw 24 gives the hair, with draw 25 the chance
// reward. At 79 even draw 0 gives the chance reward, and at 100 or above draw 99 still gives the
// hair.
std::string_view ZorvLoveSinginWindows::LoveOutcome(int chance, int draw) {
  if (chance >= kSureChance) return kLoveHair;
  if (chance < kDrawChance) return kChanceReward;
  return draw <= kHairDrawAtMost ? kLoveHair : kChanceReward;
}

engine::DateTime ZorvLoveSinginWindows::NextServerDay(engine::DateTime now) {
  // The time is cut off before the day is added, so 31 December 23:59:30 becomes 31 December 0:00
  // and then 1 January. The kind is carried over from the input.
  const engine::DateTime midnight(now.year(), now.month(), now.day(), 0, 0, 0, 0, now.kind());
  return midnight.AddDays(1);
}

void ZorvLoveSinginWindows::ShowLanMaWeiWindows(bool isshop) {
  engine::GameObject* body = Body();
  engine::SetActiveIfPresent(GobjHidepanel, !isshop);
  RefreshWindows();
  if (body != nullptr) {
    body->SetActive(true);
    if (!isshop) {
      // The page variant starts at 0.8 of full size and grows to 1.0 in 0.2 seconds; the shop
      // variant keeps the scale it has.
      body->transform()->SetLocalScale(engine::Vector3::one() * 0.8f);
      engine::TransformTweens::Scale(body->transform(), 1.0f, kPopInSeconds);
    }
  }
  if (GobjParticle || tomParticle) {
    const int layer = isshop ? kShopLayer : kPageLayer;
    // The condition above holds when either particle object is set, so this one may be null here.
    SetLayerTree(GobjParticle.Get(), layer);
    if (tomParticle) tomParticle->SetLayer(layer);
  }
}

// Ownership overrides the day: once owned, both the get button and the waiting button are hidden.
// Otherwise exactly one of the two applies, depending on whether today's chest is still open.
void ZorvLoveSinginWindows::RefreshWindows() {
  const int chance = m_GameStatistics()->GetLanMaWeiGaiLv();
  const bool owned = isOwnLoveHair();
  const bool today = CanGetLoveChest();
  if (LabGaiLv) LabGaiLv->SetText(std::to_string(chance));
  engine::SetActiveIfPresent(GobjNextTimeBT, !today && !owned);
  engine::SetActiveIfPresent(GobjGetitBth, today && !owned);
  if (LabGot) LabGot->gameObject()->SetActive(owned);
  if (!today && !owned && LabNextTime) {
    LabNextTime->gameObject()->SetActive(true);
    LabNextTime->StartRefreshDaoJiShi(NextServerDay(DaoJishiTool::nowTime()));
  }
  // Replaces the number written above, so an owned hair reads "MAX" whatever chance is stored.
  if (owned) {
    if (SliGaiLv) SliGaiLv->SetValue(1.0f);
    if (LabGaiLv) LabGaiLv->SetText("MAX");
  } else if (SliGaiLv) {
    SliGaiLv->SetValue(static_cast<float>(chance) / 100.0f);
  }
}

ZorvReward ZorvLoveSinginWindows::GetRealReward() {
  const int chance = m_GameStatistics()->GetLanMaWeiGaiLv();
  // Only the drawing band takes a number off the stream, so the other chances leave it as it is.
  const int draw = chance >= kDrawChance && chance < kSureChance ? engine::Random::Range(RandomStreams::kChests, 0, 100) : 0;
  return ZorvReward{std::string(LoveOutcome(chance, draw)), 1};
}

// Any reward other than the hair maps to the chance chest.
std::string ZorvLoveSinginWindows::GetBoxNameFromReward(const ZorvReward& reward) {
  return std::string(reward.rewardType == kLoveHair ? kHairChest : kChanceChest);
}

void ZorvLoveSinginWindows::GetLoveChest() {
  if (isOwnLoveHair()) return;
  if (!CanGetLoveChest()) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(kTodayDoneKey);
    return;
  }
  // Kept in a member because LoveCallBack needs it after the chest page has closed.
  LoveTempReward = GetRealReward();
  if (GetLoveHairCallBack) CloseWindows();
  // The chest waiting on the reveal and today's mark reach the disk together: a stop between
  // them would leave the chest queued with the day still open for a second draw.
  Quillon::PlayerPrefs::OneWrite together;
  pages::ChestOpening chest = pages::ChestOpening::Chests({GetBoxNameFromReward(LoveTempReward)}, false);
  // Holds a Ref and tests it on closing, so a window destroyed while the chest page is open gets
  // no callback.
  chest.closed = [self = engine::Ref<ZorvLoveSinginWindows>(this)] {
    if (self) self->LoveCallBack();
  };
  pages::OpenChestOpening(std::move(chest));
  gmTime()->SetLastDateTime(GMKeys::K_T_LOVE_C);
}

void ZorvLoveSinginWindows::LoveCallBack() {
  if (LoveTempReward.rewardType == kLoveHair) {
    if (!Factory()->GetZorvUserService()->GetGradeIsPushed()) Factory()->GetPushNotificationService()->SetCanShowGrade();
    // The member is emptied before the call, so the callback runs once and the test below takes
    // the redraw-in-place branch unless the callback sets a new one.
    if (GetLoveHairCallBack) std::exchange(GetLoveHairCallBack, nullptr)();
  }
  m_GameStatistics()->addLanMaWeiGetTimes();
  // A callback still set here means the hair was not won: the window closed by GetLoveChest is
  // shown again, as the page variant even if it was opened from the shop.
  if (GetLoveHairCallBack) {
    ShowLanMaWeiWindows(false);
  } else {
    RefreshWindows();
  }
}

void ZorvLoveSinginWindows::CloseWindows() {
  if (engine::GameObject* body = Body()) body->SetActive(false);
}
