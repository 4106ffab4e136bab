// ZorvCharacterService: the character table ("CharacterData") with each character's
// level-unlocked hairs ("UnlockHairData"). ZorvPlayerService: the current character's number
// (the third and fourth characters of its id). The game's implementations are
// ZorvCharacterServiceImpl and ZorvPlayerServiceImpl (outfits/).
//
// Example:
//   ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
//   const ZorvCharacterData* row = factory->GetZorvCharacterData()->GetCharacterData("c000");
//   int number = factory->GetZorvPlayerService()->GetDefaultCharacterID();   // "c000" gives 0
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CharacterUnlockHair {
  int unlockLevel = 0;
  std::string unlockId;
};

struct ZorvCharacterData {
  std::string characterId;
  std::string characterName;
  bool isOpen = false;
  std::string characterPrefabName;
  std::string characterNamePic;
  std::string characterIconName;
  std::string characterBtnIconName;
  std::string characterCurrencyType;
  int characterBuyCostCount = 0;
  int topLevel = 0;
  float climpOriginTime = 0.0f;
  float shieldOriginTime = 0.0f;
  float doubleEnergyOriginTime = 0.0f;
  float kniefOriginTime = 0.0f;
  float guiedMissleOriginTime = 0.0f;
  std::string selectedPicName;
  std::vector<CharacterUnlockHair> unlockHairList;
};

class ZorvCharacterService {
 public:
  virtual ~ZorvCharacterService() = default;
  virtual void InitCharacterData() = 0;
  virtual std::vector<ZorvCharacterData>& GetAllCharacterData() = 0;
  virtual const ZorvCharacterData* GetCharacterData(std::string_view characterId) = 0;
};

class ZorvPlayerService {
 public:
  virtual ~ZorvPlayerService() = default;
  virtual int GetDefaultCharacterID() = 0;
  virtual void SetDefaultCharacterID(int id) = 0;
};
