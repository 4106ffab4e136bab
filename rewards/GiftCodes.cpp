/*
 * Takes a gift code typed into a window, sends it to the game server and hands the rewards in the
 * reply to the chest-opening page. A confirm runs in stages: it fetches a missing user id, then a
 * missing server address, re-entering itself after each fetch, and then posts the code. The
 * reply's status picks a toast or leads to the reward list, whose codes are first checked against
 * a table of past holiday items. Toasts, the spinner and network notices go through a shared
 * neighbour object, and the window's callbacks hold it weakly because it can close in between.
 */
#include "rewards/GiftCodes.h"

#include <charconv>

#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/ZorvEventService.h"
#include "core/services/Market_Data.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InputField.h"
#include "core/services/LeastFormServices.h"
#include "core/services/UnlockFunctionService.h"
#include "player/InputManager.h"
#include "rewards/FreeCoinNeighbours.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "ui/UiPages.h"

namespace {

// A function-local static is built on first use, so callers do not depend on the initialization
// order of other globals. The pointer starts non-null and Use() keeps it so, which lets Shared()
// dereference it without a test.
std::unique_ptr<GiftCodeNeighbours>& GiftCodesCurrentNeighbours() {
  static std::unique_ptr<GiftCodeNeighbours> current = std::make_unique<GiftCodeNeighbours>();
  return current;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

// The parts are untrimmed views into text, so the caller keeps that text alive while using them.
// With dropEmpty false, "a;b;" gives "a", "b" and "", and an empty text gives one empty part; with
// dropEmpty true, blank parts disappear as well as empty ones.
std::vector<std::string_view> Split(std::string_view text, char by, bool dropEmpty) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The index runs one step past the last character so that the end of the text closes the final
  // part just as a separator would. The size test comes first in the condition below and keeps
  // text[i] in range.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == by) {
      std::string_view part = text.substr(start, i - start);
      if (!dropEmpty || !Trim(part).empty()) parts.push_back(part);
      start = i + 1;
    }
  }
  return parts;
}

// RewardCodeShape: a letter, then letters, digits or underscores, as every code the grant knows.
bool RewardCodeShape(std::string_view code) {
  // The empty test has to precede front(), which is undefined on an empty view. A code of exactly
  // 32 characters still passes.
  if (code.empty() || code.size() > 32) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(code.front())) return false;
  for (char c : code) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

// Toast: the toast with the text of a language key.
void Toast(std::string_view languageKey) {
  FreeCoinNeighbours::Shared().ShowToast(
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(languageKey));
}
void NetworkProblem() { FreeCoinNeighbours::Shared().ShowNetworkProblem(); }

}  // namespace

GiftCodeNeighbours& GiftCodeNeighbours::Shared() { return *GiftCodesCurrentNeighbours(); }

// Passing null puts the default neighbours back. The previous object is destroyed here, so a
// reference obtained earlier from Shared() must not be used after this call.
void GiftCodeNeighbours::Use(std::unique_ptr<GiftCodeNeighbours> neighbours) {
  GiftCodesCurrentNeighbours() = neighbours ? std::move(neighbours) : std::make_unique<GiftCodeNeighbours>();
}

HolidayMarketNames GiftCodeNeighbours::MarketNames() {
  const Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  // With no market every name is empty, and CheckObsoleteReward later takes an empty name as "no
  // replacement" and drops the reward.
  if (market == nullptr) return {};
  // The values are matched by position, so their order must follow HolidayMarketNames; a swap
  // would still compile and hand out the wrong replacement.
  return {market->NormalChestName, market->RmbChestName, market->货币1_Name,
          market->货币2_Name,      market->货币3_Name,   market->货币4_Name};
}

void ZorvCheckCDKEY::DescribeFields(engine::Fields<ZorvCheckCDKEY>& fields) {
  fields.Add("CDKEYNum", &ZorvCheckCDKEY::CDKEYNum);
}

void ZorvCheckCDKEY::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvCheckCDKEY, CheckCDKey));
  table.Add(ZORV_MESSAGE(ZorvCheckCDKEY, HideCDKEYWindows));
}

// Returns null both when the template does not load and when the loaded page lacks this component;
// only the second case is logged here.
ZorvCheckCDKEY* ZorvCheckCDKEY::Open(engine::Transform* parent) {
  engine::GameObject* page = UiPages::Load(kTemplate, parent);
  if (page == nullptr) return nullptr;
  page->SetName(std::string(kObjectName));
  ZorvCheckCDKEY* window = page->GetComponent<ZorvCheckCDKEY>();
  if (window == nullptr) engine::Log::Error("gift code: the window template has no ZorvCheckCDKEY");
  return window;
}

void ZorvCheckCDKEY::HideCDKEYWindows() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(this);
}

bool ZorvCheckCDKEY::_isUnlockEvent() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->_isUnlockEvent(); }

void ZorvCheckCDKEY::GetTheRealUserID() {
  engine::Ref<ZorvCheckCDKEY> self(this);
  Factory()->GetAccountClient()->GetTheRealUserID(
      true,
      [self] {
        InputManager::InHomeSceneCheckAndSaveShouGanValue();
        if (self) self->CheckCDKey();
      },
      [] { NetworkProblem(); });
}

// ---- confirm ----

void ZorvCheckCDKEY::CheckCDKey() {
  if (pending) return;  // one request at a time
  // The flags are cleared here and not in Confirm(), because Confirm() calls itself again after a
  // fetch. Clearing them there would let a fetch that never yields a value repeat without end.
  fetchedId_ = fetchedAddress_ = false;
  Confirm();
}

// Each pass starts from the top and stops at the first thing missing. With neither id nor address
// known, the first pass fetches the id, the second fetches the address and the third sends the
// code.
void ZorvCheckCDKEY::Confirm() {
  // The window may be closed before a reply comes: the callbacks hold it weakly.
  engine::Ref<ZorvCheckCDKEY> self(this);
  auto again = [self] {
    if (self) self->Confirm();
  };
  auto failed = [] { NetworkProblem(); };
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const std::string userId = factory->GetZorvUserInfoService()->GetZorvUserId();
  if (userId.empty() || userId == "-1") {
    // At most one fetch per confirm: a fetch that leaves the id missing ends the confirm.
    if (fetchedId_) return NetworkProblem();
    fetchedId_ = true;
    Factory()->GetAccountClient()->GetTheRealUserID(true, again, failed);
    return;
  }
  if (!Factory()->GetAccountClient()->IsGameServerKnown()) {
    if (fetchedAddress_) return NetworkProblem();
    fetchedAddress_ = true;
    Factory()->GetAccountClient()->GetSvInfo(true, again, failed);
    return;
  }
  // The field is read only on the pass that gets this far, so text edited during a fetch is what
  // gets sent. The local string must outlive the view that Trim() returns into it; a missing input
  // field counts as empty text.
  const std::string typed = CDKEYNum ? CDKEYNum->value() : std::string();
  const std::string_view code = Trim(typed);
  if (code.empty()) return Toast("CDKEY_Tips_Empty");
  Send(std::string(code));
}

void ZorvCheckCDKEY::Send(std::string code) {
  FreeCoinNeighbours::Shared().ShowSpinner(true);
  // Set before the post, so CheckCDKey() turns away further confirms until OnReply() or the
  // failure callback clears it.
  pending = true;
  engine::WebForm form;
  form.AddField("cmd", 12LL);
  form.AddField("user_id", Factory()->GetZorvUserInfoService()->GetZorvUserId());
  form.AddField("cdkey_no", std::move(code));
  engine::Ref<ZorvCheckCDKEY> self(this);
  Factory()->GetAccountClient()->PostToGameServer(
      kGatePath, std::move(form),
      [self](const std::string& reply) {
        if (self) self->OnReply(reply);
      },
      [self](const std::string& url, const std::string& error) {
        FreeCoinNeighbours::Shared().ShowSpinner(false);
        if (self) self->pending = false;
        // The address and the transport's error; the form, and so the code, stays out of the log.
        engine::Log::Warning("_error======= [" + url + "] = [" + error + "]");
        NetworkProblem();
      });
}

void ZorvCheckCDKEY::OnReply(const std::string& body) {
  FreeCoinNeighbours::Shared().ShowSpinner(false);
  pending = false;
  if (body.empty()) return NetworkProblem();
  // The false argument makes the parser return a discarded value on malformed text instead of
  // throwing, hence the is_discarded() test that follows.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) {
    engine::Log::Warning("ex=== the gift-code reply is not a JSON object");
    return NetworkProblem();
  }
  const auto status = reply.find("status");
  if (status == reply.end()) return Toast("CDKEY_Tips_Refused");
  // A status of 3 and a status of "3" both become the text "3". Other kinds, such as null, a
  // boolean or 3.0, leave the text empty and end in the refused toast.
  std::string text;
  if (status->is_string()) text = status->get<std::string>();
  else if (status->is_number_integer()) text = std::to_string(status->get<long long>());
  if (text == "1") {
    const auto payload = reply.find("payload");
    if (payload != reply.end() && payload->is_object()) {
      const auto content = payload->find("cdkey_content");
      // GetReward() closes this window, so nothing after it in this function may touch members.
      if (content != payload->end() && content->is_string()) GetReward(content->get<std::string>());
    }
  } else if (text == "2") {
    Toast("CDKEY_Tips_NoUser");
  } else if (text == "3") {
    Toast("CDKEY_Tips_Wrong");
  } else if (text == "4") {
    Toast("CDKEY_Tips_Used");
  } else {
    Toast("CDKEY_Tips_Refused");
  }
}

// ---- rewards ----

std::vector<ZorvReward> ZorvCheckCDKEY::ReadRewards(std::string_view content) {
  std::vector<ZorvReward> rewards;
  for (std::string_view entry : Split(content, ';', false)) {
    if (Trim(entry).empty()) break;  // reading stops at the first empty entry
    // Blank cells are dropped before counting, so "Coin,,1" reads the same as "Coin,1". Cells
    // after the second are ignored.
    const std::vector<std::string_view> cells = Split(entry, ',', true);
    if (cells.size() < 2) {
      engine::Log::Warning("gift code: an entry without a count is skipped");
      continue;
    }
    const std::string_view code = Trim(cells[0]);
    const std::string_view number = Trim(cells[1]);
    long long count = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
    // from_chars stops quietly at the first non-digit, so comparing end with the end of the text
    // is what rejects "5x". Overflow shows up in error, and the range test comes before the cast
    // to int below.
    if (error != std::errc() || end != number.data() + number.size() || count < 1 || count > kMaxCount) {
      engine::Log::Warning("gift code: entry \"" + std::string(code) + "\" has no whole count from 1 to " +
                           std::to_string(kMaxCount) + "; skipped");
      continue;
    }
    if (!RewardCodeShape(code)) {
      engine::Log::Warning("gift code: an entry names no reward code; skipped");
      continue;
    }
    rewards.push_back({std::string(code), static_cast<int>(count)});
  }
  return rewards;
}

// lastRewards ends up holding only this reply's rewards, after holiday replacement. If none
// survive, no chest page opens, yet the window still closes; closing comes last because it
// destroys this object.
void ZorvCheckCDKEY::GetReward(std::string_view content) {
  lastRewards.clear();
  for (ZorvReward reward : ReadRewards(content)) {
    reward.rewardType = CheckObsoleteReward(reward.rewardType);
    if (!reward.rewardType.empty()) lastRewards.push_back(std::move(reward));
  }
  if (!lastRewards.empty()) {
    pages::OpenChestOpening(pages::ChestOpening::Rewards(lastRewards, nullptr, GetRewardWay::Normal));
  }
  HideCDKEYWindows();
}

// ---- obsolete holiday codes ----

ObsoleteItemType ZorvCheckCDKEY::ParseObsoleteItemType(std::string_view name) {
  static constexpr std::pair<std::string_view, ObsoleteItemType> kNames[] = {
      {"HolidayChest", ObsoleteItemType::HolidayChest}, {"HolidayRmbChest", ObsoleteItemType::HolidayRmbChest},
      {"SuperItem", ObsoleteItemType::SuperItem},       {"HighItem", ObsoleteItemType::HighItem},
      {"MidItem", ObsoleteItemType::MidItem},           {"LowItem", ObsoleteItemType::LowItem}};
  for (const auto& [text, type] : kNames) {
    if (text == name) return type;
  }
  return ObsoleteItemType::HolidayChest;
}

std::map<std::string, std::string, std::less<>> ZorvCheckCDKEY::ReadObsoleteTable(std::string_view text,
                                                                                  const HolidayMarketNames& names) {
  std::map<std::string, std::string, std::less<>> list;
  const std::vector<std::string_view> rows = Split(text, '\n', false);
  // Row 0 is skipped as the heading, so data starts at the second line.
  for (std::size_t row = 1; row < rows.size(); ++row) {
    std::vector<std::string_view> cells;
    // Tabs and spaces both separate cells, and a run of them counts as one because blank parts are
    // dropped. Trim() then removes the carriage return that a CRLF line leaves on its last cell;
    // otherwise the kind would not match.
    for (std::string_view tabbed : Split(rows[row], '\t', true)) {
      for (std::string_view cell : Split(tabbed, ' ', true)) cells.push_back(Trim(cell));
    }
    if (cells.empty()) continue;
    if (cells.size() < 2) {
      engine::Log::Warning(std::string(kObsoleteTable) + ": row " + std::to_string(row) + " has no kind; skipped");
      continue;
    }
    std::string replacement;
    switch (ParseObsoleteItemType(cells[1])) {
      case ObsoleteItemType::HolidayChest: replacement = names.NormalChestName; break;
      case ObsoleteItemType::HolidayRmbChest: replacement = names.RmbChestName; break;
      case ObsoleteItemType::SuperItem: replacement = names.Currency1_Name; break;
      case ObsoleteItemType::HighItem: replacement = names.Currency2_Name; break;
      case ObsoleteItemType::MidItem: replacement = names.Currency3_Name; break;
      case ObsoleteItemType::LowItem: replacement = names.Currency4_Name; break;
    }
    // emplace() leaves an existing key alone, so the first row wins when a code is listed twice.
    list.emplace(std::string(cells[0]), std::move(replacement));
  }
  return list;
}

// The table is read on first need and then kept, including an empty result. The market names are
// captured at that same moment, so a later change of market does not alter the replacements while
// obsoleteRead_ stays set.
const std::map<std::string, std::string, std::less<>>& ZorvCheckCDKEY::ObsoleteItemList() {
  if (!obsoleteRead_) {
    obsoleteRead_ = true;
    _ObsoleteItemList = ReadObsoleteTable(DownLoadServer::GetInstance()->Load(kObsoleteTable, true),
                                          GiftCodeNeighbours::Shared().MarketNames());
  }
  return _ObsoleteItemList;
}

// A code not in the table comes back unchanged, a listed one comes back as its replacement, and an
// empty result tells GetReward() to leave the reward out. The count is not touched, so two old
// items become two of the replacement.
std::string ZorvCheckCDKEY::CheckObsoleteReward(std::string_view code) {
  const auto& list = ObsoleteItemList();
  const auto found = list.find(code);
  if (found == list.end()) return std::string(code);
  if (found->second.empty()) {
    // No holiday market runs to stand in for it: the past holiday's item is not granted.
    engine::Log::Info("gift code: " + std::string(code) + " is a past holiday's item and no holiday market names its "
                      "replacement; skipped");
    return {};
  }
  engine::Log::Info("result===" + found->second);
  return found->second;
}
