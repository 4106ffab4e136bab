/*
 * Shows boxes that are already drawn and lets the player reveal them. Either init method records
 * how many boxes there are, creates the widgets it lacks, hands each its name and a counting
 * callback, and starts a chain in which one random box shakes after another. Each opened box
 * reports to AddIsOpenBoxCount, which swaps the open-all button for the close button at the last
 * one. ClosePage resets the count, destroys the boxes and runs the caller's callback, so it has to
 * run before the page is filled again.
 */
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"

#include <cmath>

#include "core/AudioService.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "layout/PageClip.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
void BlindBoxShopGetBoxListPagePlay(std::string_view sound) {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(sound, 1.0f);
}
}  // namespace

// ---- one box ----

void ZorvBlindBoxShopGetBoxListBoxItem::DescribeFields(engine::Fields<ZorvBlindBoxShopGetBoxListBoxItem>& fields) {
  fields.Add("SBox", &ZorvBlindBoxShopGetBoxListBoxItem::SBox)
      .Add("ABox", &ZorvBlindBoxShopGetBoxListBoxItem::ABox)
      .Add("BBox", &ZorvBlindBoxShopGetBoxListBoxItem::BBox)
      .Add("CBox", &ZorvBlindBoxShopGetBoxListBoxItem::CBox)
      .Add("BoxParent", &ZorvBlindBoxShopGetBoxListBoxItem::BoxParent)
      .Add("UnknowBox", &ZorvBlindBoxShopGetBoxListBoxItem::UnknowBox)
      .Add("GobjParticle", &ZorvBlindBoxShopGetBoxListBoxItem::GobjParticle)
      .Add("m_animation", &ZorvBlindBoxShopGetBoxListBoxItem::m_animation);
}

void ZorvBlindBoxShopGetBoxListBoxItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopGetBoxListBoxItem, ClickShowBox));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopGetBoxListBoxItem, SuperVO));
}

// Turning and touch belong to the object above the component, or to the component's own object
// when it has no parent.
engine::Transform* ZorvBlindBoxShopGetBoxListBoxItem::Root() const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent : transform();
}

// Brings the box back to its closed state. IsOpen must be false before the last line, because
// ClickShowBox ignores an open box; a special box opens right here, so its callback runs before
// InitItem returns.
void ZorvBlindBoxShopGetBoxListBoxItem::InitItem(const std::string& BoxName, std::function<void()> OpenBoxCallBack, bool IsSpecialBox) {
  OpenBoxFunc = std::move(OpenBoxCallBack);
  if (m_animation) m_animation->SetEnabled(false);
  CurBoxName = BoxName;
  IsOpen = false;
  IsOpenningAll = false;
  shakeLeft_ = 0;
  Root()->SetLocalEulerAngles({0, 0, 0});
  engine::SetActiveIfPresent(BoxParent, false);
  engine::SetActiveIfPresent(UnknowBox, true);
  engine::SetActiveIfPresent(GobjParticle, false);
  if (auto* touch = Root()->gameObject()->GetComponent<engine::Collider>()) touch->SetEnabled(true);
  ShowTrueBox();
  if (IsSpecialBox) ClickShowBox();
}

void ZorvBlindBoxShopGetBoxListBoxItem::ShowTrueBox() {
  // The array order must match the numbering of the levels, S first. A name without a level falls
  // to index 3 and shows the C box.
  const auto level = BlindBoxService::LevelOfBoxName(CurBoxName);
  const engine::Ref<engine::GameObject>* boxes[] = {&SBox, &ABox, &BBox, &CBox};
  ShowBox(boxes[level ? static_cast<int>(*level) : 3]->Get());
}

// Activates the one matching model and hides its siblings; a null argument matches none of those
// set, so all are hidden.
void ZorvBlindBoxShopGetBoxListBoxItem::ShowBox(engine::GameObject* shown) {
  for (const engine::Ref<engine::GameObject>* box : {&SBox, &ABox, &BBox, &CBox}) {
    if (*box) (*box)->SetActive(box->Get() == shown);
  }
}

// Opens the box once; later touches return at the top. The page is told first, so its count
// already includes this box when CompleteShake at the end asks for the next shake.
void ZorvBlindBoxShopGetBoxListBoxItem::ClickShowBox() {
  if (IsOpen) return;
  if (OpenBoxFunc) OpenBoxFunc();
  IsOpen = true;
  shakeLeft_ = 0;
  Root()->SetLocalEulerAngles({0, 0, 0});
  engine::AnimationState* turn = m_animation ? m_animation->GetState("xuanzhuanBox") : nullptr;
  if (turn != nullptr) {
    // The speed goes in before the animation is enabled and the object switched off and on. Boxes
    // opened by open-all turn faster, 1.5 against 1.2.
    turn->SetSpeed(IsOpenningAll ? 1.5f : 1.2f);
    m_animation->SetEnabled(true);
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
  } else {
    // A box without its turn clip reveals at once, as the clip's end would.
    engine::SetActiveIfPresent(BoxParent, true);
    engine::SetActiveIfPresent(UnknowBox, false);
    engine::SetActiveIfPresent(GobjParticle, true);
    SuperVO();
  }
  BlindBoxShopGetBoxListPagePlay("SFX_BoxOpen_Fever");
  if (auto* touch = Root()->gameObject()->GetComponent<engine::Collider>()) touch->SetEnabled(false);
  // A box opened in mid-shake would never reach the end of its shake in Update, so the waiting
  // callback runs here and the chain goes on.
  if (CompleteShakeCallBack) CompleteShake();
}

void ZorvBlindBoxShopGetBoxListBoxItem::SuperVO() {
  if (CurBoxName == "BlindBox1") BlindBoxShopGetBoxListPagePlay("SuperVo");
  else if (CurBoxName == "BlindBox2") BlindBoxShopGetBoxListPagePlay("lucky");
}

// An open box does not shake: it finishes at once, which makes the page pick again. A closed box
// keeps the callback until Update ends the shake or a touch opens it.
void ZorvBlindBoxShopGetBoxListBoxItem::StarShake(std::function<void()> CompleteCallBack) {
  CompleteShakeCallBack = std::move(CompleteCallBack);
  if (IsOpen) {
    CompleteShake();
    return;
  }
  ShakeBox();
}

void ZorvBlindBoxShopGetBoxListBoxItem::ShakeBox() { shakeLeft_ = kShakeSeconds; }

// Counts the shake down by frame time; at the end the box is set upright before the callback can
// start another shake.
void ZorvBlindBoxShopGetBoxListBoxItem::Update() {
  if (shakeLeft_ <= 0) return;
  shakeLeft_ -= engine::Time::deltaTime();
  if (shakeLeft_ <= 0) {
    Root()->SetLocalEulerAngles({0, 0, 0});
    CompleteShake();
    return;
  }
  // A rotation shake: kShakeVibrato swings over its second, fading out, no randomness.
  const float t = 1.0f - shakeLeft_ / kShakeSeconds;
  // A sine of 5 swings whose height falls linearly to zero. At t = 0.05 the sine is at its peak,
  // giving 30 * 0.95 = 28.5 degrees; at t = 0.15 it is -25.5.
  const float angle = kShakeStrength * (1.0f - t) * std::sin(t * static_cast<float>(kShakeVibrato) * 6.2831853f);
  Root()->SetLocalEulerAngles({0, 0, angle});
}

void ZorvBlindBoxShopGetBoxListBoxItem::CompleteShake() {
  shakeLeft_ = 0;
  // Moved out and cleared before the call, because the callback may pick this same box and store a
  // new one; clearing afterwards would wipe it and stop the chain.
  std::function<void()> next = std::move(CompleteShakeCallBack);
  CompleteShakeCallBack = {};
  if (next) next();
}

// ---- the page ----

void ZorvBlindBoxShopGetBoxListPage::DescribeFields(engine::Fields<ZorvBlindBoxShopGetBoxListPage>& fields) {
  fields.Add("BoxListParent", &ZorvBlindBoxShopGetBoxListPage::BoxListParent)
      .Add("SpecialBoxListParent", &ZorvBlindBoxShopGetBoxListPage::SpecialBoxListParent)
      .Add("ThreeBoxParent", &ZorvBlindBoxShopGetBoxListPage::ThreeBoxParent)
      .Add("OneBoxParent", &ZorvBlindBoxShopGetBoxListPage::OneBoxParent)
      .Add("OpenAllBtn", &ZorvBlindBoxShopGetBoxListPage::OpenAllBtn)
      .Add("ClosePageBtn", &ZorvBlindBoxShopGetBoxListPage::ClosePageBtn)
      .Add("BigPushBoxList", &ZorvBlindBoxShopGetBoxListPage::BigPushBoxList);
}

void ZorvBlindBoxShopGetBoxListPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopGetBoxListPage, ClikcShowAllBox));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopGetBoxListPage, ClosePage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopGetBoxListPage, SetCameraClip));
}

// Columns stand at x -200, 0 and 200, and rows go down from y 300. Index 4 is column 1, row 1, so
// it stands at (0, 140, -200).
engine::Vector3 ZorvBlindBoxShopGetBoxListPage::GridPosition(int index) {
  const int column = index % 3, row = index / 3;
  return {200.0f * static_cast<float>(column) - 200.0f, 300.0f - 160.0f * static_cast<float>(row), -200.0f};
}

// Searches below the child as well, so it serves both layouts: lists whose children are the boxes
// themselves, and slots that hold a box one level down. An index out of range gives null.
ZorvBlindBoxShopGetBoxListBoxItem* ZorvBlindBoxShopGetBoxListPage::BoxAt(engine::Transform* parent, int index) {
  if (parent == nullptr || index < 0 || index >= parent->childCount()) return nullptr;
  engine::Transform* slot = parent->GetChild(index);
  return slot->gameObject()->GetComponentInChildren<ZorvBlindBoxShopGetBoxListBoxItem>(true);
}

void ZorvBlindBoxShopGetBoxListPage::CloseAllList() {
  engine::SetActiveIfPresent(BigPushBoxList, false);
  if (ThreeBoxParent) ThreeBoxParent->gameObject()->SetActive(false);
  if (OneBoxParent) OneBoxParent->gameObject()->SetActive(false);
}

// Exactly one of the two buttons is shown at a time.
void ZorvBlindBoxShopGetBoxListPage::RefreshOpenAllBtnAndCloseBtn(bool AllBoxIsOpen) {
  engine::SetActiveIfPresent(OpenAllBtn, !AllBoxIsOpen);
  engine::SetActiveIfPresent(ClosePageBtn, AllBoxIsOpen);
}

engine::GameObject* ZorvBlindBoxShopGetBoxListPage::CreadBoxItem(engine::Transform* parent) {
  auto made = engine::Resources::LoadTemplate(kBoxTemplate);
  if (!made) {
    engine::Log::Error("BlindBoxShop: the box " + std::string(kBoxTemplate) + " cannot be loaded");
    return nullptr;
  }
  engine::GameObject* box = made->Instantiate(parent);
  box->transform()->SetLocalPosition({0, 0, 0});
  box->transform()->SetLocalScale({1, 1, 1});
  box->transform()->SetLocalEulerAngles({0, 0, 0});
  box->SetActive(true);
  return box;
}

// Only adds what is missing, so existing children are used again. It gives up when a box cannot be
// made; otherwise the child count would stop growing and the loop would never end.
void ZorvBlindBoxShopGetBoxListPage::AddBoxItem(engine::Transform* parent, int count) {
  if (parent == nullptr) return;
  while (parent->childCount() < count) {
    if (CreadBoxItem(parent) == nullptr) return;
  }
}

void ZorvBlindBoxShopGetBoxListPage::SetBoxItem(const std::string& name, int Index, engine::Transform* parent, bool openAtOnce) {
  ZorvBlindBoxShopGetBoxListBoxItem* box = BoxAt(parent, Index);
  if (box == nullptr) return;
  box->InitItem(name, [this] { AddIsOpenBoxCount(); }, openAtOnce);
  // Only the two lists of a big push use the grid; fixed slots keep the places they already have.
  if (parent != ThreeBoxParent.Get() && parent != OneBoxParent.Get()) {
    parent->GetChild(Index)->SetLocalPosition(GridPosition(Index));
  }
}

void ZorvBlindBoxShopGetBoxListPage::InitPageFromOpenPage(const ZorvBlindBoxShopOpenBoxData& data,
                                                          const BlindBoxShopRules::PushDraw& drawn,
                                                          std::function<void()> ClosePageCallBack) {
  // DestroyAllBox reads this flag and CurChooseOpenType to know which parents to empty, so both
  // have to describe the boxes now on show.
  IsSaleBox = false;
  CurChooseOpenType = data.OpenType;
  CloseAllList();
  ClosePageFunc = std::move(ClosePageCallBack);
  NormalBoxCount = static_cast<int>(drawn.normal.size());
  AllBoxCount = NormalBoxCount + static_cast<int>(drawn.special.size());
  // Has to come before the boxes are set up, and so do the counts above: special boxes open during
  // setup, and if they complete the count, the close button must stay.
  RefreshOpenAllBtnAndCloseBtn(false);
  gameObject()->SetActive(true);
  if (data.OpenType == OpenBoxType::Small) {
    CurChooseParent = ThreeBoxParent;
    if (ThreeBoxParent) {
      if (ThreeBoxParent->childCount() < NormalBoxCount) {
        engine::Log::Warning("BlindBoxShop: a small push of " + std::to_string(NormalBoxCount) + " boxes has " +
                             std::to_string(ThreeBoxParent->childCount()) + " slots");
      }
      for (int i = 0; i < NormalBoxCount && i < ThreeBoxParent->childCount(); ++i) {
        engine::Transform* slot = ThreeBoxParent->GetChild(i);
        // A slot that still has its box keeps it; an empty one gets a new box.
        if (slot->childCount() == 0) CreadBoxItem(slot);
        SetBoxItem(drawn.normal[static_cast<std::size_t>(i)], i, ThreeBoxParent.Get(), false);
      }
      ThreeBoxParent->gameObject()->SetActive(true);
    }
    StarShakeThreeBox();
    return;
  }
  CurChooseParent = BoxListParent;
  AplusBoxCount = 0;
  AddBoxItem(BoxListParent.Get(), NormalBoxCount);
  for (int i = 0; i < NormalBoxCount; ++i) {
    SetBoxItem(drawn.normal[static_cast<std::size_t>(i)], i, BoxListParent.Get(), false);
    if (BlindBoxShopRules::IsAplus(drawn.normal[static_cast<std::size_t>(i)])) ++AplusBoxCount;
  }
  AddBoxItem(SpecialBoxListParent.Get(), static_cast<int>(drawn.special.size()));
  // Special boxes are passed as open at once, so they are already counted when the shaking starts
  // below.
  for (std::size_t i = 0; i < drawn.special.size(); ++i) SetBoxItem(drawn.special[i], static_cast<int>(i), SpecialBoxListParent.Get(), true);
  engine::SetActiveIfPresent(BigPushBoxList, true);
  StarShakeBox();
}

// Shows a single box as a push of one. With NeedOpenInShow the box opens inside SetBoxItem, the
// count reaches 1 of 1, the close button appears and the shake call at the end returns at once.
void ZorvBlindBoxShopGetBoxListPage::InitPageFromSalePage(const std::string& BoxName, bool NeedOpenInShow,
                                                          std::function<void()> ClosePageCallBack) {
  IsSaleBox = true;
  CloseAllList();
  CurChooseParent = OneBoxParent;
  NormalBoxCount = 1;
  AllBoxCount = 1;
  ClosePageFunc = std::move(ClosePageCallBack);
  RefreshOpenAllBtnAndCloseBtn(false);
  gameObject()->SetActive(true);
  if (!OneBoxParent || OneBoxParent->childCount() == 0) return;
  engine::Transform* slot = OneBoxParent->GetChild(0);
  if (slot->childCount() == 0) CreadBoxItem(slot);
  OneBoxParent->gameObject()->SetActive(true);
  SetBoxItem(BoxName, 0, OneBoxParent.Get(), NeedOpenInShow);
  StarShakeOneBox();
}

void ZorvBlindBoxShopGetBoxListPage::AddIsOpenBoxCount() {
  ++IsOpenBoxCount;
  if (IsOpenBoxCount >= AllBoxCount) RefreshOpenAllBtnAndCloseBtn(true);
}

// One link of the shake chain: picks a random box and passes it the next link as its callback. The
// chain ends when every box is open or open-all has begun. Open boxes may be picked too; they call
// back at once and lead to another pick.
void ZorvBlindBoxShopGetBoxListPage::ShakeNext(engine::Transform* parent, void (ZorvBlindBoxShopGetBoxListPage::*next)()) {
  if (IsOpenningAllBox || IsOpenBoxCount >= AllBoxCount || parent == nullptr) return;
  // A small push may leave slots unused, so the pick is limited to those that were filled.
  const int count = CurChooseParent.Get() == ThreeBoxParent.Get() ? std::min(NormalBoxCount, parent->childCount()) : parent->childCount();
  if (count <= 0) return;
  int index = engine::Random::Range(RandomStreams::kBlindBox, 0, count);
  // Draws again to avoid shaking the same box twice running. A lone box may repeat, and 100 tries
  // bound the loop.
  for (int tries = 0; index == LastShakeIndex && count > 1 && tries < 100; ++tries) {
    index = engine::Random::Range(RandomStreams::kBlindBox, 0, count);
  }
  LastShakeIndex = index;
  // The chain's step is kept here, so the callback holds one pointer and never allocates.
  shakeNext_ = next;
  if (ZorvBlindBoxShopGetBoxListBoxItem* box = BoxAt(parent, index)) box->StarShake([this] { (this->*shakeNext_)(); });
}

// Each of these three starters names itself as the next link, so the chain stays on its own
// parent.
void ZorvBlindBoxShopGetBoxListPage::StarShakeBox() { ShakeNext(BoxListParent.Get(), &ZorvBlindBoxShopGetBoxListPage::StarShakeBox); }
void ZorvBlindBoxShopGetBoxListPage::StarShakeThreeBox() {
  ShakeNext(ThreeBoxParent.Get(), &ZorvBlindBoxShopGetBoxListPage::StarShakeThreeBox);
}
void ZorvBlindBoxShopGetBoxListPage::StarShakeOneBox() { ShakeNext(OneBoxParent.Get(), &ZorvBlindBoxShopGetBoxListPage::StarShakeOneBox); }

// Starts the opening routine only if a closed box is left and no run is under way, so a second
// press cannot start it again.
void ZorvBlindBoxShopGetBoxListPage::ClikcShowAllBox() {
  engine::Transform* parent = CurChooseParent.Get();
  const int count = parent != nullptr ? std::min(NormalBoxCount, parent->childCount()) : 0;
  for (int i = 0; i < count; ++i) {
    ZorvBlindBoxShopGetBoxListBoxItem* box = BoxAt(parent, i);
    if (box != nullptr && !box->IsOpen && !IsOpenningAllBox) {
      IsOpenningAllBox = true;
      StopAllRoutines();
      StartRoutine("ShowAllBox", ShowAllBox());
      return;
    }
  }
  // No closed box is left: nothing to say, so the page says nothing.
}

// Opens the closed boxes in order and skips those the player has opened. Three closed boxes open
// at 0, 0.3 and 0.6 s, and the flag falls at 0.9 s; until then ClosePage does nothing, although
// its button is already visible.
engine::Routine ZorvBlindBoxShopGetBoxListPage::ShowAllBox() {
  RefreshOpenAllBtnAndCloseBtn(true);
  for (int n = 0; n < NormalBoxCount; ++n) {
    ZorvBlindBoxShopGetBoxListBoxItem* box = BoxAt(CurChooseParent.Get(), n);
    if (box == nullptr || box->IsOpen) continue;
    // Set before the click, which reads it to choose the faster turn.
    box->IsOpenningAll = true;
    box->ClickShowBox();
    co_await engine::WaitForSeconds(kOpenAllStep);
  }
  IsOpenningAllBox = false;
}

// Fixed slots stay and lose only their contents, since the init methods look for them again; in
// the big push's lists the children are the boxes and go themselves. The sale flag is tested first
// because InitPageFromSalePage leaves CurChooseOpenType as it was.
void ZorvBlindBoxShopGetBoxListPage::DestroyAllBox() {
  AplusBoxCount = 0;
  const auto clearSlots = [](engine::Transform* parent) {
    if (parent == nullptr) return;
    for (engine::Transform* slot : parent->children()) {
      for (engine::Transform* box : slot->children()) engine::Object::Destroy(box->gameObject());
    }
  };
  const auto clear = [](engine::Transform* parent) {
    if (parent == nullptr) return;
    for (engine::Transform* box : parent->children()) engine::Object::Destroy(box->gameObject());
  };
  if (IsSaleBox) {
    clearSlots(OneBoxParent.Get());
  } else if (CurChooseOpenType == OpenBoxType::Small) {
    clearSlots(ThreeBoxParent.Get());
  } else {
    clear(BoxListParent.Get());
    clear(SpecialBoxListParent.Get());
  }
}

void ZorvBlindBoxShopGetBoxListPage::ClosePage() {
  if (IsOpenningAllBox) return;
  IsOpenBoxCount = 0;
  AllBoxCount = 0;
  StopAllRoutines();
  DestroyAllBox();
  // The callback is taken out and run last, when the page is hidden and its state reset. It may
  // open the page again and store a new callback, which neither the clearing nor the hiding can
  // then undo.
  std::function<void()> closed = std::move(ClosePageFunc);
  ClosePageFunc = {};
  gameObject()->SetActive(false);
  if (closed) closed();
}

void ZorvBlindBoxShopGetBoxListPage::SetCameraClip() {
  normal = layout::PageClipRect(Factory()->GetGateway()->GetResolutionType(),
                                {normal, ipxnormal, samsunnormal, iPadPronormal, SonYnormal, HuwWainormal});
  layout::ClipPageCameras(normal);
}
