// OutfitSeams: the answers the outfit services give to the core seams that cannot name them:
// the role screens' red points (hair, outfit parts, skins and the login days that light a skin)
// and skin ownership for the statistics store. InstallOutfitNeighbourAnswers is run by the composition root.
//
// Example:
//   InstallOutfitNeighbourAnswers();
//   bool newHair = IRedPointSources::Current().AnyNewHair();
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/services/RedPointSources.h"
#include "core/services/SkinOwnership.h"

class OutfitRedPointSources : public NoRedPointSources {
 public:
  bool AnyNewHair() const override;
  bool AnyNewOwnedWeapon() const override;
  bool AnyNewOwnedOutfitPart() const override;
  std::vector<RedPointSkin> HeroineSkins() const override;
  bool DarkLevelComplete(int level) const override;
  bool GoldCityLevelComplete(int level) const override;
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
  std::optional<std::string> DefaultSkinId() override;
  bool RecordGetSkin(std::string_view skinId) override;
  void DropCache() override;
};

void InstallOutfitNeighbourAnswers();
