/*
 * Turns the mail table into the list of mails this player can still see, and keeps the marks for
 * received and read mails in PlayerPrefs. Both constructors go through Build, which leaves out
 * received mails and those addressed to somebody else. Receiving a mail sets its mark and drops it
 * from the list, so the next Build leaves it out too; reading one sets a mark and keeps it listed.
 * Gifts added at run time live in the list alone and go with the object.
 */
#include "tasks/mail/ZorvMailServiceImpl.h"

#include <algorithm>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IZorvUserService.h"
#include "core/tables/CellText.h"
#include "core/tables/DownLoadServer.h"
#include "engine/log/Log.h"
#include "engine/text/WholeNumber.h"

using Quillon::PlayerPrefs;

namespace {

std::string MailServiceImplKeyed(std::string_view key, int id) { return std::string(key) + std::to_string(id); }

std::string_view MailServiceImplTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks alone ends here; substr with npos as its start would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A run of blanks separates like a single one, so no cell is ever empty and an omitted cell shifts
// the ones after it to the left.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t at = 0;
  while (at < line.size()) {
    // With no blank left, find gives npos, and npos + 1 would wrap to 0 and restart the line; the
    // size as upper bound ends the loop.
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    if (end > at) cells.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return cells;
}

std::string MailServiceImplTableText() {
  DownLoadServer* server = DownLoadServer::GetInstance();
  // Without a loader the text is empty, which ReadTable turns into no mails.
  return server == nullptr ? std::string() : server->Load(ZorvMailServiceImpl::kTable, true);
}

std::string LocalUserId() {
  IZorvUserService* users = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService();
  return users == nullptr ? std::string() : users->GetUserLocalID();
}

}  // namespace

// The table text is a temporary that lives until Build returns, which is enough because ReadTable
// copies what it keeps into strings.
ZorvMailServiceImpl::ZorvMailServiceImpl() { Build(MailServiceImplTableText(), LocalUserId()); }

ZorvMailServiceImpl::ZorvMailServiceImpl(std::string_view table, std::string localUserId) {
  Build(table, localUserId);
}

std::vector<SystemMail> ZorvMailServiceImpl::ReadTable(std::string_view table) {
  std::vector<SystemMail> mails;
  // From here on "at" stands on the newline before the next line, so the header is passed over
  // unread and a text without a newline gives no mails. For "id\n" it is 2, and the one line found
  // is empty.
  std::size_t at = table.find('\n');
  int lineNumber = 0;
  while (at != std::string_view::npos && at < table.size()) {
    const std::size_t end = std::min(table.find('\n', at + 1), table.size());
    const std::string_view line = table.substr(at + 1, end - at - 1);
    at = end;
    ++lineNumber;
    // This also ends a text that closes with a newline.
    if (MailServiceImplTrimmed(line).empty()) break;
    const std::vector<std::string_view> cells = Cells(line);
    const std::optional<int> id = cells.empty() ? std::nullopt : engine::WholeNumber(cells[0]);
    // Each cell is read only if the line is long enough. The gift count in cell 7 is the last one
    // required; the addressee in cell 8 may be absent.
    const std::optional<int> notice = cells.size() > 3 ? engine::WholeNumber(cells[3]) : std::nullopt;
    const std::optional<int> important = cells.size() > 4 ? engine::WholeNumber(cells[4]) : std::nullopt;
    const std::optional<int> count = cells.size() > 7 ? engine::WholeNumber(cells[7]) : std::nullopt;
    if (cells.size() < 8 || !id || !notice || !important || !count) {
      engine::Log::Error("MailData: line " + std::to_string(lineNumber) +
                         " is short or has a number cell that does not read; skipped");
      continue;
    }
    if (*id < kFirstTableId) continue;
    SystemMail mail;
    mail.id = *id;
    // The table splits at blanks, so its texts write "_" for one.
    mail.name = CellText::Blanks(cells[1]);
    mail.description = CellText::Blanks(cells[2]);
    mail.isNotification = *notice != 0;
    mail.isImportant = *important != 0;
    // The marker word leaves the text unset, so a caller can tell no text from a text; "null" does
    // the same for the gift below.
    if (cells[5] != "没有") mail.text = CellText::Blanks(CellText::LineBreaks(cells[5]));
    if (cells[6] != "null") mail.giftType = std::string(cells[6]);
    mail.giftCount = *count;
    // "0" addresses everybody, so a line of eight cells goes to all players.
    mail.targetOpenId = cells.size() > 8 ? std::string(cells[8]) : std::string("0");
    mails.push_back(std::move(mail));
  }
  return mails;
}

void ZorvMailServiceImpl::Build(std::string_view table, const std::string& localUserId) {
  autoAddMailIndex = 1;
  systemMailList.clear();
  for (SystemMail& mail : ReadTable(table)) {
    // Asking for the mark also creates it as false for an id not seen before, so building the list
    // can write to the store.
    if (GetMailIsGet(mail.id)) continue;
    if (mail.targetOpenId == "0" || mail.targetOpenId == localUserId) systemMailList.push_back(std::move(mail));
  }
}

std::optional<SystemMail> ZorvMailServiceImpl::GetSystemMail(int id) {
  const auto it = std::find_if(systemMailList.begin(), systemMailList.end(), [&](const SystemMail& m) { return m.id == id; });
  if (it == systemMailList.end()) return std::nullopt;
  return *it;
}

std::vector<SystemMail> ZorvMailServiceImpl::ReceiveAllSystemMail(bool flush) {
  // Receiving erases from systemMailList, so the gifts are copied out before the loop that
  // receives them. Notices stay listed.
  std::vector<SystemMail> gifts;
  for (const SystemMail& mail : systemMailList) {
    if (!mail.isNotification) gifts.push_back(mail);
  }
  for (const SystemMail& mail : gifts) ReceiveSystemMail(mail, false);
  // The marks were set without a flush, so the store is written once for all gifts, and not at all
  // when there were none.
  if (flush && !gifts.empty()) (void)PlayerPrefs::Flush();
  return gifts;
}

void ZorvMailServiceImpl::ReceiveSystemMail(const SystemMail& systemMail, bool flush) {
  // The mark is set whether or not the mail is still listed.
  SetMailIsGet(systemMail.id, flush);
  std::erase_if(systemMailList, [&](const SystemMail& m) { return m.id == systemMail.id; });
}

void ZorvMailServiceImpl::SetNotificationMailIsRead(int id) {
  PlayerPrefs::SetBool(MailServiceImplKeyed(GMKeys::K_NOTICE_IR(), id), true, true);
}

bool ZorvMailServiceImpl::GetNotificationMailIsRead(int id) {
  const std::optional<SystemMail> mail = GetSystemMail(id);
  // A listed gift mail counts as unread whatever its mark says; an id that is not listed is judged
  // by its mark alone.
  if (mail && !mail->isNotification) return false;
  const std::string key = MailServiceImplKeyed(GMKeys::K_NOTICE_IR(), id);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, false, false);
  return PlayerPrefs::GetBool(key, false);
}

// Counts gifts until they are received and notices until they are read. Two of each give 4, and
// reading one notice gives 3.
int ZorvMailServiceImpl::GetSystemMailNotReadCount() {
  int count = 0;
  for (const SystemMail& mail : std::vector<SystemMail>(systemMailList)) {
    if (!GetNotificationMailIsRead(mail.id)) ++count;
  }
  return count;
}

bool ZorvMailServiceImpl::GetSystemMailIsRead(int id) { return PlayerPrefs::GetBool(MailServiceImplKeyed(GMKeys::K_MAIL_IR(), id), false); }

void ZorvMailServiceImpl::SetSystemMailIsRead(int id) { PlayerPrefs::SetBool(MailServiceImplKeyed(GMKeys::K_MAIL_IR(), id), true, false); }

// Returns a number, not a yes or no: the listed notices without a K_MAIL_IR mark.
// SetNotificationMailIsRead writes another key and does not lower it.
int ZorvMailServiceImpl::GetHomeControlerSystemNotificationIsPushComplete() {
  return static_cast<int>(std::count_if(systemMailList.begin(), systemMailList.end(), [&](const SystemMail& m) {
    return m.isNotification && !GetSystemMailIsRead(m.id);
  }));
}

void ZorvMailServiceImpl::AddMailGift(const std::string& name, const std::string& giftType, int giftCount) {
  SystemMail mail;
  // The index starts at 1 and is raised after use, so the ids run 990001, 990002 and so on, and
  // start over with each new object.
  mail.id = kFirstAddedId + autoAddMailIndex++;
  mail.name = std::string(kAddedGiftName) + name;
  mail.description = name + "x" + std::to_string(giftCount);
  mail.isNotification = false;
  mail.giftType = giftType;
  mail.giftCount = giftCount;
  mail.targetOpenId = "0";
  systemMailList.push_back(std::move(mail));
}

bool ZorvMailServiceImpl::GetMailIsGet(int id) {
  const std::string key = MailServiceImplKeyed(GMKeys::K_MAIL_IG(), id);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, false, false);
  return PlayerPrefs::GetBool(key, false);
}

void ZorvMailServiceImpl::SetMailIsGet(int id, bool flush) { PlayerPrefs::SetBool(MailServiceImplKeyed(GMKeys::K_MAIL_IG(), id), true, flush); }
