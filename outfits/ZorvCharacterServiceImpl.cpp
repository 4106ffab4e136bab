/*
 * Loads the character table and its hair unlocks on first use, and converts between character ids
 * and numbers. Lookups go through GetAllCharacterData, which starts the load when the list is
 * still empty of a value. The player service part reads the default character from the role record
 * and turns its id into a number.
 */
#include "outfits/ZorvCharacterServiceImpl.h"

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

namespace {

std::string Load(std::string_view table) { return DownLoadServer::GetInstance()->Load(table, true); }

}  // namespace

// The unlock table has to be read first, because each character row copies its hair list from it.
// Each table is read only while its optional is unset, so a repeated call reloads nothing.
void ZorvCharacterServiceImpl::InitCharacterData() {
  if (!characterUnLockHairData) {
    auto& hairs = characterUnLockHairData.emplace();
    TableReader::Read("UnlockHairData", Load("UnlockHairData"), {}, [&](const TableRow& row) {
      row.Require(3);
      const int level = row.Int(1);
      std::vector<CharacterUnlockHair>& list = hairs[std::string(row.Text(0))];
      // A row unlocks up to two hairs at one level; the second cell may be absent, and \"-1\"
      // marks an empty one. For example, c000, 5, h01_0, -1 adds the single entry {5, h01_0}.
      // Further rows for the same character append to its list.
      for (std::size_t cell = 2; cell < 4 && cell < row.size(); ++cell) {
        if (row.Text(cell) != "-1") list.push_back({level, std::string(row.Text(cell))});
      }
    });
  }
  if (!characterDataList) {
    auto& list = characterDataList.emplace();
    TableReader::Read("CharacterData", Load("CharacterData"), {}, [&](const TableRow& row) {
      row.Require(16);
      ZorvCharacterData data;
      data.characterId = row.Text(0);
      data.characterName = row.Text(1);
      data.isOpen = row.Int(2) == 1;
      data.characterPrefabName = row.Text(3);
      data.characterNamePic = row.Text(4);
      data.characterIconName = row.Text(5);
      data.characterBtnIconName = row.Text(6);
      data.characterCurrencyType = row.Text(7);
      data.characterBuyCostCount = row.Int(8);
      data.topLevel = row.Int(9);
      data.climpOriginTime = row.Float(10);
      data.shieldOriginTime = row.Float(11);
      data.doubleEnergyOriginTime = row.Float(12);
      data.kniefOriginTime = row.Float(13);
      data.guiedMissleOriginTime = row.Float(14);
      data.selectedPicName = row.Text(15);
      // A character without unlock rows is still listed, with an empty hair list and a warning.
      const auto hairs = characterUnLockHairData->find(data.characterId);
      if (hairs != characterUnLockHairData->end()) {
        data.unlockHairList = hairs->second;
      } else {
        engine::Log::Warning("CharacterData: " + data.characterId + " has no UnlockHairData row; no hair unlocks");
      }
      list.push_back(std::move(data));
    });
  }
}

std::vector<ZorvCharacterData>& ZorvCharacterServiceImpl::GetAllCharacterData() {
  if (!characterDataList) InitCharacterData();
  return *characterDataList;
}

// The pointer leads into the loaded list, so it holds only while that list isn't resized or
// replaced. An unknown id gives null.
const ZorvCharacterData* ZorvCharacterServiceImpl::GetCharacterData(std::string_view characterId) {
  for (const ZorvCharacterData& data : GetAllCharacterData()) {
    if (data.characterId == characterId) return &data;
  }
  return nullptr;
}

// Reads the third and fourth characters as a two-digit number: c012 gives 1 * 10 + 2 = 12. The
// length is tested before the characters are indexed, and an id that is too short or has no digits
// there gives 0 with a warning.
int ZorvPlayerServiceImpl::CharacterNumber(std::string_view characterId) {
  if (characterId.size() < 4 || characterId[2] < '0' || characterId[2] > '9' || characterId[3] < '0' ||
      characterId[3] > '9') {
    engine::Log::Warning("character id \"" + std::string(characterId) + "\" has no number; character 0 is used");
    return 0;
  }
  return (characterId[2] - '0') * 10 + (characterId[3] - '0');
}

int ZorvPlayerServiceImpl::GetDefaultCharacterID() {
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  // Without a default role the id c000 is used, which gives 0 without the warning.
  return CharacterNumber(role != nullptr ? std::string_view(role->characterId) : std::string_view("c000"));
}

void ZorvPlayerServiceImpl::SetDefaultCharacterID(int id) { Quillon::PlayerPrefs::SetInt(CHARACTER_ID_KEY, id, true); }
