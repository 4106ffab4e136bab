/*
 * Puts the guide's component types into the engine's component registry and then hands over to the
 * two page-opener registrations, so one call covers the whole guide. It keeps no state of its own.
 */
#include "guide/overlay/GuideComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "guide/pages/GuideStoryPages.h"
#include "guide/pages/ZorvGuideTipsPopup.h"
#include "guide/triggers/GuideFeatureTriggers.h"
#include "guide/triggers/GuideTipsTriggers.h"
#include "guide/triggers/VwFabs4TriggerGuide.h"

void RegisterGuideComponents() {
  // The types are passed as template arguments, so a new guide component has to be added to this
  // list and its header included above.
  engine::ComponentRegistry::RegisterAll<
      NewbieGuideUIManager, ConversationClick, VwFabs4TriggerGuide, VwFabs4TriggerEndBattle, GuideTriggeHugeMonster,
      GuideTriggerCaitou, GuideTriggerFeiyanZouBi, GuideTriggerFlyMonsterAndFYZB, GuideIntroATKMonsterBLOOD,
      GuideStatisticsTrigger, GuideTipsFreeContal, GuideTriggerEnterfever, GuideTriggerFever, GuideTriggerFlash,
      GuideTriggerFlashComplete, GuideTriggerStart, GuideTriggerTask, GuidedTrigger_EndTask,
      FrontGuideActiveTriggerSpecial, TargetGuideTrigger, FlashGuidedEndTrigger, VwFabs4TriggerGuidTips,
      VwFabs4TriggerMonsterZhunxin, VwIntroBloodTriggerGuide, VwIntroHurtTriggerGuide,
      VwIntroCheckPointAddBloodTriggerGuide, ZorvGuideTipsPopup, PartyInvite, StoryPlayingUIcontiner>();
  RegisterGuidePageOpeners();
  RegisterStoryPageOpeners();
}
