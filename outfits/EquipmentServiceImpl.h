// EquipmentServiceImpl: the outfit sets of "EquipmentDataNeiGou" (27 cells a row) offered per
// character, their parts' ownership, trials and new marks, the parts each character wears, set
// completion and the sets' score multiplier; and the unlock-way queries over part prices.
//
// Storage: "KE_" + part id + character (own), "KE_IST_" + part id (trial), "KE_IN_" + part id
// (new), "KEP_" + slot + "_" + character (worn), "K_SUIT_IC_" (a set completed since the outfit
// page looked), and the statistics store's trial ends. A flag is written false only when its key
// exists. Own flags and worn parts are flushed with the grant or the load that writes them.
//
// A set's buff is credited once: when it loads complete or when a grant completes it. A grant
// also ends the part's trial for good (trial flag and `isTry` cleared), so a tried part granted
// by a threshold stays owned after a restart. A short or non-numeric row is logged and skipped.
//
// Example:
//   EquipmentServiceImpl outfits;
//   outfits.InitEquipments();
//   outfits.SetEquipmentPartToOwn("e10_3", 0);
//   int next = outfits.GetSpecailGetwayNextLevelUnclockEquipmentpart(0, GetAway::SCORE);
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/EquipmentService.h"

// EquipmentPriceComparer: parts by price, ascending.
struct EquipmentPriceComparer {
  bool operator()(const EquipmentPart* x, const EquipmentPart* y) const { return x->price < y->price; }
};

// EquipmentIndexComparer: complete sets first, then sets with an owned part; among complete or
// part-owned sets the higher sortIndex first, among the others the lower.
struct EquipmentIndexComparer {
  bool operator()(const Equipment* x, const Equipment* y) const;
};

// NewCompleteEquipmentInfo: one newly completed set in the outfit page's queue.
struct NewCompleteEquipmentInfo {
  int index = 0;
  int equipmentId = 0;
  float Multiple = 0.0f;
};

class EquipmentServiceImpl : public EquipmentService {
 public:
  EquipmentServiceImpl();

  void InitEquipments() override;
  const std::vector<Equipment*>& GetAllEquipmentsByCharacter(int characterId) override;
  const std::vector<Equipment*>& GetBaseAllEquipmentsByCharacter(int characterId) override;
  EquipmentPart* GetEquipmentPartByCharacter(std::string_view equipmentPartId, int characterId) override;
  EquipmentPart* GetHaveSpecailGetwayEquipmentpartMostPrcie(int characterId, GetAway GetWay) override;
  Equipment* GetEquipment(int equipmentId, int characterid) override;
  std::vector<EquipmentPart*> GetDefaultEquipmentParts() override;
  std::vector<EquipmentPart*> GetTargetEquipmentParts(int characterId) override;
  void SetDefaultEquipmentPart(int index, std::string_view equipmentPartId, int charcterId) override;
  std::vector<EquipmentPart*> GetNoHaveSpecailGetwayEquipmentpart(int characterId, GetAway GetWay, int Price) override;
  float GetAllEquipmentMultiple() override;
  ReturnInfo GetAllEquipmentPartsReturnInfo(std::string_view equipmentId, int characterId) override;
  std::vector<std::string> GetNowEquipmentSkills() override;
  bool PartIsEquipped(const EquipmentPart* part) override;
  bool GetEquipmentPartsIsOwned(std::string_view equipmentPartId, int characterId) override;
  void SetEquipmentPartToOwn(std::string_view equipmentPartId, int characterId) override;
  void SetEquipmentPartNotToOwn(std::string_view equipmentPartId, int characterId) override;
  int GetEquipmentCount() override;
  bool GetEquipmentPartIsNew(std::string_view equipmentPartId) override;
  void SetEquipmentPartNotNew(std::string_view equipmentPartId) override;
  Equipment* GetEquipMentWithPartId(std::string_view equipmentPartId, int characterId) override;
  void SetHaveNewCompleteEquipment(bool _status) override;
  bool GetHaveNewCompleteEquipment() override;
  int GetTotalCollectEquipmentCount() override;
  void getequipCount(int& nowned, int& totallcount) override;
  int GetSpecailGetwayNextLevelUnclockEquipmentpart(int characterId, GetAway GetWay) override;
  int GetSpecailGetwayLastUnclockEquipmentpart(int characterId, GetAway GetWay) override;
  int GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay, int pirce) override;
  int GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay, int pirce) override;
  void SetEquipmentPartToTry(bool isTry, std::string_view equipmentPartId, int characterId) override;
  void TuoXiaTryCloth(EquipmentPart* _CurEquipmentPart, int i) override;
  bool ChecekEquipmentGetallPartFromID(std::string_view equipmentId) override;
  int GetOwnEquipmentPartCount() override;

  // Way codes and progress.
  static GetAway GetTheBuyAway(int i);
  int GetPlayerPriceByGetaway(GetAway GetWay);
  std::vector<EquipmentPart*> GetSpecailGetwayEquipmentpartOrderByPrice(int characterId, GetAway GetWay);

  Equipment* GetEquipmentPartBysortedAllEquipmentList(int equipmentId, int characterid);
  // SplitString: the set number text (characters 1 and 2) and the slot text (the last character).
  static std::pair<std::string, std::string> SplitString(std::string_view idString);
  bool CheckIsGetAllFormSet(std::string_view _equipmentPartId, int characterId);
  void SetEquipmentGetFunc(const Equipment& _equipmemt);
  bool GetEquipmentPartOwnInfoInPrefs(std::string_view equipmentPartId, int characterId);
  void SetEquipmentPartOwnInfoInPrefs(std::string_view equipmentPartId, bool isOwn, int characterId);
  bool GetEquipmentPartTryInfoInPrefs(std::string_view equipmentPartId);
  void SetEquipmentPartTryInfoInPrefs(std::string_view equipmentPartId, bool isTry, bool isFlush);
  std::string GetDefaultEquipmentPartInfoInPrefs(int index, int characterId);
  void SetDefaultEquipmentPartInfoInPrefs(int index, std::string_view partId, int characterId);

  // IsTrialOver: the part's stored trial end lies before the server clock's now; reads the
  // part's own key text, so it builds nothing.
  static bool IsTrialOver(const EquipmentPart& part, std::int64_t serverNowTicks);
  // AnyNewOwnedPart: a really owned part of character 0 whose new mark is set.
  bool AnyNewOwnedPart() const;
  // IsComplete: every part owned and none on trial.
  static bool IsComplete(const Equipment& set);

  static std::string_view OWN_KEY();
  static std::string_view PART();
  static std::string_view IS_NEW_EQUIPMENT_PART_KEY();
  static std::string_view HAVE_NEW_CPMPLETE_SUIT_KEY();
  const std::string EQUIPMENT_PART_ISTRY_KEY;

 private:
  static std::optional<int> SetNumber(std::string_view id);
  void SortLists();
  void ReadRow(const struct TableRow& row);
  std::vector<Equipment*>& ListOf(std::vector<std::vector<Equipment*>>& lists, int characterId);

  bool loaded_ = false;
  std::deque<Equipment> sets_;
  std::vector<std::vector<Equipment*>> sortedAllEquipmentList;
  std::vector<std::vector<Equipment*>> AllEquipmentList;
};
