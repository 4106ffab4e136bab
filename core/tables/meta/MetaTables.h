// MetaTables: the tables of the meta game (player icons, small tables, shop goods, sale packs,
// event shops) with their links to the rest of the game, as the data service owns them.
//
// Made with no argument, the links reach the live services: tables through DownLoadServer,
// the downloaded bundle map through AssetBundelPool, the server clock, the statistics store
// (login days, sale windows, banner and exchange flags, the outfit-page flag), the role service
// (item buffs, sale-pack ownership) and the factory's price switches. Links whose services have not come yet keep
// their neutral answers (see MetaTableNeighbours). Tests make one from their own links.
//
// Example:
//   MetaTables meta;                                   // live links
//   meta.links.TableRead = [&](std::string_view table, const TableReadResult& read) { Note(table, read); };
//   std::vector<ZorvMarketToolData>& tools = meta.goods.GetAllMarketToolData();
//   MetaTables fake(testLinks);                        // a test's own links
#pragma once

#include "core/tables/meta/EventShopTables.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/meta/MetaTableNeighbours.h"
#include "core/tables/meta/SaleTables.h"
#include "core/tables/meta/SmallTables.h"
#include "core/tables/meta/UserIconTable.h"

class MetaTables {
 public:
  MetaTables();
  explicit MetaTables(MetaTableNeighbours neighbours) : links(std::move(neighbours)) {}
  MetaTables(const MetaTables&) = delete;
  MetaTables& operator=(const MetaTables&) = delete;

  // LiveNeighbours: links to the live services.
  static MetaTableNeighbours LiveNeighbours();
  // LiveShopNeighbours: what the live links ask of folders above core, set by the start-up: the
  // billing service's whole price of a product and the free-coin value (neutral until set).
  struct LiveShopNeighbours {
    std::function<int(std::string_view productId)> GetProductPrice;
    std::function<int()> GetCanFreeCoin;
  };
  // UseLiveShopNeighbours: installs `links`; returns the links installed before.
  static LiveShopNeighbours UseLiveShopNeighbours(LiveShopNeighbours links);

  // links: read by the tables at every use, so a member changed later takes effect at once.
  MetaTableNeighbours links;
  UserIconTable icons{links};
  SmallTables small{links};
  MarketGoodsTables goods{links};
  SaleTables sales{links, icons};
  EventShopTables shops{links};
};
