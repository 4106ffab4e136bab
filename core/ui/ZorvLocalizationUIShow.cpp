/*
 * Fits one label to the current language: size, position, font, letter spacing and text. Localize
 * runs the steps once and in order; the first ones only compute FrontSize, FrontName, SpacingX and
 * SpacingY, apart from the position, which is set on the transform directly. OnLocalize then joins
 * the texts of the keys and hands them to value(), which puts the computed style and the text on
 * the label. Most per-language choices go through the kLanguages rows, with separate branches for
 * languages whose fallbacks do not fit a row. A zero size, a zero position or an empty font name
 * counts as not set.
 */
#include "core/ui/ZorvLocalizationUIShow.h"

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "core/ui/GameGateFonts.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InputField.h"

namespace {

using Self = ZorvLocalizationUIShow;

// A position of exactly zero means "not set", so these fields cannot place a label at its parent's
// origin.
bool IsSet(engine::Vector3 position) { return !(position == engine::Vector3::zero()); }

// The fields each language has of its own; null where it has none. English is the fallback of
// every rule, and Japanese and the two Chinese scripts have rules of their own on top.
struct LanguageFields {
  std::string_view name;
  int Self::*size;
  std::string Self::*font;
  engine::Vector3 Self::*position;
  int Self::*spacingX;
  int Self::*spacingY;
  bool Self::*canChangeSpace;  // set only for the spaced scripts, whose font falls back to English
};

// Each row must have a font, since GetFrontName reads it unchecked. Spacing may be null for
// Japanese alone, because SetSpacing handles that language before it reads a row. English has no
// row, which sends it to the fallback branches.
constexpr LanguageFields kLanguages[] = {
    {"Chinese", &Self::ChineseFrontSize, &Self::ChineseFrontName, &Self::ChineseCorrentPos, &Self::ChineseSpacingX,
     &Self::ChineseSpacingY, nullptr},
    {"ChineseTraditional", nullptr, &Self::ChineseTraditionalName, nullptr, &Self::ChineseTraditionalSpacingX,
     &Self::ChineseTraditionalSpacingY, nullptr},
    {"Korean", &Self::KoreaFrontSize, &Self::KoreaFrontName, nullptr, &Self::KoreaSpacingX, &Self::KoreaSpacingY,
     nullptr},
    {"Japanese", nullptr, &Self::JapaneseFrontName, nullptr, nullptr, nullptr, nullptr},
    {"Arabic", &Self::ArabicFrontSize, &Self::ArabicFrontName, nullptr, &Self::ArabicSpacingX, &Self::ArabicSpacingY,
     nullptr},
    {"German", &Self::GermanFrontSize, &Self::GermanFrontName, &Self::GermanCorrentPos, &Self::GermanSpacingX,
     &Self::GermanSpacingY, &Self::GermanCanChangeSpace},
    {"French", &Self::FrenchFrontSize, &Self::FrenchFrontName, &Self::FrenchCorrentPos, &Self::FrenchSpacingX,
     &Self::FrenchSpacingY, &Self::FrenchCanChangeSpace},
    {"Spanish", &Self::SpanishFrontSize, &Self::SpanishFrontName, &Self::SpanishCorrentPos, &Self::SpanishSpacingX,
     &Self::SpanishSpacingY, &Self::SpanishCanChangeSpace},
    {"Portuguese", &Self::PortugueseFrontSize, &Self::PortugueseFrontName, &Self::PortugueseCorrentPos,
     &Self::PortugueseSpacingX, &Self::PortugueseSpacingY, &Self::PortugueseCanChangeSpace},
    {"Russian", &Self::RussianFrontSize, &Self::RussianFrontName, &Self::RussianCorrentPos, &Self::RussianSpacingX,
     &Self::RussianSpacingY, &Self::RussianCanChangeSpace},
};

const LanguageFields* FieldsOf(std::string_view language) {
  for (const LanguageFields& fields : kLanguages) {
    if (fields.name == language) return &fields;
  }
  return nullptr;
}

}  // namespace

// Folds two other spellings into "Chinese", the name the rows and branches compare with.
// "ChineseSimplified" passes through as it is and has no row in kLanguages.
std::string ZorvLocalizationUIShow::_sysLanguage() {
  std::string language = ZorvGameDataServiceImpl::SharedGameDataService()->_sysLanguage();
  if (language == "Chines" || language == "def_cn") return "Chinese";
  return language;
}

// Works on a label passed in, independent of this component's own fields. Languages not named here
// keep the font the label has.
void ZorvLocalizationUIShow::SetFrontName(engine::Label* _lab) {
  if (_lab == nullptr) return;
  const GameGateFonts& gate = GameGateFonts::Shared();
  const std::string language = _sysLanguage();
  if (language == "Chinese" || language == "ChineseSimplified") {
    _lab->SetFont(gate.commchinese);
  } else if (language == "ChineseTraditional") {
    _lab->SetFont(gate.commonChineseTraditionalFrontName);
  } else if (language == "Korean") {
    _lab->SetFont(gate.commKorea);
  } else if (language == "Japanese") {
    _lab->SetFont(gate.commJapanese);
  } else if (language == "Arabic") {
    _lab->SetFont(gate.commArabic);
  }
}

// False when there is no label, so callers then follow the rules for an ordinary font.
bool ZorvLocalizationUIShow::LabelUsesFont(const std::string& font) const {
  const engine::Label* shown = label();
  return shown != nullptr && shown->font() == font;
}

void ZorvLocalizationUIShow::LocalizeBelow(const engine::GameObject& root) {
  for (ZorvLocalizationUIShow* shown : root.GetComponentsInChildren<ZorvLocalizationUIShow>(true)) shown->Localize();
}

void ZorvLocalizationUIShow::Localize() {
  if (localized_) return;
  // A second pass would change the result: OnLocalize would put KEY in front of KeyArray again and
  // double its text, and the Arabic position without a value of its own would move up another 4.
  localized_ = true;
  const GameGateFonts& gate = GameGateFonts::Shared();
  // Copied before GetFrontName, which uses these names as fallbacks. Fonts replaced in
  // GameGateFonts after this point do not reach them.
  commonChineseFrontName = gate.commchinese;
  commonChineseTraditionalFrontName = gate.commonChineseTraditionalFrontName;
  commonKoreaFrontName = gate.commKorea;
  commonJapaneseFrontName = gate.commJapanese;
  commonArabicFrontName = gate.commArabic;
  GetFrontSize();
  SetFrontPosByLanguage();
  // Must come before OnLocalize, because it looks at the font the label was authored with, and
  // value() replaces that font.
  GetFrontName();
  SetSpacing();
  OnLocalize();
}

void ZorvLocalizationUIShow::GetFrontSize() {
  const std::string language = _sysLanguage();
  if (language == "ChineseTraditional") {
    if (ChineseTraditionalFrontSize != 0) {
      FrontSize = ChineseTraditionalFrontSize;
    } else if (ChineseFrontSize != 0) {
      // The Korean size goes ahead of the Chinese one, but counts only if the Chinese one is set.
      // Chinese 30 and Korean 28 give 28; Chinese 30 alone gives 30; Korean 28 alone leaves
      // FrontSize as it was.
      FrontSize = KoreaFrontSize != 0 ? KoreaFrontSize : ChineseFrontSize;
    }
  } else if (language == "Japanese") {
    // With neither size set, FrontSize keeps its earlier value; the English size is not used here.
    if (JapaneseFrontSize != 0) {
      FrontSize = JapaneseFrontSize;
    } else if (KoreaFrontSize != 0) {
      FrontSize = KoreaFrontSize;
    }
  } else if (const LanguageFields* own = FieldsOf(language); own != nullptr && own->size != nullptr) {
    // Taken even when it is 0. value() then leaves the label's size alone, so an unset size does
    // not fall back to the English one.
    FrontSize = this->*own->size;
  } else {
    FrontSize = EnglishFrontSize;
  }
}

void ZorvLocalizationUIShow::SetFrontPosByLanguage() {
  engine::Transform* at = transform();
  const std::string language = _sysLanguage();
  auto moveTo = [&](engine::Vector3 position) {
    if (IsSet(position)) at->SetLocalPosition(position);
  };
  // Korean and Japanese fill the components their own position leaves at zero from the
  // positions of the scripts nearest to them.
  auto eastAsian = [&](engine::Vector3 own, bool useKorean) {
    moveTo(own);
    // Labels in the decorative font take their own position, if set, and no borrowed components.
    if (LabelUsesFont(GameGateFonts::Shared().commARIBLK)) return;
    engine::Vector3 p = at->localPosition();
    auto fallback = [&](float ownPart, float korean, float chinese, float current) {
      // A component given by the language's own position wins. An own position of (0, 12, 0) with
      // only a Chinese one of (30, 9, 0) ends as (30, 12, 0). The z component is not filled in.
      if (ownPart != 0.0f) return current;
      // The test is on the whole Korean vector, not the component, so a set Korean position can
      // supply a zero and the Chinese one is then not consulted.
      if (useKorean && IsSet(KoreaTraditionalCorrentPos)) return korean;
      if (IsSet(ChineseCorrentPos)) return chinese;
      return current;
    };
    p.y = fallback(own.y, KoreaTraditionalCorrentPos.y, ChineseCorrentPos.y, p.y);
    p.x = fallback(own.x, KoreaTraditionalCorrentPos.x, ChineseCorrentPos.x, p.x);
    at->SetLocalPosition(p);
  };
  if (const LanguageFields* own = FieldsOf(language); own != nullptr && own->position != nullptr) {
    moveTo(this->*own->position);
  } else if (language == "ChineseTraditional") {
    if (IsSet(ChineseTraditionalCorrentPos)) {
      at->SetLocalPosition(ChineseTraditionalCorrentPos);
    } else if (IsSet(KoreaTraditionalCorrentPos)) {
      const engine::Vector3 k = KoreaTraditionalCorrentPos;
      // Borrowed from Korean but 4 units lower: (10, 20, 0) becomes (10, 16, 0).
      at->SetLocalPosition({k.x, k.y - 4.0f, k.z});
    }
  } else if (language == "Korean") {
    // Passes false because its own position already is the Korean one, which leaves the Chinese
    // position as the one source for missing components.
    eastAsian(KoreaTraditionalCorrentPos, false);
  } else if (language == "Japanese") {
    eastAsian(JapaneseCorrentPos, true);
  } else if (language == "Arabic") {
    if (IsSet(ArabicCorrentPos)) {
      at->SetLocalPosition(ArabicCorrentPos);
    } else {
      const engine::Vector3 p = at->localPosition();
      // Relative to where the label stands, so y 20 becomes 24. The other branches set positions
      // from fields, while this one adds up if repeated.
      at->SetLocalPosition({p.x, p.y + 4.0f, p.z});
    }
  }
}

// Keeps the decorative name as it is, even for scripts it cannot show; value() recognises that
// name and swaps in a plain font.
void ZorvLocalizationUIShow::GetFrontName() {
  const std::string& decorative = GameGateFonts::Shared().commARIBLK;
  if (LabelUsesFont(decorative)) {
    FrontName = decorative;
    return;
  }
  const std::string language = _sysLanguage();
  const LanguageFields* own = FieldsOf(language);
  if (own == nullptr) {
    FrontName = EnglishFrontName;
    return;
  }
  const std::string& mine = this->*own->font;
  // The start value serves German, French, Spanish, Portuguese and Russian, which have no common
  // font below. If the English name is empty too, FrontName stays empty and value() does not touch
  // the label's font.
  std::string common = EnglishFrontName;
  if (language == "Chinese") common = commonChineseFrontName;
  if (language == "ChineseTraditional") common = commonChineseTraditionalFrontName;
  if (language == "Japanese") common = commonJapaneseFrontName;
  if (language == "Korean") common = commonKoreaFrontName;
  if (language == "Arabic") common = commonArabicFrontName;
  FrontName = mine.empty() ? common : mine;
}

// Only computes the numbers; SetToNormalSpacing decides whether they reach the label. English
// returns early and leaves both as they were.
void ZorvLocalizationUIShow::SetSpacing() {
  const std::string language = _sysLanguage();
  if (language == "English") return;
  if (language == "Japanese") {
    const bool keep = LabelUsesFont(GameGateFonts::Shared().commARIBLK) || JapaneseCanChangeSpace;
    // A field value of 2 gives -1, or stays 2 when the label uses the decorative font or the flag
    // is set.
    SpacingX = keep ? JapaneseSpacingX : JapaneseSpacingX - 3;
    SpacingY = JapaneseSpacingY;
    return;
  }
  const LanguageFields* own = FieldsOf(language);
  SpacingX = own != nullptr ? this->*own->spacingX : 0;
  SpacingY = own != nullptr ? this->*own->spacingY : 0;
}

// KEY goes in front of KeyArray and the texts are joined without a separator: KEY "A" with
// KeyArray {"B", "C"} gives the text of A, then B, then C. Empty keys are skipped.
void ZorvLocalizationUIShow::OnLocalize() {
  if (!KEY.empty()) {
    std::vector<std::string> keys{KEY};
    keys.insert(keys.end(), KeyArray.begin(), KeyArray.end());
    KeyArray = std::move(keys);
  }
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
  std::string text;
  for (const std::string& key : KeyArray) {
    if (!key.empty()) text += data->GetLanguage(key);
  }
  // When no key yields text, the first key itself is shown. With no keys at all the label is
  // emptied, and value() still applies font, size and spacing.
  if (text.empty()) {
    const std::string first = KeyArray.empty() ? std::string() : KeyArray.front();
    if (engine::Label* shown = label()) shown->SetText(first);
    text = first;
  }
  value(text);
}

// The font is set before the spacing because SetToNormalSpacing reads it back from the label. An
// empty text restyles the label and leaves its wording alone.
void ZorvLocalizationUIShow::value(const std::string& text) {
  engine::Label* L = label();
  if (L == nullptr) return;
  const GameGateFonts& gate = GameGateFonts::Shared();
  if (!FrontName.empty()) {
    std::string font = FrontName;
    if (FrontName == gate.commARIBLK) {
      // The decorative font has no glyphs for these scripts.
      const std::string language = _sysLanguage();
      // The language's own font wins over the plain one. Languages not listed below keep the
      // decorative font.
      auto own = [](const std::string& mine, const std::string& plain) { return mine.empty() ? plain : mine; };
      if (language == "Arabic") font = own(ArabicFrontName, gate.commNormalAR);
      if (language == "Japanese") font = own(JapaneseFrontName, gate.commNormalJP);
      if (language == "Korean") font = own(KoreaFrontName, gate.commNormalKR);
      if (language == "Chinese" || language == "ChineseSimplified") font = own(ChineseFrontName, gate.commNormalCN);
      if (language == "ChineseTraditional") font = own(ChineseTraditionalName, gate.commNormalHK);
    }
    L->SetFont(font);
  }
  if (FrontSize != 0) L->SetFontSize(FrontSize);
  SetToNormalSpacing(L);
  if (text.empty()) return;
  engine::InputField* field = L->GetComponentInParent<engine::InputField>();
  // For the label an input field writes into, the text becomes the field's default text rather
  // than its content. Another label below the same field, such as a caption, is set directly.
  if (field != nullptr && field->label() == L) {
    field->SetDefaultText(text);
  } else {
    L->SetText(text);
  }
}

void ZorvLocalizationUIShow::SetToNormalSpacing(engine::Label* L) {
  if (L == nullptr) return;
  const std::string language = _sysLanguage();
  if (language == "English") return;
  if (language == "Japanese") {
    const GameGateFonts& gate = GameGateFonts::Shared();
    // Tightens by 1 only where the spacing is still 0, so an authored spacing survives. With
    // JapaneseCanChangeSpace set, the computed values then overwrite either one.
    if ((L->font() == gate.commNormalJP || L->font() == gate.commARIBLK) && L->spacingX() == 0) {
      L->SetSpacing(-1, L->spacingY());
    }
    if (JapaneseCanChangeSpace) L->SetSpacing(SpacingX, SpacingY);
    return;
  }
  if (const LanguageFields* own = FieldsOf(language); own != nullptr && own->canChangeSpace != nullptr) {
    // For the languages with such a flag it decides alone; when false, the label keeps its
    // authored spacing.
    if (this->*own->canChangeSpace) L->SetSpacing(SpacingX, SpacingY);
    return;
  }
  // Reached by Chinese, Korean, Arabic and languages without a row. Spacing changes only if a font
  // other than the English one was chosen, and unset fields then write 0 over the label's authored
  // spacing.
  if (!FrontName.empty() && FrontName != EnglishFrontName) L->SetSpacing(SpacingX, SpacingY);
}

// Pairs each authored field with its name. The computed FrontSize, FrontName, SpacingX and
// SpacingY are left out because Localize fills them. A new per-language field needs an entry here
// as well as in kLanguages or its own branch.
void ZorvLocalizationUIShow::DescribeFields(engine::Fields<ZorvLocalizationUIShow>& fields) {
  fields.Add("KEY", &Self::KEY)
      .Add("KeyArray", &Self::KeyArray)
      .Add("ChineseFrontSize", &Self::ChineseFrontSize)
      .Add("ChineseTraditionalFrontSize", &Self::ChineseTraditionalFrontSize)
      .Add("EnglishFrontSize", &Self::EnglishFrontSize)
      .Add("KoreaFrontSize", &Self::KoreaFrontSize)
      .Add("JapaneseFrontSize", &Self::JapaneseFrontSize)
      .Add("GermanFrontSize", &Self::GermanFrontSize)
      .Add("SpanishFrontSize", &Self::SpanishFrontSize)
      .Add("PortugueseFrontSize", &Self::PortugueseFrontSize)
      .Add("FrenchFrontSize", &Self::FrenchFrontSize)
      .Add("ArabicFrontSize", &Self::ArabicFrontSize)
      .Add("RussianFrontSize", &Self::RussianFrontSize)
      .Add("ChineseFrontName", &Self::ChineseFrontName)
      .Add("ChineseTraditionalName", &Self::ChineseTraditionalName)
      .Add("EnglishFrontName", &Self::EnglishFrontName)
      .Add("KoreaFrontName", &Self::KoreaFrontName)
      .Add("JapaneseFrontName", &Self::JapaneseFrontName)
      .Add("GermanFrontName", &Self::GermanFrontName)
      .Add("SpanishFrontName", &Self::SpanishFrontName)
      .Add("FrenchFrontName", &Self::FrenchFrontName)
      .Add("PortugueseFrontName", &Self::PortugueseFrontName)
      .Add("ArabicFrontName", &Self::ArabicFrontName)
      .Add("RussianFrontName", &Self::RussianFrontName)
      .Add("ChineseCorrentPos", &Self::ChineseCorrentPos)
      .Add("ChineseTraditionalCorrentPos", &Self::ChineseTraditionalCorrentPos)
      .Add("KoreaTraditionalCorrentPos", &Self::KoreaTraditionalCorrentPos)
      .Add("JapaneseCorrentPos", &Self::JapaneseCorrentPos)
      .Add("GermanCorrentPos", &Self::GermanCorrentPos)
      .Add("SpanishCorrentPos", &Self::SpanishCorrentPos)
      .Add("FrenchCorrentPos", &Self::FrenchCorrentPos)
      .Add("PortugueseCorrentPos", &Self::PortugueseCorrentPos)
      .Add("ArabicCorrentPos", &Self::ArabicCorrentPos)
      .Add("RussianCorrentPos", &Self::RussianCorrentPos)
      .Add("GermanCanChangeSpace", &Self::GermanCanChangeSpace)
      .Add("SpanishCanChangeSpace", &Self::SpanishCanChangeSpace)
      .Add("FrenchCanChangeSpace", &Self::FrenchCanChangeSpace)
      .Add("PortugueseCanChangeSpace", &Self::PortugueseCanChangeSpace)
      .Add("JapaneseCanChangeSpace", &Self::JapaneseCanChangeSpace)
      .Add("RussianCanChangeSpace", &Self::RussianCanChangeSpace)
      .Add("ChineseSpacingX", &Self::ChineseSpacingX)
      .Add("ChineseSpacingY", &Self::ChineseSpacingY)
      .Add("ChineseTraditionalSpacingX", &Self::ChineseTraditionalSpacingX)
      .Add("ChineseTraditionalSpacingY", &Self::ChineseTraditionalSpacingY)
      .Add("KoreaSpacingX", &Self::KoreaSpacingX)
      .Add("KoreaSpacingY", &Self::KoreaSpacingY)
      .Add("JapaneseSpacingX", &Self::JapaneseSpacingX)
      .Add("JapaneseSpacingY", &Self::JapaneseSpacingY)
      .Add("GermanSpacingX", &Self::GermanSpacingX)
      .Add("GermanSpacingY", &Self::GermanSpacingY)
      .Add("SpanishSpacingX", &Self::SpanishSpacingX)
      .Add("SpanishSpacingY", &Self::SpanishSpacingY)
      .Add("FrenchSpacingX", &Self::FrenchSpacingX)
      .Add("FrenchSpacingY", &Self::FrenchSpacingY)
      .Add("PortugueseSpacingX", &Self::PortugueseSpacingX)
      .Add("PortugueseSpacingY", &Self::PortugueseSpacingY)
      .Add("ArabicSpacingX", &Self::ArabicSpacingX)
      .Add("ArabicSpacingY", &Self::ArabicSpacingY)
      .Add("RussianSpacingX", &Self::RussianSpacingX)
      .Add("RussianSpacingY", &Self::RussianSpacingY);
}
