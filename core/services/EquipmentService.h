// EquipmentService: the outfit sets of four parts, which parts the player owns, tries and has
// not seen yet, which part each character wears per slot, what completing a set does, and the
// score multiplier of complete sets. The game's implementation is EquipmentServiceImpl
// (outfits/EquipmentServiceImpl.h); the locator makes it and loads it at once.
//
// Ownership, trials and new marks are stored once per part; what is worn, per character. Every
// caller passes character number 0 for sets, parts and ownership. Records are the service's own
// (a holder sees every change); a part keeps its storage-key texts, so the pages' per-frame reads
// build none.
//
// Example:
//   EquipmentService* outfits = ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService();
//   outfits->SetEquipmentPartToOwn("e10_2", 0);
//   float gain = outfits->GetAllEquipmentMultiple();     // 0 until "s001" opens
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/UserICON.h"

// GetAway: how a part is obtained; for six ways its price is a progress threshold.
enum class GetAway {
  SCORE = 0, LEVEL = 1, TRAVELED = 2, MULTIPLE = 3, PRICE = 4, KILLMONSTER = 5, COMBO = 6, PERFECT = 7,
  REALMONEY = 8, EVENT = 9, DAILY = 10, SALE = 11, DARK = 12, UNKNOW = 13, WATCHADTIMES = 14, EVENTTIMES = 15,
  DOUYIN = 16, HUODONG = 17, AFTERPAY = 18, HUSHIHUODONG = 19, GOLDCITY = 20, BLINDBOX = 21, SUMMERSHOP = 22,
  NEWTASK = 23, HALLOWEENSHOP = 24, SPECIALSALE = 25, CHRISTMAS = 26, BATTLEPASS = 27,
};

struct EquipmentPart {
  int equipmentId = 0;
  std::string equipmentPartId;
  int equipmentPartType = 0;
  std::string equipmentPartSkill;
  bool isOwn = false;
  bool isTry = false;
  int returnCurrency = 0;
  int price = 0;
  GetAway getaway = GetAway::SCORE;
  int returnGoldFish = 0;
  // The part's storage keys, made once with the part: own flag (character 0), trial flag, new
  // mark, trial end.
  std::string ownKey, tryKey, newKey, trialEndKey;

  // IsReallyOwned: owned and not on trial.
  bool IsReallyOwned() const { return isOwn && !isTry; }
};

struct Equipment {
  Equipment() = default;
  // Equipment(other): a copy of every field that shares `other`'s parts list.
  Equipment(const Equipment& other) = default;
  Equipment& operator=(const Equipment&) = default;

  int equipmentId = 0;
  std::string equipmentName;
  float equipmentMultiple = 0.0f;
  // partsList: the four parts, slot 0 first; shared by copies.
  std::shared_ptr<std::vector<EquipmentPart>> partsList = std::make_shared<std::vector<EquipmentPart>>();
  bool isCommon = false;
  int sortIndex = 0;
  NewBuffType EquipmentBuffType = NewBuffType::NOTYPE;
  int BuffAddCount = 0;
  bool isGetALL = false;
  std::string TryshowHairID = "h00_0";

  std::vector<EquipmentPart>& parts() const { return *partsList; }
};

struct ReturnInfo {
  bool isGetAll = false;
  float multiple = 0.0f;
};

class EquipmentService {
 public:
  virtual ~EquipmentService() = default;

  virtual void InitEquipments() = 0;
  virtual const std::vector<Equipment*>& GetAllEquipmentsByCharacter(int characterId) = 0;
  virtual const std::vector<Equipment*>& GetBaseAllEquipmentsByCharacter(int characterId) = 0;
  virtual EquipmentPart* GetEquipmentPartByCharacter(std::string_view equipmentPartId, int characterId) = 0;
  virtual EquipmentPart* GetHaveSpecailGetwayEquipmentpartMostPrcie(int characterId, GetAway GetWay) = 0;
  virtual Equipment* GetEquipment(int equipmentId, int characterid) = 0;
  virtual std::vector<EquipmentPart*> GetDefaultEquipmentParts() = 0;
  virtual std::vector<EquipmentPart*> GetTargetEquipmentParts(int characterId) = 0;
  virtual void SetDefaultEquipmentPart(int index, std::string_view equipmentPartId, int charcterId) = 0;
  virtual std::vector<EquipmentPart*> GetNoHaveSpecailGetwayEquipmentpart(int characterId, GetAway GetWay, int Price) = 0;
  virtual float GetAllEquipmentMultiple() = 0;
  virtual ReturnInfo GetAllEquipmentPartsReturnInfo(std::string_view equipmentId, int characterId) = 0;
  virtual std::vector<std::string> GetNowEquipmentSkills() = 0;
  virtual bool PartIsEquipped(const EquipmentPart* part) = 0;
  virtual bool GetEquipmentPartsIsOwned(std::string_view equipmentPartId, int characterId) = 0;
  virtual void SetEquipmentPartToOwn(std::string_view equipmentPartId, int characterId) = 0;
  virtual void SetEquipmentPartNotToOwn(std::string_view equipmentPartId, int characterId) = 0;
  virtual int GetEquipmentCount() = 0;
  virtual bool GetEquipmentPartIsNew(std::string_view equipmentPartId) = 0;
  virtual void SetEquipmentPartNotNew(std::string_view equipmentPartId) = 0;
  virtual Equipment* GetEquipMentWithPartId(std::string_view equipmentPartId, int characterId) = 0;
  virtual void SetHaveNewCompleteEquipment(bool _status) = 0;
  virtual bool GetHaveNewCompleteEquipment() = 0;
  virtual int GetTotalCollectEquipmentCount() = 0;
  virtual void getequipCount(int& nowned, int& totallcount) = 0;
  virtual int GetSpecailGetwayNextLevelUnclockEquipmentpart(int characterId, GetAway GetWay) = 0;
  virtual int GetSpecailGetwayLastUnclockEquipmentpart(int characterId, GetAway GetWay) = 0;
  virtual int GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay, int pirce) = 0;
  virtual int GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay, int pirce) = 0;
  virtual void SetEquipmentPartToTry(bool isTry, std::string_view equipmentPartId, int characterId) = 0;
  virtual void TuoXiaTryCloth(EquipmentPart* _CurEquipmentPart, int i) = 0;
  virtual bool ChecekEquipmentGetallPartFromID(std::string_view equipmentId) = 0;
  virtual int GetOwnEquipmentPartCount() = 0;
};

// UnlockedPartsCheapestFirst: the parts of character 0 not really owned that `way` unlocks at
// `value`, lowest price first (parts of one price in the service's order): what the home hub and
// the result page hand to the unlock view.
inline std::vector<EquipmentPart*> UnlockedPartsCheapestFirst(EquipmentService& outfits, GetAway way, int value) {
  std::vector<EquipmentPart*> parts = outfits.GetNoHaveSpecailGetwayEquipmentpart(0, way, value);
  parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
  std::stable_sort(parts.begin(), parts.end(),
                   [](const EquipmentPart* x, const EquipmentPart* y) { return x->price < y->price; });
  return parts;
}
