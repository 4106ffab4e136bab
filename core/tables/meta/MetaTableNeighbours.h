// MetaTableNeighbours: what the shop, sale, icon and event-shop tables ask of the rest of the
// game: the table texts, ownership, the statistics flags of sale windows and banners, prices,
// the server clock and the build's switches.
//
// Every member starts with a neutral answer (no text, nothing owned, no flag, price 0, the
// device clock, the factory's default switches), so a table set works on its own; the data
// service points the members at the live services, and tests at their fakes.
//
// Example:
//   MetaTableNeighbours links;
//   links.LoadTable = [](std::string_view name) { return LoadDeciphered(name); };
//   links.GetMarketSaleisOwn = [&](std::string_view id) { return owned.contains(std::string(id)); };
//   SaleTables sales(links);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include <string_view>

#include "core/tables/TableReader.h"
#include "core/tables/meta/UserICON.h"
#include "engine/date/DateTime.h"
#include "core/AppConstant.h"

struct MetaTableNeighbours {
  using IdFlag = std::function<bool(std::string_view id)>;

  // LoadTable: the deciphered text of a configuration table (empty when there is none).
  std::function<std::string(std::string_view table)> LoadTable = [](std::string_view) { return std::string(); };
  // TableRead: told of every table read, with its kept and skipped rows.
  std::function<void(std::string_view table, const TableReadResult& read)> TableRead =
      [](std::string_view, const TableReadResult&) {};
  // GetTxtFileWithName: a text the content download holds under that name; no packaged copy.
  std::function<std::string(std::string_view name)> GetTxtFileWithName = [](std::string_view) {
    return std::string();
  };

  // User info and the role service: icons, packs and the buffs owned items grant.
  IdFlag GetUserIconIsOwn = [](std::string_view) { return false; };
  std::function<void(NewBuffType buff, int count)> OwnItemSetBuff = [](NewBuffType, int) {};
  IdFlag GetMarketSaleisOwn = [](std::string_view) { return false; };
  // GetWeaponIsOwned: the isOwned flag of the weapon with that id.
  std::function<bool(int weaponId)> GetWeaponIsOwned = [](int) { return false; };

  // GetProductPrice: the billing service's whole price of a product id, 0 when it has none.
  std::function<int(std::string_view productId)> GetProductPrice = [](std::string_view) { return 0; };
  // GetCanFreeCoin: coins one free-coin unit is worth now.
  std::function<int()> GetCanFreeCoin = [] { return 0; };

  // The statistics store.
  std::function<bool()> GetisEntryCloth = [] { return false; };
  IdFlag GetSaleXianshiIsShow = [](std::string_view) { return false; };
  std::function<void(std::string_view saleId, bool shown)> SetSaleXianshiIsShow = [](std::string_view, bool) {};
  std::function<std::int64_t(std::string_view saleId)> GetSaleEndTime = [](std::string_view) { return std::int64_t{0}; };
  std::function<void(std::string_view saleId, std::int64_t ticks)> SetSaleEndTime = [](std::string_view, std::int64_t) {};
  IdFlag GetBannerIsShownInHome = [](std::string_view) { return false; };
  std::function<bool(std::string_view duiHuanId, std::string_view rewardCode)> GetOwnMarketDuiHuanInfoInPrefs =
      [](std::string_view, std::string_view) { return false; };
  std::function<int()> GetLogInTotalDays = [] { return 0; };

  // GetCurSvDateTime: the server clock.
  std::function<engine::DateTime()> GetCurSvDateTime = [] { return engine::DateTime::utcNow(); };

  // The factory's price switches and the build's store channel.
  std::function<std::string()> testSuitSalePrice = [] { return std::string("price_low"); };
  std::function<std::string()> testWeaponSalePrice = [] { return std::string("fire_30"); };
  ::APPChannel APPChannel = AppConstant::APPChannel;

  // Read: loads `table` and hands its data rows to `parse` (bad rows logged and skipped).
  TableReadResult Read(std::string_view table, const TableRules& rules, const TableReader::RowParser& parse) const {
    TableReadResult read = TableReader::Read(table, LoadTable(table), rules, parse);
    TableRead(table, read);
    return read;
  }

  // ReadOnce: the cached list when there is one; else a new list, stored first (so a request
  // made while reading finds it) and then filled row by row: `parse(row)` gives the record to
  // append, or `parse(row, list)` appends what it likes.
  template <class T, class Parse>
  std::vector<T>& ReadOnce(std::optional<std::vector<T>>& cache, std::string_view table, const TableRules& rules,
                           Parse&& parse) const {
    if (cache) return *cache;
    std::vector<T>& list = cache.emplace();
    Read(table, rules, [&](const TableRow& row) {
      if constexpr (std::is_invocable_v<Parse&, const TableRow&, std::vector<T>&>) {
        parse(row, list);
      } else {
        list.push_back(parse(row));
      }
    });
    return list;
  }
};
