// IPushNotificationService: the game's local reminders and the rating prompt's flags, as the
// pages reach them. The game's service is ZorvPushNotificationService (tasks/reminders/), on the
// persistent object "Default ZorvPushNotificationService", made by
// ZorvServiceFactory::GetPushNotificationService.
//
// Example:
//   IPushNotificationService* push = ZorvServiceFactory::SharedZorvServiceFactory()->GetPushNotificationService();
//   if (!push->GetGradeIsPushed()) push->SetCanShowGrade();
#pragma once

class IPushNotificationService {
 public:
  virtual ~IPushNotificationService() = default;
  // The home hub's entry calls: when its scene is ready, and on its check pass. Neither prepares
  // anything; the reminder catalogue is the service's own.
  virtual void Init() = 0;
  virtual void CheckPushNotificationAndGrade() = 0;
  // notifyFreeMarketBox: after each refresh of the free-coin count; `canCollectNow` and the free-coin
  // interval table's entry count are the free-coin view's.
  virtual void notifyFreeMarketBox(bool canCollectNow, int intervalEntries) = 0;
  // The rating prompt: a page found a good moment (`SetCanShowGrade`), then asks whether the prompt
  // may show; the prompt has been offered once already (`GetGradeIsPushed`).
  virtual void SetCanShowGrade() = 0;
  virtual bool GetGradeIsPushed() = 0;
  virtual void CheckCanSendGradePopups() = 0;
  // FirstRun: the user service's first-run check; the device needs no set-up for reminders.
  virtual void FirstRun() = 0;
};
