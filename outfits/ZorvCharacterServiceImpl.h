// ZorvCharacterServiceImpl: the character table "CharacterData" with the level-unlocked hairs of
// "UnlockHairData"; ZorvPlayerServiceImpl: the current character's number.
//
// Each table is read once, while its collection does not exist yet. A short or non-numeric row
// is logged and left out; with no "UnlockHairData" row a character's unlock list is empty.
//
// Example:
//   ZorvCharacterServiceImpl characters;
//   characters.InitCharacterData();
//   int top = characters.GetCharacterData("c000")->topLevel;
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvCharacterService.h"

class ZorvCharacterServiceImpl : public ZorvCharacterService {
 public:
  void InitCharacterData() override;
  std::vector<ZorvCharacterData>& GetAllCharacterData() override;
  const ZorvCharacterData* GetCharacterData(std::string_view characterId) override;

  // Three record types the table set declares and nothing fills or reads.
  struct CharacterData {
    std::string name, id, topStart, model, desc, image, skills;
  };
  struct PetData {
    std::string name, id, star, model, desc, image, skills, lockPrice, onLockPriceType, onLockPrice, onLockLevel;
  };
  struct TailData {
    std::string name, id, topLevel, price, priceType, model, desc, image, skills;
  };

 private:
  std::optional<std::vector<ZorvCharacterData>> characterDataList;
  std::optional<std::map<std::string, std::vector<CharacterUnlockHair>, std::less<>>> characterUnLockHairData;
};

class ZorvPlayerServiceImpl : public ZorvPlayerService {
 public:
  static constexpr std::string_view CHARACTER_ID_KEY = "C_ID";

  // GetDefaultCharacterID: characters 2 and 3 of the current character id as a number.
  int GetDefaultCharacterID() override;
  void SetDefaultCharacterID(int id) override;
  // CharacterNumber: characters 2 and 3 of `characterId` as a number; 0 (with a log line) when
  // they are not digits.
  static int CharacterNumber(std::string_view characterId);
};
