// OutfitSeams: the answers the outfit services give to the core seams that cannot name them:
// the role screens' red points (hair, outfit parts, skins and the login days that light a skin)
// and skin ownership for the statistics store; and the outfit, hair, skin and role answers of the
// reward grant. InstallOutfitSeams is run by the composition root.
//
// Example:
//   InstallOutfitSeams();
//   bool newHair = IRedPointSources::Current().AnyNewHair();
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/services/RedPointSources.h"
#include "core/services/SkinOwnership.h"
#include "rewards/RewardNeighbours.h"

class OutfitRedPointSources : public NoRedPointSources {
 public:
  bool AnyNewHair() const override;
  bool AnyNewOwnedOutfitPart() const override;
  std::vector<RedPointSkin> HeroineSkins() const override;
  int TotalLoginDays() const override;
  // CheckRedPoint: the home scene's player holder posts the check; without one it is posted all
  // the same.
  void CheckRedPoint() override;
};

class SkinTableOwnership : public SkinOwnership {
 public:
  std::optional<bool> SkinIsGet(std::string_view skinId) override;
  std::optional<std::string> SkinIcon(std::string_view skinId) override;
  std::optional<SkinTextures> Skin(std::string_view skinId) override;
  std::optional<SkinTextures> DefaultSkin() override;
};

// OutfitRewardNeighbours: the reward grant's seam with the outfit parts (character 0), hair,
// skins and role records answered by their services; everything else as the seam's base.
class OutfitRewardNeighbours : public RewardNeighbours {
 public:
  void SaveCharactersData() override;
  void SetRoleFlag(std::string_view flag) override;
  bool IsFreePower() override;
  bool GetEquipmentPartIsOwned(std::string_view partId) override;
  bool GetEquipmentPartIsTry(std::string_view partId) override;
  void SetEquipmentPartToTry(bool isTry, std::string_view partId) override;
  void SetEquipmentPartToOwn(std::string_view partId) override;
  bool GetEquipmentPartsIsOwned(std::string_view partId) override;
  void SetHaveNewCompleteEquipment(bool value) override;
  int EquipmentReturnCurrency(std::string_view partId) override;
  int EquipmentReturnGoldFish(std::string_view partId) override;
  bool GetHairIsOwn(std::string_view hairId) override;
  bool GetHairIsTry(std::string_view hairId) override;
  void SetHairIsTry(std::string_view hairId, bool isTry) override;
  void SetHairIsOwn(std::string_view hairId, bool isOwn) override;
  void SetHairIsNew(std::string_view hairId, bool isNew) override;
  int HairReturnGoldFish(std::string_view hairId) override;
  bool SkinIsGot(std::string_view skinKey) override;
  void RecordGetSkin(std::string_view skinKey) override;
};

void InstallOutfitSeams();
