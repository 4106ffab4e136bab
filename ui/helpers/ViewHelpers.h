// Small components that page templates attach to widgets: a pop-in scale, two layout fixers that
// keep a row of labels or children centred as their widths change, a colour fade of a texture
// widget, closers of the parent object, the level-1 interface camera switch, access points to
// the 3D interface root and to a named object, an anchor re-enabler and three empty markers.
// None of them holds game state.
//
// Example:
//   auto* pop = icon->AddComponent<MyTweenScale>();
//   pop->StartTween();                       // 0.8 at once, then 1.1 and 1.0 (UseDefault)
//   engine::GameObject* root = QuickGet3DUiRoot::sharedRoot()->gameObject();
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Camera;
class Label;
class TextureWidget;
}  // namespace engine

// MyTweenScale: pops its object through the local scales `myScale`, each reached in `time`[i]
// seconds, linear; `Auto` plays it whenever the object is activated.
class MyTweenScale : public engine::ComponentOf<MyTweenScale> {
 public:
  ZORV_COMPONENT(MyTweenScale);
  static void DescribeFields(engine::Fields<MyTweenScale>& fields);

  void UseDefault();
  void StartTween();

  bool Auto = false;
  std::vector<engine::Vector3> myScale;
  std::vector<float> time;
  engine::Tween myTweens;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

// Mylablefix: keeps a row that holds one or two growing labels centred: each frame it moves the
// row left by half of the labels' growth over their base widths.
class Mylablefix : public engine::ComponentOf<Mylablefix, ViewBase> {
 public:
  ZORV_COMPONENT(Mylablefix);
  static void DescribeFields(engine::Fields<Mylablefix>& fields);

  void Call4Init() override;
  void Update() override;

  engine::Ref<engine::Label> NeedFix;
  engine::Ref<engine::Label> NeedFix2;
  int Width = 0;
  int Width2 = 0;
  int newWidth = 0;
  int newWidth2 = 0;
  int Fix = 0;
  engine::Vector3 TranLoPo;
};

// MyAlignmentCenter: centres its children's joint extent on its own origin by shifting itself.
class MyAlignmentCenter : public engine::ComponentOf<MyAlignmentCenter> {
 public:
  ZORV_COMPONENT(MyAlignmentCenter);
  static void DescribeFields(engine::Fields<MyAlignmentCenter>& fields);

  void FixChildPos();
  // GetThisChildrenSumlength: minus the middle of the children's sprites and labels along x.
  float GetThisChildrenSumlength() const;

  float sumlength = 0.0f;
  float fixPosX = 0.0f;

  void OnEnable() override;
  void Update() override;
};

// UiAnimationContral: fades a texture widget from StartColor to TweenColor (0..255 channels)
// each time it is activated.
class UiAnimationContral : public engine::ComponentOf<UiAnimationContral> {
 public:
  ZORV_COMPONENT(UiAnimationContral);
  static void DescribeFields(engine::Fields<UiAnimationContral>& fields);

  void StartTweenColor();
  void SetTexcutrueColor();

  engine::Ref<engine::TextureWidget> ContralUITexture;
  engine::Vector4 StartColor{0.0f, 0.0f, 0.0f, 255.0f};
  engine::Vector4 TweenColor{255.0f, 255.0f, 255.0f, 255.0f};
  float HottweenTime = 0.0f;
  engine::Vector4 CurrenctColor;

  void Start() override;
  void OnEnable() override;

 private:
  engine::Tween fade_;
};

// ParentActiveFalse: close buttons of templates bind Close (hide the parent) or Destroy (remove
// it) by name; the button targets the object this sits on.
class ParentActiveFalse : public engine::ComponentOf<ParentActiveFalse> {
 public:
  ZORV_COMPONENT(ParentActiveFalse);
  static void Messages(engine::MessageTable& table);
  void Close();
  void Destroy();
};

// ZorvRootController: switches the level-1 interface camera off while a full-screen page covers
// it ("HideRoot1") and on again ("ShowRoot1").
class ZorvRootController : public engine::ComponentOf<ZorvRootController> {
 public:
  ZORV_COMPONENT(ZorvRootController);
  static void DescribeFields(engine::Fields<ZorvRootController>& fields);
  static void Messages(engine::MessageTable& table);

  void HideRoot1();
  void ShowRoot1();

  engine::Ref<engine::Camera> Camera_Lv1;

  void Start() override;
};

// QuickGet3DUiRoot: the 3D interface root, for panels (monster life bars) placed under it.
class QuickGet3DUiRoot : public engine::ComponentOf<QuickGet3DUiRoot> {
 public:
  ZORV_COMPONENT(QuickGet3DUiRoot);
  // sharedRoot: the root made last, or null (logged) when there is none.
  static QuickGet3DUiRoot* sharedRoot();

  void Awake() override;
  void OnDestroy() override;

 private:
  static QuickGet3DUiRoot* _getObj;
};

// GetThisGameObjct: a named object that code reaches without a search.
class GetThisGameObjct : public engine::ComponentOf<GetThisGameObjct> {
 public:
  ZORV_COMPONENT(GetThisGameObjct);
  static GetThisGameObjct* sharedScript() { return _sharedScript; }
  // GetThis: this object when `name` is its name, else null.
  engine::GameObject* GetThis(std::string_view name) const;

  void Start() override;
  void OnDestroy() override;

 private:
  static GetThisGameObjct* _sharedScript;
};

// ReActiveAnchor: switches its object's anchor back on when it starts.
class ReActiveAnchor : public engine::ComponentOf<ReActiveAnchor> {
 public:
  ZORV_COMPONENT(ReActiveAnchor);
  void Start() override;
};

// Markers: no behaviour; templates use them to tag objects.
class ClearChild : public engine::ComponentOf<ClearChild> {
 public:
  ZORV_COMPONENT(ClearChild);
};
class MaskStartActive : public engine::ComponentOf<MaskStartActive> {
 public:
  ZORV_COMPONENT(MaskStartActive);
};
class MetaMarker : public engine::ComponentOf<MetaMarker> {
 public:
  ZORV_COMPONENT(MetaMarker);
};
