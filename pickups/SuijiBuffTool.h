// SuijiBuffTool: one random buff of a checkpoint's offer, its kind and its signed amount (above
// 0 a gain, 0 or below a loss). A plain value.
#pragma once

enum class SuijiBuff { ATK = 0, Blood = 1, YRCoin = 2, Coin = 3, Energy = 4, FenshuJiaCheng = 5, Score = 6 };

struct SuijiBuffTool {
  SuijiBuff BuffType = SuijiBuff::ATK;
  int AddCount = 0;
  // IsGain: the amount is above 0; 0 counts as a loss.
  bool IsGain() const { return AddCount > 0; }
};
