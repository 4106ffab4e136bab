// ZorvLocalizationUIShow: shows a label's text in the player's language, with the font, size,
// spacing and position its authors chose for that language.
//
// When the component starts (or earlier, at Localize) it picks, for the player's language, a
// font size, a position, a font and a spacing from its fields (a field left at zero, empty or
// the zero vector is "not set" and falls back as each language's rule says), then writes the
// localised texts of KEY and KeyArray into its label. Other code may change KEY, KeyArray or the positions before the
// start; a language change reaches labels that start after it. A label that is the label of an
// input field gets the text as that field's placeholder. The scripts the decorative font lacks
// (Arabic, Japanese, Korean, Chinese) swap it for their own font.
//
// Example:
//   auto* shown = title->AddComponent<ZorvLocalizationUIShow>();   // next to an engine::Label
//   shown->KEY = "GAME_START";
//   shown->ChineseFrontSize = 30;
//   shown->ArabicCorrentPos = {0, 6, 0};
//   ZorvLocalizationUIShow::SetFrontName(codeFilledLabel);         // the script's common font
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Label.h"

class ZorvLocalizationUIShow : public engine::ComponentOf<ZorvLocalizationUIShow> {
 public:
  ZORV_COMPONENT(ZorvLocalizationUIShow);
  static void DescribeFields(engine::Fields<ZorvLocalizationUIShow>& fields);

  std::string KEY;
  std::vector<std::string> KeyArray{std::string()};

  int ChineseFrontSize = 0, ChineseTraditionalFrontSize = 0, EnglishFrontSize = 0, KoreaFrontSize = 0,
      JapaneseFrontSize = 0, GermanFrontSize = 0, SpanishFrontSize = 0, PortugueseFrontSize = 0, FrenchFrontSize = 0,
      ArabicFrontSize = 0, RussianFrontSize = 0;

  std::string ChineseFrontName, ChineseTraditionalName, EnglishFrontName, KoreaFrontName, JapaneseFrontName,
      GermanFrontName, SpanishFrontName, FrenchFrontName, PortugueseFrontName, ArabicFrontName, RussianFrontName;

  // KoreaTraditionalCorrentPos: the Korean position.
  engine::Vector3 ChineseCorrentPos, ChineseTraditionalCorrentPos, KoreaTraditionalCorrentPos, JapaneseCorrentPos,
      GermanCorrentPos, SpanishCorrentPos, FrenchCorrentPos, PortugueseCorrentPos, ArabicCorrentPos, RussianCorrentPos;

  bool GermanCanChangeSpace = false, SpanishCanChangeSpace = false, FrenchCanChangeSpace = false,
       PortugueseCanChangeSpace = false, JapaneseCanChangeSpace = false, RussianCanChangeSpace = false;

  int ChineseSpacingX = 0, ChineseSpacingY = 0, ChineseTraditionalSpacingX = 0, ChineseTraditionalSpacingY = 0,
      KoreaSpacingX = 0, KoreaSpacingY = 0, JapaneseSpacingX = 0, JapaneseSpacingY = 0, GermanSpacingX = 0,
      GermanSpacingY = 0, SpanishSpacingX = 0, SpanishSpacingY = 0, FrenchSpacingX = 0, FrenchSpacingY = 0,
      PortugueseSpacingX = 0, PortugueseSpacingY = 0, ArabicSpacingX = 0, ArabicSpacingY = 0, RussianSpacingX = 0,
      RussianSpacingY = 0;

  // Chosen at start.
  std::string FrontName;
  int FrontSize = 0;
  int SpacingX = 0;
  int SpacingY = 0;

  // The gateway's script fonts, copied at every start.
  static inline std::string commonChineseFrontName;
  static inline std::string commonChineseTraditionalFrontName;
  static inline std::string commonKoreaFrontName;
  static inline std::string commonJapaneseFrontName;
  static inline std::string commonArabicFrontName;

  // _sysLanguage: the player's language name ("Chines" and "def_cn" read as "Chinese").
  static std::string _sysLanguage();
  // SetFrontName: the gateway's font of the player's script for `_lab`; other scripts keep theirs.
  static void SetFrontName(engine::Label* _lab);

  void GetFrontSize();
  void SetFrontPosByLanguage();
  void GetFrontName();
  void SetSpacing();
  // OnLocalize: KEY goes in front of KeyArray, and their texts are applied.
  void OnLocalize();
  // value: applies font, size, spacing and `text` to the label.
  void value(const std::string& text);
  void SetToNormalSpacing(engine::Label* L);
  // Localize: what the start does, once: a label of a page built ahead of its first show (the
  // result page's unlock screen) is localised by the page's maker then, so its start finds
  // nothing left to do. Code that sets KEY does so before.
  void Localize();
  // LocalizeBelow: Localize on every label of `root`'s tree, switched on or off.
  static void LocalizeBelow(const engine::GameObject& root);

 protected:
  void Start() override { Localize(); }

 private:
  engine::Label* label() const { return GetComponent<engine::Label>(); }
  bool LabelUsesFont(const std::string& font) const;
  bool localized_ = false;
};
