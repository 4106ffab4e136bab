// ZorvMailServiceImpl: the game's mail service (core/services/ZorvMailService.h), a plain object
// the locator owns. Built from "MailData" when constructed: line 0 is the header, reading stops
// at the first blank line, cells are split at tabs and spaces; ids below 100000 are not mails. A
// line that is short or has a number cell that does not read is logged and skipped. The marks
// live in the save store: "K_MAIL_IG" + id received, "K_MAIL_IR" + id read, "K_NOTICE_IR" + id
// notice read.
//
// Example:
//   ZorvMailServiceImpl mail(tableText, "12345");
//   int unread = mail.GetSystemMailNotReadCount();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvMailService.h"

class ZorvMailServiceImpl : public ZorvMailService {
 public:
  static constexpr std::string_view kTable = "MailData";
  static constexpr int kFirstTableId = 100000;
  static constexpr int kFirstAddedId = 990000;
  static constexpr std::string_view kAddedGiftName = "每日登陆送";

  // Reads "MailData" through the table loader and the local user id of the user service.
  ZorvMailServiceImpl();
  // The same from a table text and a local user id (the loader's and the user service's).
  ZorvMailServiceImpl(std::string_view table, std::string localUserId);

  const std::vector<SystemMail>& GetSystemMails() override { return systemMailList; }
  std::optional<SystemMail> GetSystemMail(int id) override;
  std::vector<SystemMail> ReceiveAllSystemMail(bool flush = true) override;
  void ReceiveSystemMail(const SystemMail& systemMail, bool flush = true) override;
  void SetNotificationMailIsRead(int id) override;
  bool GetNotificationMailIsRead(int id) override;
  int GetSystemMailNotReadCount() override;
  bool GetSystemMailIsRead(int id) override;
  void SetSystemMailIsRead(int id) override;
  int GetHomeControlerSystemNotificationIsPushComplete() override;
  void AddMailGift(const std::string& name, const std::string& giftType, int giftCount) override;

  bool GetMailIsGet(int id);
  void SetMailIsGet(int id, bool flush = true);

  // ReadTable: the accepted lines of a "MailData" text, in table order.
  static std::vector<SystemMail> ReadTable(std::string_view table);

 private:
  void Build(std::string_view table, const std::string& localUserId);

  std::vector<SystemMail> systemMailList;
  int autoAddMailIndex = 1;
};
