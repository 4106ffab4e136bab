// GameGateFonts: the common fonts of the interface, per script, as the launch scene sets them up.
//
// Labels that show localised text take their script's font from here when their authors set
// none. `commARIBLK` is the decorative display font; the `commNormal` fonts are the plain font
// of each script. The values are font names; the scenes may replace them at start-up.
//
// Example:
//   GameGateFonts& fonts = GameGateFonts::Shared();
//   fonts.commArabic = "Font_Arabic_Bold";
//   label->SetFont(fonts.commchinese);
#pragma once

#include <string>

struct GameGateFonts {
  static GameGateFonts& Shared() {
    static GameGateFonts fonts;
    return fonts;
  }

  std::string commchinese = "Font_CN";
  std::string commonChineseTraditionalFrontName = "Font_HK";
  std::string commARIBLK = "Font_ARIBLK";
  std::string commKorea = "Font_KR";
  std::string commJapanese = "Font_JP";
  std::string commArabic = "Font_AR";
  std::string commNormalAR = "Font_Normal_AR";
  std::string commNormalJP = "Font_Normal_JP";
  std::string commNormalCN = "Font_Normal_CN";
  std::string commNormalKR = "Font_Normal_KR";
  std::string commNormalHK = "Font_Normal_HK";
};
