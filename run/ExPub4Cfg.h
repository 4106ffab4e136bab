// ExPub4Cfg: the data keys of the score and combo notices; each key text equals its name.
//
// Example:
//   data[std::string(ExPub4Cfg::COMBO_AMOUNT_KEY)] = comboAmount;
//   if (const int* gain = notification->Find<int>(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY)) Show(*gain);
#pragma once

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
};
