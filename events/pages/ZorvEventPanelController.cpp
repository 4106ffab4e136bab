/*
 * Paints one event board from a ZorvEventInfo passed to each setter. Two tests drive the look:
 * Unlocked weighs the player's progress against the event's condition, and Active also needs the
 * event to be past PRE_OPEN. Picture, name and reward tints follow Active, while the lock and the
 * choice between condition block and kind icons follow Unlocked. Only the event id and the
 * yesterday flag are kept, for the click. The unlock effect switches the lock and new marks itself
 * over time, so it has to start after the setters that write the same marks.
 */
#include "events/pages/ZorvEventPanelController.h"

#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"

using namespace eventpages;

void ZorvEventPanelController::DescribeFields(engine::Fields<ZorvEventPanelController>& fields) {
  using C = ZorvEventPanelController;
  fields.Add("SprbaseBoard", &C::SprbaseBoard)
      .Add("LabEventname", &C::LabEventname)
      .Add("LabPrizze", &C::LabPrizze)
      .Add("GobjAtkInfo", &C::GobjAtkInfo)
      .Add("SprAtkIcon", &C::SprAtkIcon)
      .Add("LabAtk", &C::LabAtk)
      .Add("GobjTiaoJianLock", &C::GobjTiaoJianLock)
      .Add("GobjTiaoJianUnlock", &C::GobjTiaoJianUnlock)
      .Add("SprEventPanelTiaojianICON", &C::SprEventPanelTiaojianICON)
      .Add("LabEventPanelTiaojian", &C::LabEventPanelTiaojian)
      .Add("LabEventPanelTiaojianCount", &C::LabEventPanelTiaojianCount)
      .Add("SprWeaponIcon", &C::SprWeaponIcon)
      .Add("SprYuRenIcon", &C::SprYuRenIcon)
      .Add("SprDarkIcon", &C::SprDarkIcon)
      .Add("SprShaoNvIcon", &C::SprShaoNvIcon)
      .Add("bgWhite", &C::bgWhite)
      .Add("GobjLock", &C::GobjLock)
      .Add("GobjNew", &C::GobjNew)
      .Add("GobjUnlockTeXiao", &C::GobjUnlockTeXiao)
      .Add("GobjShineBG", &C::GobjShineBG);
}

void ZorvEventPanelController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvEventPanelController, ClickToEventDetailPage));
}

bool ZorvEventPanelController::Unlocked(const ZorvEventInfo& event) {
  const ZorvEventType type = ZorvEventService::GetEventTypeName(event.event_type);
  // Reaching the count exactly is enough: with event_type_count 10, progress 10 unlocks and 9 does
  // not.
  return Events()->GetCurrectPlayerTiaojianInSpecialEventType(type) >= event.event_type_count;
}

bool ZorvEventPanelController::Active(const ZorvEventInfo& event) {
  // Only PRE_OPEN is ruled out, so a closed event whose condition is met still gets the bright
  // tints.
  return Unlocked(event) && Events()->GetEventStatus(event) != EventStatus::PRE_OPEN;
}

void ZorvEventPanelController::SetEventPanelbaseBoard(const ZorvEventInfo& event) {
  if (!SprbaseBoard) return;
  SprbaseBoard->SetSpriteName(event.pic_name);
  SprbaseBoard->SetColor(Active(event) ? Rgb(255, 255, 255) : Rgb(100, 100, 100));
}

void ZorvEventPanelController::SetEventPanelNameInfo(const ZorvEventInfo& event) {
  // Both cases are white and differ only in the fourth value, unlike the board picture, which
  // turns grey.
  const engine::Color colour = Active(event) ? Rgb(255, 255, 255) : Rgb(255, 255, 255, 60);
  if (LabEventname) {
    LabEventname->SetText(Events()->GetEventName(event));
    LabEventname->SetColor(colour);
  }
  if (LabPrizze) LabPrizze->SetColor(colour);
}

void ZorvEventPanelController::SetRewardAtkInfo(const ZorvEventInfo& event) {
  // The empty test must come first, since front() on an empty string is undefined. This flag only
  // decides whether to log; a picture with another first letter that yields no weapon id hides the
  // block silently.
  const bool weaponNamed = !event.pic_name.empty() && (event.pic_name.front() == 'w' || event.pic_name.front() == 'W');
  const std::optional<int> weaponId = RewardWeaponId(event.pic_name);
  if (weaponNamed && !weaponId) {
    engine::Log::Warning("event panel: the picture " + event.pic_name + " of event " + std::to_string(event.id) +
                         " names no weapon; its reward block stays hidden");
  }
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // Tests whether an id is present, not its value, so an id of 0 would still be looked up. No id,
  // no service and an unknown weapon all end as null.
  const Weapon* weapon = weaponId && weapons != nullptr ? weapons->GetWeaponByWeaponId(*weaponId) : nullptr;
  if (weapon == nullptr) {
    // Hidden explicitly because a reused panel may still show the previous event's weapon.
    Show(GobjAtkInfo.Get(), false);
    return;
  }
  const engine::Color tint = Active(event) ? Rgb(255, 255, 255) : Rgb(100, 100, 100);
  if (SprAtkIcon) {
    const std::string icon = QualityIcon(weapon->quality);
    if (!icon.empty()) SprAtkIcon->SetSpriteName(icon);
    SprAtkIcon->SetColor(tint);
  }
  if (LabAtk) {
    LabAtk->SetText(std::to_string(weapon->startlevel) + " / " + std::to_string(weapon->topLevel));
    LabAtk->SetColor(tint);
  }
  Show(GobjAtkInfo.Get(), true);
}

void ZorvEventPanelController::SetTiaoJianInfo(const ZorvEventInfo& event) {
  const bool unlocked = Unlocked(event);
  if (unlocked) {
    // All four icons are set from the one kind, so at most one shows and any left by an earlier
    // event goes off.
    const PanelKind kind = KindOf(event.id);
    Show(SprWeaponIcon.Get(), kind.icon == KindIcon::Weapon);
    Show(SprYuRenIcon.Get(), kind.icon == KindIcon::YuRen);
    Show(SprDarkIcon.Get(), kind.icon == KindIcon::Dark);
    Show(SprShaoNvIcon.Get(), kind.icon == KindIcon::ShaoNv);
    if (SprWeaponIcon && !kind.weaponSprite.empty()) SprWeaponIcon->SetSpriteName(kind.weaponSprite);
    Show(GobjLock.Get(), false);
  } else {
    const ZorvEventType type = ZorvEventService::GetEventTypeName(event.event_type);
    if (SprEventPanelTiaojianICON) SprEventPanelTiaojianICON->SetSpriteName(ConditionIcon(type));
    if (LabEventPanelTiaojian) LabEventPanelTiaojian->SetText(Text("Event_UnlockType_" + std::string(TypeName(type))));
    if (LabEventPanelTiaojianCount) LabEventPanelTiaojianCount->SetText(std::to_string(event.event_type_count));
    Show(GobjLock.Get(), true);
  }
  if (bgWhite) bgWhite->SetColor(unlocked ? Rgb(KindTint(event.id)) : Rgb(255, 255, 255));
  // Exactly one of the two blocks is visible after each call, whatever the panel showed before.
  Show(GobjTiaoJianLock.Get(), !unlocked);
  Show(GobjTiaoJianUnlock.Get(), unlocked);
}

void ZorvEventPanelController::SetEventPanelNew(bool show) { Show(GobjNew.Get(), show); }

void ZorvEventPanelController::SetNeedShowUnlockTeXiao(bool show, const ZorvEventInfo& event) {
  if (!show) {
    Show(GobjUnlockTeXiao.Get(), false);
    return;
  }
  // Stops a play still running under this name first, so that two of them don't switch the same
  // marks.
  StopRoutine("ShowUnlockTeXiao");
  StartRoutine("ShowUnlockTeXiao", ShowUnlockTeXiao(event));
}

// Takes the event by value: the routine resumes after its caller has returned, when a reference
// could dangle.
engine::Routine ZorvEventPanelController::ShowUnlockTeXiao(ZorvEventInfo event) {
  ++unlockPlays;
  FlurryStatisticsGame::TouTiaoUnlockSystem(UnlockReportName(event.id));
  Show(GobjNew.Get(), false);
  // The condition is already met and SetTiaoJianInfo has hidden the lock, so it is put back for
  // the second the effect lasts.
  Show(GobjLock.Get(), true);
  Show(GobjShineBG.Get(), true);
  Show(GobjUnlockTeXiao.Get(), true);
  for (std::string_view sound : {"SFX_ICON_Unlock", "SFX_GetDiamond", "SFX_Attack1"}) Sound(sound);
  co_await engine::WaitForSeconds(1.0);
  Show(GobjUnlockTeXiao.Get(), false);
  Show(GobjLock.Get(), false);
  // The status is read after the wait, so the mark fits the event's state at that moment.
  Show(GobjNew.Get(), Events()->GetEventStatus(event) == EventStatus::OPEN);
  // Recorded last: a play stopped during the wait does not count as seen.
  Events()->SetIsSawUnlockTeXiao(event.id);
}

void ZorvEventPanelController::ClickToEventDetailPage() {
  // Calling an empty std::function would throw, so a click before an action is set does nothing.
  if (ClickToEventDetailPageCallBack) ClickToEventDetailPageCallBack(CallBackzorvEventInfoid, IsYestoday);
}

void ZorvEventPanelController::SetClickToEventDetailPageCallBack(int eventId, std::function<void(int, bool)> callback) {
  CallBackzorvEventInfoid = eventId;
  ClickToEventDetailPageCallBack = std::move(callback);
}
