// GameDataLocalImpl: the game's GameDataLocal (core/services/), on the persistent object
// "Default GameDataLocal", over the platform settings store (engine::Prefs::Shared()).
//
// Switches are stored as the texts "True" and "False". The filter, language and server-line
// setters save the store at once; the bloom and distance setters leave saving to the next save.
// The device's own language comes from the environment's locale (LANG) unless a test or a
// platform layer sets it with SetDeviceLanguage.
//
// Example:
//   GameDataLocalImpl* local = GameDataLocalImpl::SharedGameDataLocal();
//   local->SetServerName("Japan");
//   std::optional<std::string> line = local->GetServerNameFromPlayerSelfSet();   // "Japan"
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/SharedObject.h"
#include "core/services/GameDataLocal.h"
#include "engine/scene/Behaviour.h"

class GameDataLocalImpl : public engine::ComponentOf<GameDataLocalImpl>, public GameDataLocal {
 public:
  static constexpr std::string_view K_SHOW_LJ = "K_SHOW_LJ";
  static constexpr std::string_view K_P_YY = "K_P_YY";
  static constexpr std::string_view K_U_SV = "K_U_SV";
  static constexpr std::string_view K_IO_B = "K_IO_B";
  static constexpr std::string_view K_GC_VA = "K_GC_VA";

  static constexpr float DistanceValue = 0.059288539f;
  static constexpr int Slider_numberOfSteps = 11;
  static constexpr float kShortDistance = 0.0037066266f;
  static constexpr float kLongDistance = kShortDistance + 0.59288538f;
  static constexpr float BestShouGanValue = 0.18157224f;

  static GameDataLocalImpl* SharedGameDataLocal() {
    static engine::Ref<GameDataLocalImpl> instance;
    return SharedObject(instance, "Default GameDataLocal");
  }

  bool GetNeedShowLvJing() override;
  void SetNeedShowLvJing(bool isShowLvJing) override;
  bool HaveSetLocLvJingData() override;
  void SetPlayerLanguage(std::string_view NameOrKey) override;
  SystemLanguage GetPlayerLanguage() override;
  std::optional<std::string> GetServerNameFromPlayerSelfSet() override;
  void SetServerName(std::string_view ServerName) override;
  bool GetIsOpenBloom() override;
  void SetIsOpenBloom(bool Open) override;
  bool IsSetBloom() override;
  float GetUserSlideDistance() override;
  void SetUserSlideDistance(float Value) override;
  float GetBestShouGanValue() override { return BestShouGanValue; }
  float GetLongDistance() override;
  float GetShortDistance() override;

  // Str2Enum4Language: the language named `name`; the device's language for an empty or
  // unknown name.
  static SystemLanguage Str2Enum4Language(std::string_view name);
  // LanguageInDataList: a row of the language table has `name` as its LanguageName.
  static bool LanguageInDataList(std::string_view name);

  // DeviceLanguage: the device's system language; SetDeviceLanguage replaces it (nullopt: the
  // locale's again).
  static SystemLanguage DeviceLanguage();
  static void SetDeviceLanguage(std::optional<SystemLanguage> language);

  float mLongDistance = -1.0f;
  float mShortDistance = -1.0f;

 private:
  // ReadSwitch: the stored switch under `key`; "False" replaces a text that is neither.
  static bool ReadSwitch(std::string_view key);
  static void SaveNow();
};
