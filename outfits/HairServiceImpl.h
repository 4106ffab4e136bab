// HairServiceImpl: the hairs of "HairDataNeiGou", their ownership ("KH_" + id), trials
// ("KH_IST_" + id, end time in the statistics store), new marks ("KH_IN_" + id) and the hair each
// character wears ("KH_D_" + character id).
//
// Loading reconciles the stored flags (a stored trial is never owned; an ended trial is neither)
// and credits the buffs of owned hairs. "h00_0" is granted at load only while it is not owned,
// so a restart counts no second collected hair and no second buff. A grant ends a trial for
// good. Own flags and the worn hair are flushed as they are written. An unknown id is logged and
// answered for "h00_0"; a short or non-numeric row is logged and skipped.
//
// Example:
//   HairServiceImpl hairs;
//   hairs.InitHairData();
//   hairs.SetHairIsOwn("h02_1", true);
//   Hair* next = hairs.getNextLevelHair(3);
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/HairService.h"

class HairServiceImpl : public HairService {
 public:
  void InitHairData() override;
  Hair* GetCharaterHair(std::string_view characterId) override;
  void SetCharaterHair(std::string_view characterId, std::string_view hairId) override;
  Hair* GetHair(std::string_view hairId) override;
  void SetHairIsOwn(std::string_view id, bool _isOwn) override;
  bool GetHairIsOwn(std::string_view id) override;
  void SetHairIsNew(std::string_view id, bool _isNew) override;
  bool GetHairIsNew(std::string_view id) override;
  void getHairCount(int& nowned, int& totallcount) override;
  int getHairCount() override;
  std::vector<Hair*>& GetAllHair() override;
  Hair* getNextLevelHair(int level) override;
  Hair* getlastLevelHair(int level) override;
  Hair* GetHairFromModelName(std::string_view hairModelName) override;
  void SetHairIsTry(bool isTry, std::string_view HairID) override;

  static HairUnlockWay GetHairUnlockType(int code);
  bool GetHairIsOwnInPlayerPrefs(std::string_view id);
  bool GetHairIsTryInPlayerPrefs(std::string_view id);
  void SetHairIsOwnInPlayerPrefs(std::string_view id, bool value);
  void SetHairIsTryInPlayerPrefs(std::string_view id, bool value);
  void SetHairIsTryInPrefs(std::string_view id, bool value);
  void SetHairGetFunc(const Hair& hair);
  std::vector<struct CharacterUnlockHair> GetUnlockHairData(std::string_view characterId);
  // AnyNewHair: a hair of the list whose new mark reads true (the red-point rule); reads the
  // hairs' own key texts.
  bool AnyNewHair();

  static std::string_view CHARACTER_DEFAULT_HAIR_ID();
  static std::string_view HAIR_KEY();
  static std::string_view HAIR_NEW_KEY();
  static std::string_view HAIR_IS_TRY_KET();

 private:
  Hair* Find(std::string_view id);
  std::vector<Hair*>& List();

  bool loaded_ = false;
  std::deque<Hair> hairs_;
  std::vector<Hair*> allHairList;
  std::map<std::string, Hair*, std::less<>> allHairListIndexHairID;
  std::map<std::string, Hair*, std::less<>> HairListIndexHairModelName;
};
