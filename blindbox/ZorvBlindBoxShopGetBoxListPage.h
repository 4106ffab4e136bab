// ZorvBlindBoxShopGetBoxListPage: the draw page of the blind-box shop: the boxes one push, one
// pack gift or one advert produced, laid out closed (a big push in a grid of three a row, 200
// apart and rows 160 apart; a small push in its slots; a single box in its slot), one closed box
// after another shaking, each revealing its grade when touched, or all in turn on open-all, one
// every 0.3 s. The boxes come drawn and already added to those held (BlindBoxShopRules): the page
// only shows them. Its close button shows once every box is open and hands back to the caller.
// ZorvBlindBoxShopGetBoxListBoxItem: one box ("PrimitiveObjects/BigEvent/ManghePre/Turnbox").
//
// Example:
//   page->InitPageFromOpenPage(bigRow, *push, [this] { ShowGetFishWindow(); });
//   page->ClikcShowAllBox();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blindbox/BlindBoxShopRules.h"
#include "engine/render/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animation;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

class ZorvBlindBoxShopGetBoxListBoxItem : public engine::ComponentOf<ZorvBlindBoxShopGetBoxListBoxItem> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopGetBoxListBoxItem);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopGetBoxListBoxItem>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kShakeSeconds = 1.0f;
  static constexpr float kShakeStrength = 30.0f;
  static constexpr int kShakeVibrato = 5;

  void InitItem(const std::string& BoxName, std::function<void()> OpenBoxCallBack, bool IsSpecialBox);
  void ShowTrueBox();
  void ShowBox(engine::GameObject* shown);
  void ClickShowBox();
  void SuperVO();
  void StarShake(std::function<void()> CompleteCallBack);
  void ShakeBox();
  void CompleteShake();
  void Update();
  bool shaking() const { return shakeLeft_ > 0; }

  engine::Ref<engine::GameObject> SBox, ABox, BBox, CBox, BoxParent, UnknowBox, GobjParticle;
  engine::Ref<engine::Animation> m_animation;
  std::string CurBoxName;
  bool IsOpen = false;
  bool IsOpenningAll = false;
  std::function<void()> OpenBoxFunc;
  std::function<void()> CompleteShakeCallBack;

 private:
  engine::Transform* Root() const;
  float shakeLeft_ = 0;
};

class ZorvBlindBoxShopGetBoxListPage : public engine::ComponentOf<ZorvBlindBoxShopGetBoxListPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopGetBoxListPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopGetBoxListPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kBoxTemplate = "PrimitiveObjects/BigEvent/ManghePre/Turnbox";
  static constexpr float kOpenAllStep = 0.3f;

  // InitPageFromOpenPage: shows a push drawn by BlindBoxShopRules::Push.
  void InitPageFromOpenPage(const ZorvBlindBoxShopOpenBoxData& data, const BlindBoxShopRules::PushDraw& drawn,
                            std::function<void()> ClosePageCallBack);
  // InitPageFromSalePage: shows one box already drawn and added (`BoxName` is its grade's name).
  void InitPageFromSalePage(const std::string& BoxName, bool NeedOpenInShow, std::function<void()> ClosePageCallBack);
  void ClikcShowAllBox();
  void ClosePage();
  void SetCameraClip();
  void AddIsOpenBoxCount();
  void CloseAllList();
  void RefreshOpenAllBtnAndCloseBtn(bool AllBoxIsOpen);
  engine::GameObject* CreadBoxItem(engine::Transform* parent);
  void AddBoxItem(engine::Transform* parent, int count);
  void SetBoxItem(const std::string& name, int Index, engine::Transform* parent, bool openAtOnce);
  void StarShakeBox();
  void StarShakeThreeBox();
  void StarShakeOneBox();
  void DestroyAllBox();
  // BoxAt: the box component of child `index` of `parent`, or null.
  static ZorvBlindBoxShopGetBoxListBoxItem* BoxAt(engine::Transform* parent, int index);
  // GridPosition: where box `index` of a big push stands.
  static engine::Vector3 GridPosition(int index);

  engine::Ref<engine::Transform> BoxListParent, SpecialBoxListParent, ThreeBoxParent, OneBoxParent;
  engine::Ref<engine::GameObject> OpenAllBtn, ClosePageBtn, BigPushBoxList;
  engine::Ref<engine::Transform> CurChooseParent;
  int NormalBoxCount = 0;
  int AllBoxCount = 0;
  int IsOpenBoxCount = 0;
  std::function<void()> ClosePageFunc;
  OpenBoxType CurChooseOpenType = OpenBoxType::Small;
  bool IsSaleBox = false;
  bool IsOpenningAllBox = false;
  int AplusBoxCount = 0;
  int MaxCanGetAplusBoxCount = BlindBoxShopRules::kMaxCanGetAplusBoxCount;
  int ItemWigth = 200, ItemHight = 160, RowCount = 3;
  int LastShakeIndex = -1;
  engine::Rect normal{0, 0.088f, 1, 0.823f}, ipxnormal{0, 0.111f, 1, 0.779f}, samsunnormal{0, 0.111f, 1, 0.779f},
      iPadPronormal{0, 0.117f, 1, 0.7552f}, SonYnormal{0, 0.072f, 1, 0.8555f}, HuwWainormal{0, 0.077f, 1, 0.8455f};

 private:
  engine::Routine ShowAllBox();
  void ShakeNext(engine::Transform* parent, void (ZorvBlindBoxShopGetBoxListPage::*next)());
  void (ZorvBlindBoxShopGetBoxListPage::*shakeNext_)() = nullptr;
};
