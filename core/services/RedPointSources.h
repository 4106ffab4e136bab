// IRedPointSources: what the red points of the role screens are computed from: the hair, weapon,
// outfit and skin collections, the level-mode progress and the login-day count, and the home
// scene's player holder that asks the screens to look at their red points again
// (`CheckRedPoint`). The data service reads them only through this seam; the services install
// their answers as they land. Until then each question gets its least answer (nothing new, no
// skin, no level complete, no login day) and `CheckRedPoint` posts the screens' notification
// itself, as the player holder does.
//
// Example:
//   IRedPointSources::Install(std::make_unique<RoleRedPointSources>());
//   bool hair = IRedPointSources::Current().AnyNewHair();
#pragma once

#include <memory>
#include <string>
#include <vector>

// RedPointSkin: one skin of the heroine's character as the skin rule reads it.
struct RedPointSkin {
  std::string costType;  // "levelmode", "goldcitymode", or a login-day cost
  float costValue = 0.0f;
  bool got = false;
};

class IRedPointSources {
 public:
  virtual ~IRedPointSources() = default;

  // AnyNewHair: any hair of the full list is new.
  virtual bool AnyNewHair() const = 0;
  // AnyNewOwnedWeapon: any weapon that is owned, not a trial weapon, and new.
  virtual bool AnyNewOwnedWeapon() const = 0;
  // AnyNewOwnedOutfitPart: any part of an outfit set of character 0 that is owned, not a trial
  // part, and new.
  virtual bool AnyNewOwnedOutfitPart() const = 0;
  // HeroineSkins: the skins of character "c000", in their list order.
  virtual std::vector<RedPointSkin> HeroineSkins() const = 0;
  virtual bool DarkLevelComplete(int level) const = 0;
  virtual bool GoldCityLevelComplete(int level) const = 0;
  virtual int TotalLoginDays() const = 0;
  // CheckRedPoint: the home scene's player holder posts the red-point check.
  virtual void CheckRedPoint() = 0;

  // Current: the installed sources, or the least answers.
  static IRedPointSources& Current();
  // Install: null restores the least answers. Returns the sources installed before.
  static std::unique_ptr<IRedPointSources> Install(std::unique_ptr<IRedPointSources> sources);
};

// NoRedPointSources: the least answers, for a program that installed no sources (a test that
// composed less): nothing is new.
class NoRedPointSources : public IRedPointSources {
 public:
  bool AnyNewHair() const override { return false; }
  bool AnyNewOwnedWeapon() const override { return false; }
  bool AnyNewOwnedOutfitPart() const override { return false; }
  std::vector<RedPointSkin> HeroineSkins() const override { return {}; }
  bool DarkLevelComplete(int /*level*/) const override { return false; }
  bool GoldCityLevelComplete(int /*level*/) const override { return false; }
  int TotalLoginDays() const override { return 0; }
  void CheckRedPoint() override;
};
