// LocDBSkin: one skin row of "skincfg" with its face textures and mouth styles; DBSkinOpt: the
// shared skin table, which answers every question about skins. Ownership of skins lives in the
// role records (`skinIds`, ";"-joined, and `curSkinId`); this table reads and writes those and
// saves the records after each change. Each skin remembers its current mouth under
// "K_CK_M" + skin id.
//
// The table object is made on first use and dropped by DoClear (log-out, a wiped save); the
// mouth table ("MouthData_vessra") is read once per process and survives DoClear. Ownership is
// tested by whole ";"-separated ids ("k1" is not owned when "k10" is). A short or non-numeric row,
// and a repeated id, are logged and left out. An empty character id means the current one.
//
// Example:
//   DBSkinOpt& skins = DBSkinOpt::instance();
//   if (LocDBSkin* skin = skins.getLocDBSkinByKey("k002"); skin && !skins.checkIsGet(*skin)) {
//     skins.recordGetSkin(skin->id, "");
//   }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/SkinFace.h"

struct RoleDetailData;

struct LocDBSkin {
  std::string id;
  std::string characterId;
  std::string textrueID;
  int obtain = 0;
  std::string costType;
  float costVal = 0.0f;
  std::string skinIconStr;
  bool isGet = false;
  std::string EyesTextrueID;
  std::string MouthTextrueID;
  std::vector<Mouth> MouthTextrueList;

  using MouthMap = std::map<std::string, std::vector<Mouth>, std::less<>>;

  // parseTo: the row built from a table row's cells; none for fewer than 8 cells or a cell that
  // does not parse (logged).
  static std::unique_ptr<LocDBSkin> parseTo(const std::vector<std::string_view>& cells);
  // MouthListDic: skin id to its mouths, read from the mouth table on first use.
  static MouthMap& MouthListDic();
  // GetMouthTextrueID: the stored current mouth when it is one of the skin's; else the first
  // mouth, written back. A skin without mouths gets "zui01" and nothing is written.
  static std::string GetMouthTextrueID(const LocDBSkin& skin);
  static void SetCurSkinMouth(const LocDBSkin& skin, std::string_view mouthTextureId);
  // ResetMouthsForTesting: the mouth table is read again on its next use.
  static void ResetMouthsForTesting();
  // CURSKIN_MOUTH: the storage-key prefix of a skin's current mouth.
  static constexpr std::string_view CURSKIN_MOUTH = "K_CK_M";
};

class DBSkinOpt {
 public:
  static DBSkinOpt& instance();
  static void DoClear();

  RoleDetailData* getRecordCharacter(std::string_view characterId);
  LocDBSkin* getLocDBSkinByKey(std::string_view skinId);
  LocDBSkin* getLocDBSkinBySkinTexcureID(std::string_view textureId);
  const std::vector<LocDBSkin*>* getList4Character(std::string_view characterId);
  bool isGetInRecord(std::string_view skinId, std::string_view characterId);
  bool checkIsGet(LocDBSkin& skin);
  void recordGetSkin(std::string_view skinId, std::string_view characterId);
  void recordGetSkin(const LocDBSkin& skin, std::string_view characterId) { recordGetSkin(skin.id, characterId); }
  void clear();
  LocDBSkin* getDefSkin(std::string_view characterId);
  void recordDefSkin(std::string_view skinId, std::string_view characterId);
  void recordDefSkin(const LocDBSkin& skin, std::string_view characterId) { recordDefSkin(skin.id, characterId); }
  void getSkinCount(int& owned, int& total);
  static bool MouthInSkin(const LocDBSkin& skin, std::string_view mouthTextureId);
  // HasSkinId: `skinIds` (";"-joined) lists `skinId` as a whole id.
  static bool HasSkinId(std::string_view skinIds, std::string_view skinId);

 private:
  DBSkinOpt();
  void initLocData();

  std::vector<std::unique_ptr<LocDBSkin>> rows_;
  std::map<std::string, LocDBSkin*, std::less<>> dicLocDBSkin;
  std::map<std::string, std::vector<LocDBSkin*>, std::less<>> dicLocDBSkin4Character;
  std::map<std::string, LocDBSkin*, std::less<>> dicDefLocDBSkin4Character;
  std::map<std::string, LocDBSkin*, std::less<>> dicLocDBSkinBySkinTexcurID;
};
