/*
 * Checks which font, size, position, spacing and text a label ends up with once its localisation
 * component has started in a test scene. Most cases go through Shown, which sets the language on
 * the shared game data service, builds a label with known starting values, lets a callback fill in
 * the component's fields and then steps the scene so the start runs. The two cases that need a
 * special tree, an input field's label and a page that is switched off, build it by hand and set
 * the language themselves. Expected texts come from the built localisation table, so the content
 * has to exist before any case runs.
 */
#include "core/ui/ZorvLocalizationUIShow.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "core/ui/GameGateFonts.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/InputField.h"
#include "testing/WidgetTest.h"

namespace {

class ZorvLocalizationUIShowTest : public engine::WidgetTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so missing content gives this one
  // message and not a string of wrong texts.
  void SetUp() override {
    ASSERT_TRUE(engine::Resources::Exists("WWWText/ZorvLocalizationData")) << "build the content first";
  }
  // Shown: a label at (0, 10, 0) in `language`, set up by `setup` before it starts.
  ZorvLocalizationUIShow* Shown(const char* language, const std::function<void(ZorvLocalizationUIShow&)>& setup,
                                const std::string& font = "Font_Label") {
    // The language comes first because the component reads it at its start; a later change would
    // not reach this label.
    ZorvGameDataServiceImpl::SharedGameDataService()->SetSysLanguage(language);
    label = Add<engine::Label>("Title");
    label->SetFont(font);
    label->SetFontSize(20);
    // Size 20 and height 10 are deliberately not zero: a case that expects them back shows that
    // the component left the label's own value alone.
    label->transform()->SetLocalPosition({0, 10, 0});
    auto* shown = label->gameObject()->AddComponent<ZorvLocalizationUIShow>();
    shown->KEY = "COINS";
    shown->EnglishFrontName = "Font_EN";
    // The setup runs after the defaults, so it can replace KEY or the English font, and before
    // Step, because the start reads the fields there.
    setup(*shown);
    Step();
    return shown;
  }
  // The label of the latest Shown call. Another call replaces it, so expectations on one label
  // have to come before the next call.
  engine::Label* label = nullptr;
};

TEST_F(ZorvLocalizationUIShowTest, FontAndTextFollowTheLanguage) {
  Shown("English", [](ZorvLocalizationUIShow& s) { s.EnglishFrontSize = 24; });
  EXPECT_EQ(label->text(), "Coins");
  EXPECT_EQ(label->font(), "Font_EN");
  EXPECT_EQ(label->fontSize(), 24);

  Shown("Chinese", [](ZorvLocalizationUIShow& s) { s.ChineseFrontSize = 28; s.ChineseSpacingX = 2; });
  EXPECT_EQ(label->text(), "金币");
  EXPECT_EQ(label->font(), GameGateFonts::Shared().commchinese);
  EXPECT_EQ(label->fontSize(), 28);
  EXPECT_EQ(label->spacingX(), 2);

  // A font named in the language's own field wins over the gateway font, which the previous label
  // got with that field empty.
  Shown("Chines", [](ZorvLocalizationUIShow& s) { s.ChineseFrontName = "Font_CN_Round"; });
  EXPECT_EQ(label->font(), "Font_CN_Round");
  EXPECT_EQ(label->text(), "金币");
}

TEST_F(ZorvLocalizationUIShowTest, EachLanguageFallsBackAsItsRuleSays) {
  struct Case {
    const char* language;
    std::function<void(ZorvLocalizationUIShow&)> setup;
    engine::Vector3 position;
    int size;
    std::string font;
  };
  // Rows differ in where the value comes from. Japanese without a size of its own borrows the
  // Korean 30. Traditional Chinese takes the Korean position 4 lower, so y 20 becomes 16, while
  // Arabic without a position lifts the label's own y from 10 to 14. Portuguese without a font
  // gets the English one. An unknown language uses the English size and font and ignores the
  // Chinese position.
  const std::vector<Case> cases = {
      {"Japanese", [](ZorvLocalizationUIShow& s) { s.KoreaFrontSize = 30; }, {0, 10, 0}, 30, "Font_JP"},
      {"Japanese", [](ZorvLocalizationUIShow&) {}, {0, 10, 0}, 20, "Font_JP"},
      {"ChineseTraditional", [](ZorvLocalizationUIShow& s) { s.KoreaTraditionalCorrentPos = {10, 20, 0}; },
       {10, 16, 0}, 0, "Font_HK"},
      {"Arabic", [](ZorvLocalizationUIShow& s) { s.ArabicFrontSize = 22; }, {0, 14, 0}, 22, "Font_AR"},
      {"Japanese",
       [](ZorvLocalizationUIShow& s) {
         // Both fields contribute to the expected {5, 12, 0}: x comes from the Japanese position
         // and y from the Chinese one, and the label's own y of 10 is gone.
         s.JapaneseCorrentPos = {5, 0, 0};
         s.ChineseCorrentPos = {0, 12, 0};
       },
       {5, 12, 0}, 20, "Font_JP"},
      {"Portuguese", [](ZorvLocalizationUIShow& s) { s.PortugueseFrontSize = 18; }, {0, 10, 0}, 18, "Font_EN"},
      {"German", [](ZorvLocalizationUIShow& s) { s.GermanCorrentPos = {1, 2, 3}; s.GermanFrontName = "Font_DE"; },
       {1, 2, 3}, 0, "Font_DE"},
      {"Klingon", [](ZorvLocalizationUIShow& s) { s.EnglishFrontSize = 26; s.ChineseCorrentPos = {9, 9, 0}; },
       {0, 10, 0}, 26, "Font_EN"},
  };
  for (const Case& c : cases) {
    // Each row gets a new label and component, so nothing carries over; the language streamed into
    // the expectations tells which row failed.
    ZorvLocalizationUIShow* shown = Shown(c.language, c.setup);
    EXPECT_EQ(label->transform()->localPosition(), c.position) << c.language;
    // Size 0 is "not set": the label keeps the size it had.
    EXPECT_EQ(label->fontSize(), c.size == 0 ? 20 : c.size) << c.language;
    EXPECT_EQ(label->font(), c.font) << c.language;
    if (std::string(c.language) == "Klingon") {
      EXPECT_EQ(shown->SpacingX, 0);
    }
  }
}

TEST_F(ZorvLocalizationUIShowTest, TheDecorativeFontIsKeptWhereItHasGlyphsAndSwappedWhereNot) {
  const std::string decorative = GameGateFonts::Shared().commARIBLK;
  // German keeps the decorative font even though Shown has filled in an English font name, which
  // other labels fall back to.
  Shown("German", [](ZorvLocalizationUIShow&) {}, decorative);
  EXPECT_EQ(label->font(), decorative);
  // For Korean the decorative font gives way to the field's own font if one is named, and
  // otherwise to the gateway's Korean font, as the next label shows.
  Shown("Korean", [](ZorvLocalizationUIShow& s) { s.KoreaFrontName = "Font_KR_Bold"; }, decorative);
  EXPECT_EQ(label->font(), "Font_KR_Bold");
  Shown("Korean", [](ZorvLocalizationUIShow&) {}, decorative);
  EXPECT_EQ(label->font(), GameGateFonts::Shared().commNormalKR);
}

TEST_F(ZorvLocalizationUIShowTest, JapaneseSpacingInAPlainFont) {
  const std::string plain = GameGateFonts::Shared().commNormalJP;
  // Capturing by reference is fine here because Shown calls the setup before it returns.
  ZorvLocalizationUIShow* shown = Shown("Japanese", [&](ZorvLocalizationUIShow& s) {
    s.JapaneseFrontName = plain;
    s.JapaneseSpacingX = 5;
  });
  // The component's chosen spacing and the label's applied one are checked separately, as they
  // differ: the field's 5 ends as 2 in SpacingX, while the label shows -1.
  EXPECT_EQ(shown->SpacingX, 2);
  EXPECT_EQ(label->spacingX(), -1);  // without the switch only the zero spacing is nudged
  Shown("Japanese", [&](ZorvLocalizationUIShow& s) {
    s.JapaneseFrontName = plain;
    s.JapaneseSpacingX = 5;
    s.JapaneseCanChangeSpace = true;
  });
  EXPECT_EQ(label->spacingX(), 5);
}

TEST_F(ZorvLocalizationUIShowTest, KeysJoinInOrderAndAFieldsLabelGetsThePlaceholder) {
  // KEY still holds COINS from Shown and goes in front of the array. The texts join without a
  // separator, and a key that has no text appears as itself.
  Shown("English", [](ZorvLocalizationUIShow& s) { s.KeyArray = {"DIAMONDS", "NO_SUCH_KEY"}; });
  EXPECT_EQ(label->text(), "CoinsDiamondsNO_SUCH_KEY");

  ZorvGameDataServiceImpl::SharedGameDataService()->SetSysLanguage("English");
  auto* box = Add<engine::Widget>("NameBox");
  auto* fieldLabel = Add<engine::Label>("Label", box->gameObject());
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  // The label has to belong to the field before Step, since the start decides then whether the
  // text goes to the label or to the placeholder.
  field->SetLabel(fieldLabel);
  // A value already typed shows that the localised text does not overwrite the player's input.
  field->SetValue("typed");
  fieldLabel->gameObject()->AddComponent<ZorvLocalizationUIShow>()->KEY = "COINS";
  Step();
  EXPECT_EQ(field->defaultText(), "Coins");
  EXPECT_EQ(field->value(), "typed");
}

// A page built ahead localises its hidden labels then; their start, at the first show, adds
// nothing (KEY would otherwise join KeyArray a second time).
TEST_F(ZorvLocalizationUIShowTest, ALabelLocalisedAheadStaysAsItWasWhenItFirstStarts) {
  ZorvGameDataServiceImpl::SharedGameDataService()->SetSysLanguage("English");
  engine::GameObject* page = Child("Page");
  // Switched off before the component is added, so its start waits until the page is shown and
  // LocalizeBelow does the work first.
  page->SetActive(false);
  auto* name = Add<engine::Label>("Name", page);
  auto* shown = name->gameObject()->AddComponent<ZorvLocalizationUIShow>();
  shown->KEY = "COINS";
  shown->KeyArray = {"DIAMONDS"};
  ZorvLocalizationUIShow::LocalizeBelow(*page);
  EXPECT_EQ(name->text(), "CoinsDiamonds");
  page->SetActive(true);
  Step();
  EXPECT_EQ(name->text(), "CoinsDiamonds");
  // Two entries are COINS and DIAMONDS; a second run would put COINS in front again and make it
  // three.
  EXPECT_EQ(shown->KeyArray.size(), 2u);
}

}  // namespace
