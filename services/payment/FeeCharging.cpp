/*
 * Loads the product price table into indexed rows, asks the game server for pay orders at those
 * prices, and keeps purchases awaiting settlement in the save store. LoadText fills dicAllVals,
 * which owns the rows, while the other table maps hold pointers into it, so rows and indexes must
 * be cleared together. MakePayOrder starts from a row found by goods type and answers later
 * through a callback. The purchase records are separate: init reads them from PlayerPrefs, the
 * other calls work on the map, and Save writes the whole map back.
 */
#include "services/payment/FeeCharging.h"

#include <charconv>

#include "core/AppConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/DownLoadServer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "services/account/AccountCredentials.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/ZorvHttpPost.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// A function-local static, so the slot exists on first use whatever the order of static
// construction, and DoClear can empty it for instance() to fill again.
std::unique_ptr<LocDBFeeChargingOpt>& FeeSlot() {
  static std::unique_ptr<LocDBFeeChargingOpt> slot;
  return slot;
}
std::unique_ptr<BuyRecordsOpt>& RecordSlot() {
  static std::unique_ptr<BuyRecordsOpt> slot;
  return slot;
}

// LookUpKey: "a_b_c", written into room kept on the calling thread, which the tables' load makes
// (it keys every row through here): a price asked for mid-run, at a revive, allocates nothing.
std::string_view LookUpKey(std::string_view a, std::string_view b, std::string_view c) {
  constexpr std::size_t kKeyRoom = 128;
  thread_local std::string key;
  if (key.capacity() < kKeyRoom) key.reserve(kKeyRoom);
  key.assign(a).append(1, '_').append(b).append(1, '_').append(c);
  // The view points into the thread's one buffer, and the next LookUpKey call on this thread
  // overwrites it. Use it at once, or take Key's copy when it must be kept.
  return key;
}

std::string Key(std::string_view a, std::string_view b, std::string_view c) { return std::string(LookUpKey(a, b, c)); }

// Runs of separators count as one, so empty cells cannot occur: an 8, two tabs and Short give two
// cells. Taking \r as a separator keeps a Windows line end out of the last cell. The views point
// into the line's text, which must outlive them.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    cells.push_back(line.substr(start, end - start));
    at = end;
  }
  return cells;
}

std::string UserId() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory != nullptr ? factory->GetZorvUserInfoService() : nullptr;
  return user != nullptr ? user->GetZorvUserId() : std::string();
}

}  // namespace

LocDBFeeChargingOpt& LocDBFeeChargingOpt::instance() {
  if (!FeeSlot()) FeeSlot() = std::make_unique<LocDBFeeChargingOpt>();
  return *FeeSlot();
}

void LocDBFeeChargingOpt::DoClear() {
  if (!FeeSlot()) return;
  FeeSlot()->clearData();
  FeeSlot().reset();
}

void LocDBFeeChargingOpt::initLocData() {
  std::string text;
  // With no loader the text stays empty: that is logged, and LoadText still runs, so rows from an
  // earlier load are dropped too.
  if (DownLoadServer* loader = DownLoadServer::GetInstance()) text = loader->Load(kTable, true);
  if (text.empty()) engine::Log::Error("== LocDBFeeCharging: the table " + std::string(kTable) + " is empty");
  LoadText(text);
}

void LocDBFeeChargingOpt::LoadText(std::string_view text) {
  clearData();
  // Set for an empty or partly rejected text as well: it tells that a load ran, not that rows were
  // kept.
  loaded = true;
  std::size_t index = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    const std::size_t rowIndex = index++;
    at = end + 1;
    const std::vector<std::string_view> cells = Cells(line);
    // Ends quietly at the empty piece after a final newline, or at an empty text. A blank line
    // further up does not stop the load: it counts as a row, is logged as too short, and keeps
    // later row numbers in step with the text's lines.
    if (cells.empty() && end == text.size()) break;
    if (cells.size() < 5) {
      engine::Log::Error("== LocDBFeeCharging parse fails,rows.index ==" + std::to_string(rowIndex));
      continue;
    }
    LocDBFeeCharging row;
    row.ID = std::string(cells[0]);
    row.App_Chn = std::string(cells[1]);
    row.Pay_Chn = std::string(cells[2]);
    row.goodsType = std::string(cells[3]);
    row.goodsCode = std::string(cells[4]);
    if (cells.size() > 5) {
      int price = 0;
      const auto [ptr, ec] = std::from_chars(cells[5].data(), cells[5].data() + cells[5].size(), price);
      // The cell must be a number to its last character: "600" gives 600, while "6.50", "-600" and
      // a value beyond int give 0, the same price as a row with no price cell.
      row.price = ec == std::errc() && ptr == cells[5].data() + cells[5].size() && price >= 0 ? price : 0;
    }
    if (cells.size() > 6) row.goodsName = std::string(cells[6]);
    if (cells.size() > 7) row.goodsInfo = std::string(cells[7]);
    // The channel shows and charges whole yuan: a price with fen would be charged other than
    // it reads.
    if (row.price % 100 != 0) {
      engine::Log::Error("== LocDBFeeCharging price not in whole yuan,rows.index ==" + std::to_string(rowIndex));
      continue;
    }
    // try_emplace leaves a kept row untouched, so the first row of an id wins. The map's nodes do
    // not move, which is what lets the indexes hold plain pointers to the row.
    const auto [slot, fresh] = dicAllVals.try_emplace(row.ID);
    if (!fresh) {
      engine::Log::Error("== the same id parse fails,rows.index ==" + std::to_string(rowIndex));
      continue;
    }
    slot->second = std::move(row);
    const LocDBFeeCharging& kept = slot->second;
    dicChnVals[kept.App_Chn].push_back(&kept);
    std::string typeKey = Key(kept.App_Chn, kept.Pay_Chn, kept.goodsType);
    // A taken goods type ends the row's indexing here: it stays in dicAllVals and dicChnVals, but
    // its goods code is not entered, so neither getFee nor a goods code lookup returns it.
    if (!dicChnFeeCode.try_emplace(std::move(typeKey), &kept).second) {
      engine::Log::Error("相同的数据 key = " + Key(kept.App_Chn, kept.Pay_Chn, kept.goodsType));
      continue;
    }
    std::string codeKey = Key(kept.App_Chn, kept.Pay_Chn, kept.goodsCode);
    if (!dicReallyJiFeiIDFee.try_emplace(std::move(codeKey), &kept).second) {
      engine::Log::Error("相同的数据 key = " + Key(kept.App_Chn, kept.Pay_Chn, kept.goodsCode));
    }
  }
}

const LocDBFeeCharging* LocDBFeeChargingOpt::getFee(std::string_view goodsType) const {
  return getFee(AppConstant::AppChnID, AppConstant::PayChnID, goodsType);
}

const LocDBFeeCharging* LocDBFeeChargingOpt::getFee(std::string_view appChn, std::string_view payChn,
                                                    std::string_view goodsType) const {
  auto found = dicChnFeeCode.find(LookUpKey(appChn, payChn, goodsType));
  return found == dicChnFeeCode.end() ? nullptr : found->second;
}

const LocDBFeeCharging* LocDBFeeChargingOpt::getFeeByGoodsCode(std::string_view goodsCode) const {
  return getFeeByGoodsCode(AppConstant::AppChnID, AppConstant::PayChnID, goodsCode);
}

const LocDBFeeCharging* LocDBFeeChargingOpt::getFeeByGoodsCode(std::string_view appChn, std::string_view payChn,
                                                               std::string_view goodsCode) const {
  const std::string_view key = LookUpKey(appChn, payChn, goodsCode);
  auto found = dicReallyJiFeiIDFee.find(key);
  if (found != dicReallyJiFeiIDFee.end()) return found->second;
  engine::Log::Error("isNull Data key = [" + std::string(key) + "]");
  return nullptr;
}

const LocDBFeeCharging* LocDBFeeChargingOpt::findByGoodsCode(std::string_view goodsCode) const {
  auto found = dicReallyJiFeiIDFee.find(LookUpKey(AppConstant::AppChnID, AppConstant::PayChnID, goodsCode));
  return found == dicReallyJiFeiIDFee.end() ? nullptr : found->second;
}

void LocDBFeeChargingOpt::MakePayOrder(std::string_view goodsType, OrderCallback onOrder) {
  // An unknown goods type ends here without a request, and onOrder is not called.
  const LocDBFeeCharging* row = getFee(goodsType);
  if (row == nullptr) return;
  engine::WebForm form;
  form.AddField("cmd", 1LL);
  form.AddField("app_chn_id", std::string(AppConstant::AppChnID));
  form.AddField("pay_chn_id", std::string(AppConstant::PayChnID.empty() ? AppConstant::AppChnID : AppConstant::PayChnID));
  form.AddField("user_id", UserId());
  form.AddField("fee_id", row->goodsCode);
  form.AddField("price", static_cast<long long>(row->price));
  AccountCredentials::AddBearer(form);
  engine::GameObject* holder = engine::GameObject::Create("PayOrder");
  // Outlives a scene change, so its answer still hides the spinner and reaches the order.
  engine::Object::DontDestroyOnLoad(holder);
  // The reply comes later, when a reload or DoClear may have freed the row, so the callback holds
  // its own copy.
  const LocDBFeeCharging copy = *row;
  holder->AddComponent<ZorvHttpPost>()->StartPostData(
      "/Zorv/servlet/PayOrder", std::move(form), [copy, onOrder = std::move(onOrder), holder](const std::string& reply, bool ok) {
        ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
        if (hub != nullptr) hub->JuhuaHide(false);
        // onOrder hears of success only; a failed request shows its reply text in a popup, if the
        // popup hub exists.
        if (ok) {
          if (onOrder) onOrder(copy, reply);
        } else if (hub != nullptr) {
          hub->ShowSimplePopup(reply);
        }
        engine::Object::Destroy(holder);
      });
}

void LocDBFeeChargingOpt::clearData() {
  dicAllVals.clear();
  dicChnVals.clear();
  dicChnFeeCode.clear();
  dicReallyJiFeiIDFee.clear();
}

BuyRecordsOpt& BuyRecordsOpt::instance() {
  if (!RecordSlot()) RecordSlot() = std::make_unique<BuyRecordsOpt>();
  return *RecordSlot();
}

void BuyRecordsOpt::DoClear() {
  if (!RecordSlot()) return;
  RecordSlot()->clearData();
  RecordSlot().reset();
}

// Replaces what is in memory with the kept text; an unreadable text leaves no records. Reading
// ends at the first element that is not an object or repeats a product, and the records before it
// stay.
void BuyRecordsOpt::init() {
  clearData();
  const std::string text = Quillon::PlayerPrefs::GetString(m_key, "");
  if (text.empty()) return;
  const engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed || !parsed.value.is_array()) {
    engine::Log::Warning("BuyRecords: the kept records do not read; none are taken");
    return;
  }
  for (const engine::Json& element : parsed.value) {
    if (!element.is_object()) break;
    BuyRecords record;
    // Members read in order; the first missing one ends this record's reading.
    std::string* texts[] = {&record.item_id, &record.user_id, &record.transaction_id, &record.receipt, &record.pay_time};
    const char* names[] = {"item_id", "user_id", "transaction_id", "receipt", "pay_time"};
    bool whole = true;
    // A record cut short keeps what was read: {"item_id":"A","user_id":"1"} fills two members,
    // leaves the other texts blank and status 0, and is still taken. Only an empty item_id makes
    // the loop skip a record.
    for (int i = 0; i < 5 && whole; ++i) {
      const std::optional<std::string> value = engine::JsonString(element, names[i]);
      if (value) *texts[i] = *value;
      else whole = false;
    }
    if (whole) record.status = engine::JsonInt32(element, "status").value_or(0);
    if (record.item_id.empty()) continue;
    if (dicAllVals.count(record.item_id) != 0) break;
    // The key is copied before the record is moved, since a pair builds its first member first.
    dicAllVals.emplace(record.item_id, std::move(record));
  }
}

const BuyRecords* BuyRecordsOpt::GetBy(std::string_view itemId) const {
  auto found = dicAllVals.find(itemId);
  return found == dicAllVals.end() ? nullptr : &found->second;
}

std::optional<BuyRecords> BuyRecordsOpt::RemoveBy(std::string_view itemId, bool save) {
  auto found = dicAllVals.find(itemId);
  if (found == dicAllVals.end()) return std::nullopt;
  BuyRecords removed = std::move(found->second);
  dicAllVals.erase(found);
  // Without save, the stored text goes on listing the record until a later Save.
  if (save) Save();
  return removed;
}

void BuyRecordsOpt::NewRecord(std::string_view itemId, std::string_view transactionId, std::string_view receipt, bool save) {
  if (dicAllVals.count(itemId) != 0) return;
  BuyRecords record;
  record.item_id = std::string(itemId);
  record.user_id = UserId();
  record.transaction_id = std::string(transactionId);
  record.receipt = std::string(receipt);
  if (ZorvServerTimeService* clock = ZorvServerTimeService::Shared()) record.pay_time = clock->GetCurSvDateTime().ToString();
  dicAllVals.emplace(record.item_id, std::move(record));
  if (save) Save();
}

void BuyRecordsOpt::SetOrder(std::string_view itemId, std::string_view transactionId, bool save) {
  auto found = dicAllVals.find(itemId);
  if (found == dicAllVals.end()) return;
  found->second.transaction_id = std::string(transactionId);
  if (save) Save();
}

// Writes the whole map in item_id order, blank members included, so init finds the five texts it
// reads in turn. With no records it writes an empty array, which init reads as none.
void BuyRecordsOpt::Save() {
  engine::Json list = engine::Json::array();
  for (const auto& [id, record] : dicAllVals) {
    engine::Json element = engine::Json::object();
    element["item_id"] = record.item_id;
    element["user_id"] = record.user_id;
    element["transaction_id"] = record.transaction_id;
    element["receipt"] = record.receipt;
    element["pay_time"] = record.pay_time;
    element["status"] = record.status;
    list.push_back(std::move(element));
  }
  Quillon::PlayerPrefs::SetString(m_key, engine::WriteJsonAscii(list), false);
}

// Copies, so a caller may remove records while walking the list.
std::vector<BuyRecords> BuyRecordsOpt::All() const {
  std::vector<BuyRecords> all;
  for (const auto& [id, record] : dicAllVals) all.push_back(record);
  return all;
}
