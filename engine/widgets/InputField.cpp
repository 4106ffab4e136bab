/*
 * Edits a UTF-8 string by character position and keeps a label in step with it. Update turns keys
 * and typed text into DeleteBackward, SetSelection and Insert; a changed value ends in Changed,
 * which refreshes the label through Show before the handlers run. Caret and selection are code
 * point counts, turned into byte offsets just before the string is cut. The selection start stays
 * at or below its end, and the caret sits at one of the two.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <limits>

#include "engine/crypto/Utf8.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TouchRouter.h"

namespace engine {
namespace {

// ByteOffset: where the n-th code point of `text` starts.
std::size_t ByteOffset(std::string_view text, int n) {
  // An n past the end gives text.size(), so the result is a valid cut position for resize, replace
  // and erase.
  std::size_t offset = 0;
  for (int i = 0; i < n && offset < text.size(); ++i) Utf8::NextCodePoint(text, offset);
  return offset;
}

int CodePoints(std::string_view text) {
  int count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) Utf8::NextCodePoint(text, offset);
  return count;
}

}  // namespace

InputField* InputField::current = nullptr;

int InputField::length() const { return CodePoints(value_); }

void InputField::SetValue(std::string value) {
  value = Utf8::Sanitize(value);
  if (characterLimit > 0 && CodePoints(value) > characterLimit) value.resize(ByteOffset(value, characterLimit));
  // The caret moves even when the value turns out to be the same; in that case no change handler
  // runs, which also ends the recursion when a handler sets the value it was called for.
  caret_ = selectionStart_ = selectionEnd_ = CodePoints(value);
  if (value == value_) {
    Show();
    return;
  }
  value_ = std::move(value);
  Changed();
}

void InputField::SetLabel(Ref<Label> label) {
  label_ = label;
  if (label) {
    // Read before Show, which turns the label's markup off while a value is shown and needs this
    // setting to bring the placeholder back.
    labelEncoding_ = label->supportEncoding();
    if (defaultText_.empty()) defaultText_ = label->text();
  }
  Show();
}

void InputField::SetDefaultText(std::string text) {
  defaultText_ = std::move(text);
  Show();
}

void InputField::SetSelection(int from, int to) {
  const int n = length();
  // Clamping lets Update pass caret - 1 or caret + 1 at either end of the value: at 0, a step left
  // asks for -1 and stays at 0.
  from = std::clamp(from, 0, n);
  to = std::clamp(to, 0, n);
  selectionStart_ = std::min(from, to);
  selectionEnd_ = std::max(from, to);
  caret_ = to;
}

void InputField::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  // The desktop sends typed text only while a field is being edited, so the keys steer the run
  // without a composition window in the way otherwise.
  Application::SetTextInput(selected);
  if (selected) caret_ = selectionStart_ = selectionEnd_ = length();
  Show();
}

void InputField::OnDisable() { SetSelected(false); }

void InputField::Insert(std::string_view text) {
  std::string clean = Utf8::Sanitize(text);
  const std::size_t from = ByteOffset(value_, selectionStart_);
  const std::size_t to = ByteOffset(value_, selectionEnd_);
  int room = std::numeric_limits<int>::max();
  // Selected characters are about to go, so they count as free: with a limit of 4, a full value
  // and 2 selected, room is 4 - (4 - 2) = 2. A limit lowered below the present length gives a
  // negative room, raised to 0 below.
  if (characterLimit > 0) room = characterLimit - (length() - (selectionEnd_ - selectionStart_));
  room = std::max(room, 0);
  if (CodePoints(clean) > room) clean.resize(ByteOffset(clean, room));
  // Empty text over a selection still goes on and removes the selection.
  if (clean.empty() && from == to) return;
  value_.replace(from, to - from, clean);
  // The right-hand side is worked out first, from the old selection start, so all three positions
  // land just after the inserted text.
  caret_ = selectionStart_ = selectionEnd_ = selectionStart_ + CodePoints(clean);
  Changed();
}

void InputField::DeleteBackward() {
  if (selectionStart_ == selectionEnd_) {
    if (caret_ == 0) return;
    // Without a selection, the character before the caret becomes one, so a character of several
    // bytes is erased whole by the same code.
    selectionStart_ = caret_ - 1;
    selectionEnd_ = caret_;
  }
  const std::size_t from = ByteOffset(value_, selectionStart_);
  const std::size_t to = ByteOffset(value_, selectionEnd_);
  value_.erase(from, to - from);
  caret_ = selectionEnd_ = selectionStart_;
  Changed();
}

void InputField::Submit() {
  InputField* previous = current;
  current = this;
  onSubmit.Invoke();
  current = previous;
}

void InputField::Init() {
  if (initialised_) return;
  initialised_ = true;
  // Covers a label assigned through DescribeFields, which writes label_ without passing through
  // SetLabel.
  if (defaultText_.empty() && label() != nullptr) defaultText_ = label()->text();
  Show();
}

void InputField::Changed() {
  Show();
  // Saved and put back because a handler may change another field; once that inner call ends,
  // `current` names this field again.
  InputField* previous = current;
  current = this;
  onChange.Invoke();
  current = previous;
}

void InputField::Show() {
  Label* shown = label();
  if (shown == nullptr) return;
  if (value_.empty() && !selected_) {
    shown->SetSupportEncoding(labelEncoding_);
    shown->SetText(defaultText_);
  } else {
    shown->SetSupportEncoding(false);
    shown->SetText(masked_ ? std::string(static_cast<std::size_t>(length()), '*') : value_);
  }
}

void InputField::SetMasked(bool masked) {
  masked_ = masked;
  Show();
}

void InputField::Messages(MessageTable& table) { table.Add<&InputField::OnSelect>(WidgetMessages::OnSelect); }

void InputField::Update() {
  if (!selected_) return;
  if (TouchRouter::selectedObject() != gameObject()) {
    SetSelected(false);
    return;
  }
  if (Input::GetKeyDown("backspace")) DeleteBackward();
  if (Input::GetKeyDown("left")) SetSelection(caret_ - 1, caret_ - 1);
  if (Input::GetKeyDown("right")) SetSelection(caret_ + 1, caret_ + 1);
  // Typed text as the keyboard made it; control characters (a tab, a return) are no part of a
  // one-line value.
  const std::string& typed = Input::inputString();
  if (typed.empty()) return;
  std::string printable;
  for (const char c : typed) {
    // Bytes of multi-byte characters are 0x80 and above and must pass; compared as signed char
    // they would be negative and be dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) printable.push_back(c);
  }
  Insert(printable);
}

void InputField::DescribeFields(Fields<InputField>& fields) {
  fields.Add("characterLimit", &InputField::characterLimit)
      .Add("label", &InputField::label_)
      .Add("defaultText", &InputField::defaultText_);
}

}  // namespace engine
