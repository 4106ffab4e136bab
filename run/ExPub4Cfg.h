// ExPub4Cfg: the data keys of the score and combo notices; each key text equals its name.
//
// Example:
//   data[std::string(ExPub4Cfg::COMBO_AMOUNT_KEY)] = comboAmount;
//   if (const int* gain = notification->Find<int>(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY)) Show(*gain);
//   icon->SetSpriteName(ExPub4Cfg::GetIcon("q000"));   // "Player_Icon_Coins_Big"
#pragma once

#include <string>
#include <string_view>

class ExPub4Cfg {
 public:
  static constexpr std::string_view COMBO_AMOUNT_KEY = "COMBO_AMOUNT_KEY";                          // int
  static constexpr std::string_view TOTAL_SOCRE_MULTIPLE_KEY = "TOTAL_SOCRE_MULTIPLE_KEY";          // float
  static constexpr std::string_view CURRENT_GAIN_SCORE_KEY = "CURRENT_GAIN_SCORE_KEY";              // int
  static constexpr std::string_view CURRENT_TOTAL_SCORE_KEY = "CURRENT_TOTAL_SCORE_KEY";            // int
  static constexpr std::string_view CURRENT_GAIN_SCORE_VECTOR3_KEY = "CURRENT_GAIN_SCORE_VECTOR3_KEY";  // Vector3
  static constexpr std::string_view CURRENT_TOTAL_SCORE_AFTER_FEVER_KEY = "CURRENT_TOTAL_SCORE_AFTER_FEVER_KEY";  // int
  static constexpr std::string_view CURRENT_PERFECT_COMBO_KEY = "CURRENT_PERFECT_COMBO_KEY";        // int
  static constexpr std::string_view PLAY_COMBO_AUDIO = "PLAY_COMBO_AUDIO";                          // bool
  // IS_IN_PRE_USE_BUFF_2: the pre-run tool page's second buff is in use.
  inline static bool IS_IN_PRE_USE_BUFF_2 = false;

  // GetIcon: the icon sprite of a currency or goods key: the currencies and the attack offers
  // have their own, any other key the icon of its goods record (empty, logged, when it has none).
  static std::string GetIcon(std::string_view key);
};
