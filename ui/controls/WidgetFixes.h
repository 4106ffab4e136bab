// One-purpose components that page templates attach to single widgets to correct or complete
// them; they act when their object is created or starts and no code calls them:
//   UIInputCharFix            warns (toast and log) when a nickname holds a forbidden character,
//                             and the pages that submit a name refuse it then (Allows);
//   UILableCleaner            draws a label at twice its resolution and half its scale;
//   UIMaskControler           the player list's mask at one of two fixed heights;
//   UISpriteDimensionsFix     fixed sprite dimensions from the template;
//   FixPositonToParentOrTarget one snap to the parent's or a target's position;
//   IconCutOffBlendModifier   the alpha and render queue of an icon's own cut-off material;
//   UIGlobalStatus            a process-wide interface status object.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class InputField;
class Material;
class MessageTable;
}  // namespace engine

class UIInputCharFix : public engine::ComponentOf<UIInputCharFix> {
 public:
  ZORV_COMPONENT(UIInputCharFix);
  static void DescribeFields(engine::Fields<UIInputCharFix>& fields);
  static constexpr std::string_view kMessage = "昵称中含有特殊符号（需要翻译）:";

  void OnValueChange();
  // CheckCurrentInputText: true when the field's text is clean; else toasts and logs the
  // forbidden characters and returns false, leaving the text as typed.
  bool CheckCurrentInputText();
  // CheckText: CheckCurrentInputText for a given text.
  bool CheckText(std::string_view text);
  // Allows: what a page asks before it submits the text it read from a field (trimmed, say):
  // false (the check has toasted) when the field carries a check that finds forbidden characters
  // in it, so a name the check warns about is never sent; true for a field without a check.
  static bool Allows(const engine::InputField* field, std::string_view submitted);
  // HasSpecialChar: every forbidden character of `text` in order, each followed by ",".
  std::string HasSpecialChar(std::string_view text) const;
  static std::string Utf16ToUtf8(const std::string& text) { return text; }

  engine::Ref<engine::InputField> uIInput;
  // pattern: a template's own pattern (a regular expression over the UTF-8 text); empty for
  // the default set of symbol and punctuation blocks, characters beyond the BMP and "_".
  std::string pattern;
  // lastCheckClean: the result of the last check, for the page that submits the name.
  bool lastCheckClean = true;

  void Start() override;
};

class UILableCleaner : public engine::ComponentOf<UILableCleaner> {
 public:
  ZORV_COMPONENT(UILableCleaner);
  void CommonUse();
  void Start() override;
};

class UIMaskControler : public engine::ComponentOf<UIMaskControler> {
 public:
  ZORV_COMPONENT(UIMaskControler);
  static void Messages(engine::MessageTable& table);
  void ChangePlayerListMaskUp();
  void ChangePlayerListMaskDown();

  engine::Ref<engine::GameObject> playerListUP;
  engine::Vector3 upPosition;
  engine::Vector3 downPosition;

  void Awake() override;
  void Start() override;
};

class UISpriteDimensionsFix : public engine::ComponentOf<UISpriteDimensionsFix> {
 public:
  ZORV_COMPONENT(UISpriteDimensionsFix);
  static void DescribeFields(engine::Fields<UISpriteDimensionsFix>& fields);
  int w = 0, h = 0, x = 0, y = 0;
  void Start() override;
};

class FixPositonToParentOrTarget : public engine::ComponentOf<FixPositonToParentOrTarget> {
 public:
  ZORV_COMPONENT(FixPositonToParentOrTarget);
  static void DescribeFields(engine::Fields<FixPositonToParentOrTarget>& fields);
  engine::Ref<engine::GameObject> targent;
  bool isFix = false;
  void Update() override;
};

class IconCutOffBlendModifier : public engine::ComponentOf<IconCutOffBlendModifier> {
 public:
  ZORV_COMPONENT(IconCutOffBlendModifier);
  static void DescribeFields(engine::Fields<IconCutOffBlendModifier>& fields);
  float alpha();
  void SetAlpha(float value);

  int renderQueueNumber = 3010;
  std::shared_ptr<engine::Material> mat;

  void Awake() override;
  void OnDestroy() override;

 private:
  void TakeMaterial();
};

class UIGlobalStatus : public engine::ComponentOf<UIGlobalStatus> {
 public:
  ZORV_COMPONENT(UIGlobalStatus);
  // SharedUIGlobalStatus: the shared instance, made on an object kept across scenes when needed.
  static UIGlobalStatus* SharedUIGlobalStatus();
  static bool isFristRunUI;
  void OnDestroy() override;

 private:
  static UIGlobalStatus* _sharedStatus;
};
