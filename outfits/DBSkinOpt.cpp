/*
 * Loads the skin table and answers who owns and wears what. The first call to instance builds the
 * table: each row is parsed, joined with its mouths and its stored mouth choice, then indexed by
 * id, texture and character. Ownership and the worn skin are kept in the role records, which the
 * record methods change and save, while a mouth choice goes to the player preferences. DoClear
 * drops the skin table, and the next call to instance builds it anew.
 */
#include "outfits/DBSkinOpt.h"

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"

namespace {

// Holds the table through a pointer, so that DoClear can destroy it and instance can tell that it
// has to be rebuilt.
std::unique_ptr<DBSkinOpt>& Shared() {
  static std::unique_ptr<DBSkinOpt> shared;
  return shared;
}

// The skin id follows the prefix directly: "k002" gives "K_CK_Mk002".
std::string MouthKey(std::string_view skinId) { return std::string(LocDBSkin::CURSKIN_MOUTH) + std::string(skinId); }

RoleService* DBSkinOptRoles() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService(); }

}  // namespace

// Turns a bad cell into a null result, so a caller sees one kind of failure for short and
// unparsable rows alike. Cells past the eighth are ignored.
std::unique_ptr<LocDBSkin> LocDBSkin::parseTo(const std::vector<std::string_view>& cells) {
  if (cells.size() < 8) return nullptr;
  TableRow row;
  row.cells = cells;
  auto skin = std::make_unique<LocDBSkin>();
  try {
    skin->id = row.Text(0);
    skin->characterId = row.Text(1);
    skin->textrueID = row.Text(2);
    skin->obtain = row.Int(3);
    skin->costType = row.Text(4);
    skin->costVal = row.Float(5);
    skin->skinIconStr = row.Text(6);
    skin->EyesTextrueID = row.Text(7);
  } catch (const TableError& error) {
    engine::Log::Warning(std::string("skincfg: ") + error.what());
    return nullptr;
  }
  const auto mouths = MouthListDic().find(skin->id);
  if (mouths != MouthListDic().end()) skin->MouthTextrueList = mouths->second;
  // Needs the id and the mouth list filled in above. It may also write the first mouth to the
  // preferences, so merely parsing a row can change saved data.
  skin->MouthTextrueID = GetMouthTextrueID(*skin);
  // An obtain value of -1 marks a skin that is owned from the start, without an entry in a role
  // record.
  skin->isGet = skin->obtain == -1;
  return skin;
}

namespace {

// Null means the table has not been read yet, which differs from a table that was read and had no
// rows.
std::unique_ptr<LocDBSkin::MouthMap>& Mouths() {
  static std::unique_ptr<LocDBSkin::MouthMap> mouths;
  return mouths;
}

}  // namespace

void LocDBSkin::ResetMouthsForTesting() { Mouths().reset(); }

LocDBSkin::MouthMap& LocDBSkin::MouthListDic() {
  std::unique_ptr<MouthMap>& dic = Mouths();
  if (dic) return *dic;
  // The map is created before the load, so an empty table counts as read and is not loaded again
  // on each call. References handed out earlier end with ResetMouthsForTesting.
  dic = std::make_unique<MouthMap>();
  const std::string text = DownLoadServer::GetInstance()->Load("MouthData_vessra", true);
  TableReader::Read("MouthData_vessra", text, {.endsAtBlankRow = false}, [&](const TableRow& row) {
    row.Require(4);
    (*dic)[std::string(row.Text(0))].emplace_back(std::string(row.Text(1)), std::string(row.Text(2)), row.Int(3));
  });
  return *dic;
}

std::string LocDBSkin::GetMouthTextrueID(const LocDBSkin& skin) {
  if (skin.MouthTextrueList.empty()) {
    engine::Log::Warning("skin " + skin.id + " has no mouth rows; it wears zui01");
    return "zui01";
  }
  const std::optional<std::string> stored = Quillon::PlayerPrefs::GetString(MouthKey(skin.id));
  // A stored mouth that the table no longer lists for this skin is passed over and then
  // overwritten with the first one. MouthInSkin is static, so this works while the skin table is
  // still being filled.
  if (stored && DBSkinOpt::MouthInSkin(skin, *stored)) return *stored;
  SetCurSkinMouth(skin, skin.MouthTextrueList.front().textrueID);
  return skin.MouthTextrueList.front().textrueID;
}

void LocDBSkin::SetCurSkinMouth(const LocDBSkin& skin, std::string_view mouthTextureId) {
  Quillon::PlayerPrefs::SetString(MouthKey(skin.id), mouthTextureId, true);
}

// The object is stored before its rows are loaded, so a nested call during the load gets the
// partly filled table and does not start a second load.
DBSkinOpt& DBSkinOpt::instance() {
  if (!Shared()) {
    Shared().reset(new DBSkinOpt());
    Shared()->initLocData();
  }
  return *Shared();
}

// The table owns its skins, so every LocDBSkin pointer and list obtained from it is invalid after
// this call.
void DBSkinOpt::DoClear() {
  if (!Shared()) return;
  Shared()->dicLocDBSkin.clear();
  Shared()->dicLocDBSkin4Character.clear();
  Shared()->dicDefLocDBSkin4Character.clear();
  Shared().reset();
}

DBSkinOpt::DBSkinOpt() = default;

void DBSkinOpt::initLocData() {
  const std::string text = DownLoadServer::GetInstance()->Load("skincfg", true);
  rows_.clear();
  dicLocDBSkin.clear();
  dicLocDBSkin4Character.clear();
  dicDefLocDBSkin4Character.clear();
  dicLocDBSkinBySkinTexcurID.clear();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const int loginDays = factory->GetGameStatisticsService()->GetLogInTotalDays();
  TableReader::Read("skincfg", text, {.endsAtBlankRow = false}, [&](const TableRow& row) {
    std::unique_ptr<LocDBSkin> made = LocDBSkin::parseTo(row.cells);
    // Both checks come before the first insertion, so a refused row leaves no trace in the
    // indexes.
    if (!made) TableRow::Fail(0, "a skin row needs 8 cells that parse");
    if (dicLocDBSkin.contains(made->id)) TableRow::Fail(0, "skin " + made->id + " listed before");
    // The maps hold plain pointers. They stay valid while rows_ grows, because the vector moves
    // the owning pointers and not the skins themselves.
    LocDBSkin* skin = rows_.emplace_back(std::move(made)).get();
    dicLocDBSkin.emplace(skin->id, skin);
    if (!dicLocDBSkinBySkinTexcurID.emplace(skin->textrueID, skin).second) {
      engine::Log::Warning("skincfg: texture " + skin->textrueID + " repeats; the first skin keeps it");
    }
    dicLocDBSkin4Character[skin->characterId].push_back(skin);
    // emplace keeps the first entry, so the first skin with obtain -1 in table order becomes the
    // character's fallback in getDefSkin.
    if (skin->obtain == -1) dicDefLocDBSkin4Character.emplace(skin->characterId, skin);
    // For the two mode cost types the cost is a level number, so 12.0 asks about level 12.
    const int level = static_cast<int>(skin->costVal);
    const GameLevelModeStatisticsService& modes = *factory->GetGameLevelModeStatisticsService();
    // The conditions are tested while the table loads. A "leijiad" skin with cost 7 raises the red
    // point once the login total is 7 or more.
    if ((skin->costType == "leijiad" && static_cast<float>(loginDays) >= skin->costVal) ||
        (skin->costType == "levelmode" && modes.GetDarkModeLevelisCompelet(level)) ||
        (skin->costType == "goldcitymode" && modes.GetGoldCityModeLevelisCompelet(level))) {
      factory->GetZorvGameDataService()->SetRedPoint(RED_POINT::SKIN);
    }
  });
}

// The result can be null, and the methods here that use it test for that.
RoleDetailData* DBSkinOpt::getRecordCharacter(std::string_view characterId) {
  return characterId.empty() ? DBSkinOptRoles()->GetDefaultCharacter() : DBSkinOptRoles()->GetCharacter(characterId);
}

LocDBSkin* DBSkinOpt::getLocDBSkinByKey(std::string_view skinId) {
  const auto found = dicLocDBSkin.find(skinId);
  return found != dicLocDBSkin.end() ? found->second : nullptr;
}

LocDBSkin* DBSkinOpt::getLocDBSkinBySkinTexcureID(std::string_view textureId) {
  const auto found = dicLocDBSkinBySkinTexcurID.find(textureId);
  return found != dicLocDBSkinBySkinTexcurID.end() ? found->second : nullptr;
}

const std::vector<LocDBSkin*>* DBSkinOpt::getList4Character(std::string_view characterId) {
  const auto found = dicLocDBSkin4Character.find(characterId);
  return found != dicLocDBSkin4Character.end() ? &found->second : nullptr;
}

// Compares whole pieces: "k10;k2" splits into "k10" and "k2", so "k1" is not found in it.
bool DBSkinOpt::HasSkinId(std::string_view skinIds, std::string_view skinId) {
  for (std::string_view piece : TableReader::Split(skinIds, ';')) {
    if (piece == skinId) return true;
  }
  return false;
}

bool DBSkinOpt::isGetInRecord(std::string_view skinId, std::string_view characterId) {
  RoleDetailData* role = getRecordCharacter(characterId);
  return role != nullptr && role->skinIds && HasSkinId(*role->skinIds, skinId);
}

// Only a positive answer is remembered in the skin. A negative one is looked up again on the next
// call, so a skin recorded in the meantime is noticed.
bool DBSkinOpt::checkIsGet(LocDBSkin& skin) {
  if (!skin.isGet) skin.isGet = isGetInRecord(skin.id, "");
  return skin.isGet;
}

// Adding "k2" to "k1" gives "k1;k2", and the first id gets no leading separator. An id already
// listed returns early, without a duplicate or a save.
void DBSkinOpt::recordGetSkin(std::string_view skinId, std::string_view characterId) {
  RoleDetailData* role = getRecordCharacter(characterId);
  if (role == nullptr) {
    engine::Log::Warning("recordGetSkin: no role record for \"" + std::string(characterId) + "\"");
    return;
  }
  if (!role->skinIds) role->skinIds = std::string();
  if (HasSkinId(*role->skinIds, skinId)) return;
  if (!role->skinIds->empty()) role->skinIds->push_back(';');
  role->skinIds->append(skinId);
  DBSkinOptRoles()->SaveCharactersData();
}

void DBSkinOpt::clear() {
  if (RoleDetailData* role = DBSkinOptRoles()->GetCharacter("c000")) role->skinIds = std::string();
  DBSkinOptRoles()->SaveCharactersData();
}

// An unset current skin becomes "0" in the record, but this method does not save it. If the id is
// not in the table, the character's first obtain -1 skin is used, looked up by the record's own
// characterId because the argument may be empty.
LocDBSkin* DBSkinOpt::getDefSkin(std::string_view characterId) {
  RoleDetailData* role = getRecordCharacter(characterId);
  if (role == nullptr) return nullptr;
  if (!role->curSkinId) role->curSkinId = "0";
  if (LocDBSkin* skin = getLocDBSkinByKey(*role->curSkinId)) return skin;
  const auto found = dicDefLocDBSkin4Character.find(role->characterId);
  return found != dicDefLocDBSkin4Character.end() ? found->second : nullptr;
}

// The id is stored without checking it against the table; getDefSkin falls back when it is
// unknown.
void DBSkinOpt::recordDefSkin(std::string_view skinId, std::string_view characterId) {
  RoleDetailData* role = getRecordCharacter(characterId);
  if (role == nullptr) return;
  role->curSkinId = std::string(skinId);
  DBSkinOptRoles()->SaveCharactersData();
}

// Both counts are zeroed first, so they are valid even when "c000" has no skins. Counting goes
// through checkIsGet and therefore also refreshes the isGet flags.
void DBSkinOpt::getSkinCount(int& owned, int& total) {
  owned = 0;
  total = 0;
  const std::vector<LocDBSkin*>* skins = getList4Character("c000");
  if (skins == nullptr) return;
  total = static_cast<int>(skins->size());
  for (LocDBSkin* skin : *skins) owned += checkIsGet(*skin) ? 1 : 0;
}

bool DBSkinOpt::MouthInSkin(const LocDBSkin& skin, std::string_view mouthTextureId) {
  for (const Mouth& mouth : skin.MouthTextrueList) {
    if (mouth.textrueID == mouthTextureId) return true;
  }
  return false;
}
