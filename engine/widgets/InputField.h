// InputField: an editable text shown by a label, with a caret, a selection, a placeholder,
// a character limit and change and submit handlers.
//
// A field takes typed text while it is the selected object (a touch on its collider selects it; a
// touch elsewhere, or the field switched off, ends the editing), and asks the desktop for text
// input meanwhile (Application::SetTextInput). The text the keyboard made (Input::inputString:
// capitals, symbols, composed characters) goes in at the caret, replacing the selection;
// backspace deletes before the caret (or the selection); left and right move the caret. The device keyboard and tests hand whole texts to Insert, and Submit ends an
// entry. Positions count characters (code points), not bytes. The label shows the value, or the
// placeholder while the value is empty and the field is not being edited; the value is shown as
// plain text, so a player cannot colour it with markup. Change handlers run on every change of
// the value (typed or set by code), with `InputField::current` naming the field.
//
// Example:
//   auto* name = nameBox->AddComponent<engine::InputField>();
//   name->SetLabel(nameLabel);
//   name->SetDefaultText("Enter a name");
//   name->characterLimit = 12;
//   name->onChange.Add([] { Check(engine::InputField::current->value()); });
#pragma once

#include <string>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

class InputField : public ComponentOf<InputField> {
 public:
  ZORV_COMPONENT(InputField);
  static void DescribeFields(Fields<InputField>& fields);
  static InputField* current;

  // characterLimit: the most characters the value holds; 0 for no limit.
  int characterLimit = 0;
  CallbackList<> onChange;
  CallbackList<> onSubmit;

  const std::string& value() const { return value_; }
  // SetValue: cut to the character limit; the caret goes to the end.
  void SetValue(std::string value);
  Label* label() const { return label_.Get(); }
  // SetLabel: the label's text becomes the placeholder when none is set.
  void SetLabel(Ref<Label> label);
  const std::string& defaultText() const { return defaultText_; }
  void SetDefaultText(std::string text);

  int caret() const { return caret_; }
  int selectionStart() const { return selectionStart_; }
  int selectionEnd() const { return selectionEnd_; }
  // SetSelection: characters from..to (in either order) selected, the caret at `to`.
  void SetSelection(int from, int to);
  bool isSelected() const { return selected_; }
  void SetSelected(bool selected);
  // masked: the label shows an asterisk for each character of the value (a password).
  bool masked() const { return masked_; }
  void SetMasked(bool masked);

  // Insert: text at the caret, replacing the selection, as far as the limit allows.
  void Insert(std::string_view text);
  // DeleteBackward: the selection, or the character before the caret.
  void DeleteBackward();
  void Submit();
  // Init: takes the label's text as the placeholder when none is set, and shows the value.
  void Init();

  static void Messages(MessageTable& table);
  void OnSelect(bool selected) { SetSelected(selected); }

  void Update() override;

 protected:
  void Start() override { Init(); }
  void OnDisable() override;

 private:
  void Changed();
  bool masked_ = false;
  void Show();
  int length() const;

  std::string value_;
  std::string defaultText_;
  Ref<Label> label_;
  bool labelEncoding_ = true;
  int caret_ = 0;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
  bool selected_ = false;
  bool initialised_ = false;
};

}  // namespace engine
