// ZorvMailService: the system mails of the configuration table "MailData": notices and gift
// mails, addressed to everybody ("0") or to one local user id. The list leaves out the gift mails
// already received; per mail id the service remembers whether it was received and read.
// Receiving only marks a mail and drops it from the list: the caller grants the gift, and moves
// the mark and the grant together in one flush (the flush flag of the receiving calls).
// The game's service is ZorvMailServiceImpl (tasks/mail/), handed out by
// ZorvServiceFactory::GetZorvMailService.
//
// Example:
//   ZorvMailService* mail = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMailService();
//   for (const SystemMail& m : mail->ReceiveAllSystemMail(false)) Queue(m.giftType, m.giftCount);
//   Quillon::PlayerPrefs::Flush();
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SystemMail {
  int id = 0;
  std::string name;
  std::string description;
  bool isNotification = false;
  std::optional<std::string> text;
  // giftType: the gift's reward code; none for a notice or a gift cell "null".
  std::optional<std::string> giftType;
  int giftCount = 0;
  std::string targetOpenId = "0";
  bool isImportant = false;
};

class ZorvMailService {
 public:
  virtual ~ZorvMailService() = default;

  virtual const std::vector<SystemMail>& GetSystemMails() = 0;
  virtual std::optional<SystemMail> GetSystemMail(int id) = 0;
  // ReceiveAllSystemMail: receives every gift mail of the list in list order and returns them;
  // ReceiveSystemMail: marks one received and drops it from the list. Both write the marks and
  // flush only when `flush`.
  virtual std::vector<SystemMail> ReceiveAllSystemMail(bool flush = true) = 0;
  virtual void ReceiveSystemMail(const SystemMail& systemMail, bool flush = true) = 0;
  virtual void SetNotificationMailIsRead(int id) = 0;
  // GetNotificationMailIsRead: false for a gift mail of the list; a notice's stored flag.
  virtual bool GetNotificationMailIsRead(int id) = 0;
  // GetSystemMailNotReadCount: every gift mail plus every unread notice of the list.
  virtual int GetSystemMailNotReadCount() = 0;
  virtual bool GetSystemMailIsRead(int id) = 0;
  virtual void SetSystemMailIsRead(int id) = 0;
  // GetHomeControlerSystemNotificationIsPushComplete: the notices of the list not yet opened.
  virtual int GetHomeControlerSystemNotificationIsPushComplete() = 0;
  // AddMailGift: a gift mail for the life of the service (ids from 990001, never stored).
  virtual void AddMailGift(const std::string& name, const std::string& giftType, int giftCount) = 0;
};
