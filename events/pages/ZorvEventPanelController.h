// ZorvEventPanelController: one event's board in the event list ("UI/EventPanel") and the
// detail page's information panel: picture, name, reward weapon, join condition or kind icon,
// tint, lock, "new" mark and the one-time unlock effect. A click reports the event id and the
// is-yesterday flag to whoever set the click action. Parts a template lacks are skipped.
//
// The list page fills it in this order: SetClickToEventDetailPageCallBack, SetEventPanelbaseBoard,
// SetEventPanelNameInfo, SetRewardAtkInfo, SetTiaoJianInfo, SetEventPanelNew, SetIsYestodayEvent,
// activation, SetNeedShowUnlockTeXiao.
#pragma once

#include <functional>

#include "core/services/ZorvEventService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvEventPanelController : public engine::ComponentOf<ZorvEventPanelController> {
 public:
  ZORV_COMPONENT(ZorvEventPanelController);
  static void DescribeFields(engine::Fields<ZorvEventPanelController>& fields);
  static void Messages(engine::MessageTable& table);

  // Active: the condition is met and the event is not yet to open.
  static bool Active(const ZorvEventInfo& event);
  static bool Unlocked(const ZorvEventInfo& event);

  void SetEventPanelbaseBoard(const ZorvEventInfo& event);
  void SetEventPanelNameInfo(const ZorvEventInfo& event);
  void SetRewardAtkInfo(const ZorvEventInfo& event);
  void SetTiaoJianInfo(const ZorvEventInfo& event);
  void SetEventPanelNew(bool show);
  void SetNeedShowUnlockTeXiao(bool show, const ZorvEventInfo& event);
  void ClickToEventDetailPage();
  void SetClickToEventDetailPageCallBack(int eventId, std::function<void(int, bool)> callback);
  void SetIsYestodayEvent(bool yesterday) { IsYestoday = yesterday; }
  // unlockPlays: the unlock effects started on this panel (tests, the bench).
  int unlockPlays = 0;

  engine::Ref<engine::AtlasSprite> SprbaseBoard;
  engine::Ref<engine::Label> LabEventname;
  engine::Ref<engine::Label> LabPrizze;
  engine::Ref<engine::GameObject> GobjAtkInfo;
  engine::Ref<engine::AtlasSprite> SprAtkIcon;
  engine::Ref<engine::Label> LabAtk;
  engine::Ref<engine::GameObject> GobjTiaoJianLock;
  engine::Ref<engine::GameObject> GobjTiaoJianUnlock;
  engine::Ref<engine::AtlasSprite> SprEventPanelTiaojianICON;
  engine::Ref<engine::Label> LabEventPanelTiaojian;
  engine::Ref<engine::Label> LabEventPanelTiaojianCount;
  engine::Ref<engine::AtlasSprite> SprWeaponIcon;
  engine::Ref<engine::AtlasSprite> SprYuRenIcon;
  engine::Ref<engine::AtlasSprite> SprDarkIcon;
  engine::Ref<engine::AtlasSprite> SprShaoNvIcon;
  engine::Ref<engine::AtlasSprite> bgWhite;
  engine::Ref<engine::GameObject> GobjLock;
  engine::Ref<engine::GameObject> GobjNew;
  engine::Ref<engine::GameObject> GobjUnlockTeXiao;
  engine::Ref<engine::GameObject> GobjShineBG;

  int CallBackzorvEventInfoid = 0;
  bool IsYestoday = false;

 private:
  engine::Routine ShowUnlockTeXiao(ZorvEventInfo event);
  std::function<void(int, bool)> ClickToEventDetailPageCallBack;
};
