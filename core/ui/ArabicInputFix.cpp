/*
 * Keeps the typed text and the shown text of an input field in step. A change in the field reaches
 * OnValueChange, which works out what was added and updates textStore; removals are left to
 * LateUpdate, which compares the lengths of field and store after a backspace. Both end in Show,
 * which writes the shaped form back under the writing_ flag so that this write is not read as
 * typing.
 */
#include "core/ui/ArabicInputFix.h"

#include <algorithm>

#include "engine/crypto/Utf8.h"
#include "engine/input/Input.h"
#include "engine/text/ArabicShaper.h"

namespace {

int Length(const std::u32string& text) { return static_cast<int>(text.size()); }

// Takes the characters in [from, to) with both ends clamped, so crossed or outlying bounds give a
// shorter or empty text instead of an exception: 3 to 1 gives an empty one.
std::u32string Slice(const std::u32string& text, int from, int to) {
  from = std::clamp(from, 0, Length(text));
  to = std::clamp(to, from, Length(text));
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

}  // namespace

bool ArabicInputFix::IsArabicChar(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

bool ArabicInputFix::IsArabicText(const std::u32string& text) { return std::any_of(text.begin(), text.end(), IsArabicChar); }

bool ArabicInputFix::IsArabicText(std::string_view text) { return IsArabicText(engine::Utf8::ToCodePoints(text)); }

std::string ArabicInputFix::DisplayForm(std::string_view logical) {
  return engine::ArabicShaper::Shape(logical, {.keepTashkeel = false, .arabicIndicDigits = true});
}

void ArabicInputFix::Start() { Init(GetComponent<engine::InputField>()); }

// The old field's handler goes first, so calling this again leaves one subscription. Null just
// detaches.
void ArabicInputFix::Init(engine::InputField* InputLab) {
  if (engine::InputField* previous = inputLabel_.Get()) previous->onChange.Remove(handler_);
  inputLabel_ = engine::Ref<engine::InputField>(InputLab);
  if (InputLab == nullptr) return;
  // Held by handle, so a field that outlives this component calls nothing stale.
  handler_ = InputLab->onChange.Add([self = engine::Ref<ArabicInputFix>(this)] {
    if (self) self->OnValueChange();
  });
}

void ArabicInputFix::OnValueChange() {
  engine::InputField* field = InputLabel();
  if (field == nullptr || writing_) return;
  const std::u32string v = engine::Utf8::ToCodePoints(field->value());
  std::u32string store = engine::Utf8::ToCodePoints(textStore);
  // Until the store holds an Arabic letter, the field's value is the logical text and is copied
  // whole. When the first such letter arrives, the caret moves to 0, so that the next one enters
  // at the left edge.
  if (!IsArabicText(store)) {
    textStore = field->value();
    if (IsArabicText(v)) field->SetSelection(0, 0);
    return;
  }
  // textStore must keep its old length here, because LateUpdate finds the removed characters by
  // comparing against it.
  if (v.size() < store.size()) return;  // removals are the backspace check's
  store = InputChar(v, store);
  const auto arabicAt = [&](std::size_t i) { return i < store.size() && IsArabicChar(store[i]); };
  // With "12" and one letter stored, typing a second letter turns the digits into "21". A single
  // leading digit stays put, as an Arabic letter follows at index 1.
  if (!arabicAt(0) && !arabicAt(1)) store = FixOtherChar(store);
  textStore = engine::Utf8::FromCodePoints(store);
  Show();
}

std::u32string ArabicInputFix::InputChar(const std::u32string& c, const std::u32string& s) {
  engine::InputField* field = InputLabel();
  const int start = field->selectionStart();
  if (start < 2) {
    // At the left edge of right-to-left text the newest character comes first in the field.
    field->SetSelection(0, 0);
    return c.empty() ? s : s + c.front();
  }
  // The d new characters end at the caret. With 5 stored, 6 shown and the caret at 3, d is 1 and i
  // is 2, so c[2] goes between s[0..2) and s[2..5).
  const int d = Length(c) - Length(s);
  const int i = start - d;
  field->SetSelection(field->selectionStart() - d, field->selectionEnd() - d);
  return Slice(s, 0, i) + Slice(c, i, start) + Slice(s, i, Length(s));
}

std::u32string ArabicInputFix::ChangeOtherChar(const std::u32string& run) {
  if (run.empty()) return run;
  return run.substr(1) + run.front();
}

std::u32string ArabicInputFix::FixOtherChar(const std::u32string& s) {
  const auto firstArabic = std::find_if(s.begin(), s.end(), IsArabicChar);
  const std::u32string run(s.begin(), firstArabic);
  return ChangeOtherChar(run) + std::u32string(firstArabic, s.end());
}

std::u32string ArabicInputFix::BackspaceTextNotInLeft(const std::u32string& c, const std::u32string& s) {
  // The field shows `s` mirrored: display positions [S, S + d) hold the logical characters
  // [len(s) - S - d, len(s) - S), whether one character or a selected range went.
  const int S = InputLabel()->selectionStart();
  const int d = Length(s) - Length(c);
  // With 5 letters and display positions 1 to 3 deleted, S is 1 and d is 3, so logical letters 0
  // and 4 remain. This counts on one shown character per stored one.
  return Slice(s, 0, Length(s) - S - d) + Slice(s, Length(s) - S, Length(s));
}

std::u32string ArabicInputFix::BackspaceText(const std::u32string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

void ArabicInputFix::LateUpdate() {
  engine::InputField* field = InputLabel();
  if (field == nullptr || !engine::Input::GetKeyDown("backspace")) return;
  std::u32string store = engine::Utf8::ToCodePoints(textStore);
  if (!IsArabicText(store)) return;
  const std::u32string v = engine::Utf8::ToCodePoints(field->value());
  if (v.size() < store.size()) {
    store = BackspaceTextNotInLeft(v, store);
  } else if (v.size() == store.size()) {
    // Equal lengths mean the field had nothing to remove left of the caret, so the newest letter
    // goes instead.
    store = BackspaceText(store);
  }
  textStore = engine::Utf8::FromCodePoints(store);
  Show();
}

void ArabicInputFix::Show() {
  engine::InputField* field = InputLabel();
  // Read before SetValue and restored after it, so the caret stays where InputChar or the field's
  // own deletion left it.
  const int start = field->selectionStart();
  const int end = field->selectionEnd();
  writing_ = true;
  field->SetValue(DisplayForm(textStore));
  writing_ = false;
  field->SetSelection(start, end);
}
