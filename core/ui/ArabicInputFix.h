// ArabicInputFix: Arabic typing behind an input field.
//
// The field itself knows nothing of joined letters or right-to-left order. This component keeps
// what the player typed in logical (typing) order (`textStore`), and after every change writes
// its display form (letters shaped and joined, right to left, diacritics left out, Arabic-Indic
// digits) into the field, mapping the caret and the backspace key from display positions back to
// the logical text. Text without Arabic letters passes through untouched. The component's own
// writes into the field are never taken for typing.
//
// Example:
//   auto* field = box->AddComponent<engine::InputField>();
//   auto* arabic = box->AddComponent<ArabicInputFix>();   // hooks itself to the field at start
//   ...
//   SendName(arabic->textStore);                            // the logical text, not the shown one
//   bool rtl = ArabicInputFix::IsArabicText(name);
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/InputField.h"

class ArabicInputFix : public engine::ComponentOf<ArabicInputFix> {
 public:
  ZORV_COMPONENT(ArabicInputFix);

  // textStore: what was typed, in logical order, unshaped (UTF-8).
  std::string textStore;

  // Init: follows the changes of `InputLab`.
  void Init(engine::InputField* InputLab);
  // OnValueChange: the field's value changed.
  void OnValueChange();

  // The text steps, on code points; they read and move the field's caret where they say.
  // InputChar: `c` (the field's value) has new characters at the caret that `s` lacks.
  std::u32string InputChar(const std::u32string& c, const std::u32string& s);
  // FixOtherChar: the leading run of non-Arabic characters rotated left by one.
  static std::u32string FixOtherChar(const std::u32string& s);
  static std::u32string ChangeOtherChar(const std::u32string& run);
  // BackspaceTextNotInLeft: `c` lost characters at the caret; the same ones leave `s`.
  std::u32string BackspaceTextNotInLeft(const std::u32string& c, const std::u32string& s);
  // BackspaceText: `s` without its newest (last) character.
  static std::u32string BackspaceText(const std::u32string& s);

  // IsArabicChar: U+0600..U+06FF, U+0750..U+077F, U+FB50..U+FDFF, U+FE70..U+FEFF.
  static bool IsArabicChar(char32_t c);
  static bool IsArabicText(std::string_view text);
  static bool IsArabicText(const std::u32string& text);
  // DisplayForm: shaped, right to left, without diacritics, with Arabic-Indic digits.
  static std::string DisplayForm(std::string_view logical);

  engine::InputField* InputLabel() const { return inputLabel_.Get(); }

 protected:
  void Start() override;
  // The backspace check runs after every Update, so the field has handled the key first.
  void LateUpdate() override;

 private:
  // Show: writes the display form of textStore, keeping the caret where the steps put it.
  void Show();

  engine::Ref<engine::InputField> inputLabel_;
  int handler_ = 0;
  bool writing_ = false;
};
