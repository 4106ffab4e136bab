/*
 * Implements small independent components that adjust one widget each, plus one shared status
 * object. Most do their work once, in Awake, Start or the first Update, from values a template
 * fills in through DescribeFields. The nickname check keeps working after that: it listens to its
 * input field, and pages can also call it directly before they submit. The mask and the icon
 * material keep what they looked up at the start and use it in later calls, which do nothing when
 * the lookup found nothing.
 */
#include "ui/controls/WidgetFixes.h"

#include <cstdint>
#include <regex>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/popups/ZorvCommonPopup.h"

// ---- UIInputCharFix ----

namespace {

// Both ends belong to the range.
struct Range {
  std::uint32_t first, last;
};
// Symbols, punctuation, modifier and combining marks, surrogates and private use, full-width
// forms; ASCII letters and digits, alphabetic letters, CJK ideographs and Hangul stay out.
constexpr Range kForbidden[] = {{0x0000, 0x002F}, {0x003A, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x007E},
                                {0x02B0, 0x036F}, {0x1AB0, 0x1AFF}, {0x2000, 0x206F}, {0x2070, 0x2BFF},
                                {0x2C80, 0x2CFF}, {0x2E00, 0x303F}, {0x3100, 0x4DFF}, {0xA700, 0xA83F},
                                {0xD800, 0xF8FF}, {0xFB00, 0xFB4F}, {0xFE00, 0xFE2F}, {0xFE50, 0xFE6F},
                                {0xFF00, 0xFFFF}};

// The table is scanned from front to back, so its ranges need no particular order. An "ë" (0xEB)
// lies between 0x7E and 0x02B0 and passes; "_" (0x5F) lies in 0x5B to 0x60 and is caught.
bool Forbidden(std::uint32_t code) {
  if (code > 0xFFFF) return true;  // beyond the BMP: a surrogate pair in 16-bit text
  for (const Range& range : kForbidden) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

// NextCodePoint: the code point at `at` and its length in bytes; a broken sequence counts as one
// byte of the surrogate block (forbidden).
std::uint32_t NextCodePoint(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the lead byte give the number of continuation bytes: 0 for ASCII, 1 to 3 for
  // longer sequences, and -1 for a byte that cannot start one.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
    length = 1;
    return extra == 0 ? lead : 0xD800;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // continuation bytes. For E4 BD A0 the lead gives 4, then 0x13D, then 0x4F60, which no range
  // holds.
  std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the caller reads the byte that broke the sequence again
      // as a possible start.
      length = 1;
      return 0xD800;
    }
    code = (code << 6) | (next & 0x3F);
  }
  length = static_cast<std::size_t>(extra) + 1;
  return code;
}

}  // namespace

void UIInputCharFix::DescribeFields(engine::Fields<UIInputCharFix>& fields) {
  fields.Add("uIInput", &UIInputCharFix::uIInput).Add("Regex特殊符号_Text", &UIInputCharFix::pattern);
}

void UIInputCharFix::Start() {
  if (!uIInput) uIInput = gameObject()->GetComponent<engine::InputField>();
  if (!uIInput) {
    engine::Log::Warning("UIInputCharFix: no input field on " + gameObject()->name(), this);
    return;
  }
  // The listener holds a Ref and tests it on each change, so an event that arrives when the Ref is
  // empty is ignored.
  engine::Ref<UIInputCharFix> self = this;
  uIInput->onChange.Add([self] {
    if (self) self->OnValueChange();
  });
}

void UIInputCharFix::OnValueChange() { CheckCurrentInputText(); }

// A template's pattern replaces the default set, it does not add to it. The result doubles as the
// verdict: CheckText takes an empty string to mean that the text is clean.
std::string UIInputCharFix::HasSpecialChar(std::string_view text) const {
  std::string matches;
  if (!pattern.empty()) {
    try {
      const std::regex expression(pattern);
      // The regex iterators point into this string, so it has to outlive the loop.
      const std::string whole(text);
      for (auto it = std::sregex_iterator(whole.begin(), whole.end(), expression); it != std::sregex_iterator(); ++it) {
        matches += it->str() + ",";
      }
    } catch (const std::regex_error&) {
      engine::Log::Error("UIInputCharFix: the pattern \"" + pattern + "\" is not a regular expression", this);
    }
    return matches;
  }
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const std::uint32_t code = NextCodePoint(text, at, length);
    if (Forbidden(code)) matches += std::string(text.substr(at, length)) + ",";
    // The length is at least 1 even for a broken sequence, so the loop always moves forward.
    at += length;
  }
  return matches;
}

bool UIInputCharFix::CheckCurrentInputText() {
  // With no field to read, the check counts as passed, and lastCheckClean is set to match.
  if (!uIInput) return lastCheckClean = true;
  uIInput->Init();
  return CheckText(uIInput->value());
}

// Each call overwrites lastCheckClean. For "ab_1" the matches are "_," and the message ends with
// them; the log line is written even when there is no popup hub to show the toast.
bool UIInputCharFix::CheckText(std::string_view text) {
  const std::string matches = HasSpecialChar(text);
  lastCheckClean = matches.empty();
  if (lastCheckClean) return true;
  const std::string message = std::string(kMessage) + matches;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(message);
  engine::Log::Warning(message, this);
  return false;
}

// Checks the text passed in, not the field's current value, as a page may have changed it since
// reading it. A null field counts as one without a check.
bool UIInputCharFix::Allows(const engine::InputField* field, std::string_view submitted) {
  if (field == nullptr) return true;
  UIInputCharFix* check = field->gameObject()->GetComponent<UIInputCharFix>();
  return check == nullptr || check->CheckText(submitted);
}

// ---- UILableCleaner ----

void UILableCleaner::CommonUse() {
  auto* label = gameObject()->GetComponent<engine::Label>();
  transform()->SetLocalScale(transform()->localScale() * 0.5f);
  if (label != nullptr) label->SetFontSize(label->fontSize() * 2);
}

void UILableCleaner::Start() {
  auto* label = gameObject()->GetComponent<engine::Label>();
  if (label == nullptr) return;
  engine::Log::Info("UILableCleaner: font " + label->font(), this);
  // The overflow mode decides which dimensions must be doubled to make up for the halved scale.
  // Shrink and clamp keep a fixed box, so both are; ResizeHeight fixes only the width, so 100
  // becomes 200; ResizeFreely fixes neither.
  switch (label->overflow()) {
    case engine::Overflow::ShrinkContent:
    case engine::Overflow::ClampContent:
      CommonUse();
      label->SetDimensions(label->width() * 2, label->height() * 2);
      break;
    case engine::Overflow::ResizeFreely:
      CommonUse();
      break;
    case engine::Overflow::ResizeHeight:
      CommonUse();
      label->SetWidth(label->width() * 2);
      break;
    default:
      engine::Log::Error("Impossibility!", this);
      // Returns before any change to the label, so it needs no refresh.
      return;
  }
  label->MarkAsChanged();
}

// ---- UIMaskControler ----

void UIMaskControler::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(UIMaskControler, ChangePlayerListMaskUp));
  table.Add(ZORV_MESSAGE(UIMaskControler, ChangePlayerListMaskDown));
}

void UIMaskControler::Awake() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
}

void UIMaskControler::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, NotificationConstant::UI_CHANGE_PLAYER_LIST_MASK_UP);
  centre->AddObserver(this, NotificationConstant::UI_CHANGE_PLAYER_LIST_MASK_DOWN);
  // Without a first grandchild playerListUP stays unset, and the two handlers then do nothing.
  if (transform()->childCount() == 0 || transform()->GetChild(0)->childCount() == 0) return;
  playerListUP = transform()->GetChild(0)->GetChild(0)->gameObject();
  // Only y differs between the two positions; x and z are kept as they were when the component
  // started.
  const engine::Vector3 local = playerListUP->transform()->localPosition();
  upPosition = {local.x, 0.5987598f, local.z};
  downPosition = {local.x, 0.363461f, local.z};
}

void UIMaskControler::ChangePlayerListMaskUp() {
  if (playerListUP) playerListUP->transform()->SetLocalPosition(upPosition);
}

void UIMaskControler::ChangePlayerListMaskDown() {
  if (playerListUP) playerListUP->transform()->SetLocalPosition(downPosition);
}

// ---- UISpriteDimensionsFix, FixPositonToParentOrTarget ----

void UISpriteDimensionsFix::DescribeFields(engine::Fields<UISpriteDimensionsFix>& fields) {
  fields.Add("w", &UISpriteDimensionsFix::w)
      .Add("h", &UISpriteDimensionsFix::h)
      .Add("x", &UISpriteDimensionsFix::x)
      .Add("y", &UISpriteDimensionsFix::y);
}

void UISpriteDimensionsFix::Start() {
  auto* sprite = gameObject()->GetComponent<engine::AtlasSprite>();
  if (sprite == nullptr) return;
  sprite->SetDimensions(w, h);
  sprite->SetWidth(x);
  sprite->SetHeight(y);
}

void FixPositonToParentOrTarget::DescribeFields(engine::Fields<FixPositonToParentOrTarget>& fields) {
  fields.Add("targent", &FixPositonToParentOrTarget::targent);
}

// Copies the world position on the first update only. A target takes precedence over the parent,
// and isFix is set even when there is neither, so later frames do not try again.
void FixPositonToParentOrTarget::Update() {
  if (isFix) return;
  if (targent) {
    transform()->SetPosition(targent->transform()->position());
  } else if (engine::Transform* parent = transform()->parent()) {
    transform()->SetPosition(parent->position());
  }
  isFix = true;
}

// ---- IconCutOffBlendModifier ----

void IconCutOffBlendModifier::DescribeFields(engine::Fields<IconCutOffBlendModifier>& fields) {
  fields.Add("renderQueueNumber", &IconCutOffBlendModifier::renderQueueNumber);
}

void IconCutOffBlendModifier::TakeMaterial() {
  if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) mat = renderer->material();
}

void IconCutOffBlendModifier::Awake() {
  TakeMaterial();
  if (mat) mat->SetRenderQueue(renderQueueNumber);
}

// Fetches the material on demand, so a call that comes before Awake still works; with no renderer
// or material the result is 0.
float IconCutOffBlendModifier::alpha() {
  if (!mat) TakeMaterial();
  return mat ? mat->GetFloat("_Alpha") : 0.0f;
}

void IconCutOffBlendModifier::SetAlpha(float value) {
  if (!mat) TakeMaterial();
  if (mat) mat->SetFloat("_Alpha", value);
}

void IconCutOffBlendModifier::OnDestroy() { mat.reset(); }

// ---- UIGlobalStatus ----

UIGlobalStatus* UIGlobalStatus::_sharedStatus = nullptr;
bool UIGlobalStatus::isFristRunUI = false;

UIGlobalStatus* UIGlobalStatus::SharedUIGlobalStatus() {
  if (_sharedStatus == nullptr) {
    engine::GameObject* object = engine::GameObject::Create("Default UIGlobalStatus");
    engine::Object::DontDestroyOnLoad(object);
    _sharedStatus = object->AddComponent<UIGlobalStatus>();
  }
  return _sharedStatus;
}

void UIGlobalStatus::OnDestroy() {
  // Only the shared instance clears the pointer, so destroying another one leaves it in place.
  // Once cleared, the next SharedUIGlobalStatus call makes a new object.
  if (_sharedStatus == this) _sharedStatus = nullptr;
}
