/*
 * Fills and shows two weapon windows that belong to the popup hub, and the button that opens one
 * of them. A window is fetched through OfHub, which loads its page on first use and afterwards
 * returns the one the hub holds. Button_WeaponDetail passes its weapon id to the detail window's
 * Btn_Open, and Init then draws the texts, takes a model from the pool and starts the sounds. The
 * intro window shows texts given by its caller and can run one stored action when it closes.
 */
#include "weapons/page/WeaponDetailWindows.h"

#include <cstdio>
#include <string>

#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "photo/ZorvShareContral.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponPageKit.h"

using namespace weapon_page;

namespace {

constexpr std::string_view kUiMusic = "BGM_UIZorv(BPM120)";
constexpr engine::Vector3 kHubWindowPosition{0.0f, 0.0f, -3000.0f};

// GeneralNumber: up to seven significant digits without trailing zeros (15, 12.5).
std::string GeneralNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// held is a reference to the hub's own slot, so assigning to it makes the hub keep the page for
// the next call. The result is null when the page fails to load or lacks the Window component; a
// failed load leaves the slot empty, and the next call tries again.
template <typename Window>
Window* HubWindow(ZorvCommonPopup& hub) {
  engine::Ref<engine::GameObject>& held = hub.Held(Window::kTemplate);
  if (!held) {
    engine::GameObject* page = UiPages::Load(Window::kTemplate, hub.PopParent(), kHubWindowPosition);
    if (page == nullptr) return nullptr;
    held = page;
  }
  return held->GetComponent<Window>();
}

}  // namespace

// ---- The popup hub's two weapon windows ----

ZorvWeaponIntroWindow* ZorvWeaponIntroWindow::OfHub(ZorvCommonPopup& hub) { return HubWindow<ZorvWeaponIntroWindow>(hub); }

ZorvWeaponDetailWindow* ZorvWeaponDetailWindow::OfHub(ZorvCommonPopup& hub) { return HubWindow<ZorvWeaponDetailWindow>(hub); }

// ---- ZorvWeaponDetailWindow ----

void ZorvWeaponDetailWindow::Messages(engine::MessageTable& table) {
  using OpenFromButton = void (ZorvWeaponDetailWindow::*)(MyButton*);
  // Btn_Open is overloaded, so the cast picks the version that takes the button; the int version
  // is for direct calls from code.
  table.Add<static_cast<OpenFromButton>(&ZorvWeaponDetailWindow::Btn_Open)>(engine::MessageName("Btn_Open"));
  table.Add(ZORV_MESSAGE(ZorvWeaponDetailWindow, Btn_Close));
  table.Add(ZORV_MESSAGE(ZorvWeaponDetailWindow, Btn_Effect_Show));
  table.Add(ZORV_MESSAGE(ZorvWeaponDetailWindow, Btn_Effect_Close));
  table.Add(ZORV_MESSAGE(ZorvWeaponDetailWindow, Btn_Buff_Show));
  table.Add(ZORV_MESSAGE(ZorvWeaponDetailWindow, Btn_Buff_Close));
}

// Init returns early while weaponService is null, so no weapon can be drawn before this has run.
void ZorvWeaponDetailWindow::Awake() {
  weaponLocate = Data()->GetWeaponLocate();
  weaponService = Weapons();
  FindProperty();
}

// Widgets are looked up by node name, so renaming a node in the prefab unbinds its field.
void ZorvWeaponDetailWindow::FindProperty() {
  const engine::Transform* at = transform();
  label_WeaponIntro_Detail = LabelOf(Deep(at, "Intro_Detail"));
  label_WeaponTitle = LabelOf(Deep(at, "Intro_Title"));
  engine::GameObject* icon = Deep(at, "ATK_Icon");
  sprite_ATK_Icon = icon != nullptr ? icon->GetComponent<engine::AtlasSprite>() : nullptr;
  label_ATK_Count = LabelOf(Deep(at, "ATK_Count"));
  label_Multi_Count = LabelOf(Deep(at, "Multi_Count"));
  button_Effect = Deep(at, "BUTTON_EFFCT");
  button_Buff = Deep(at, "BUTTON_BUFF");
  Model_Parent = Deep(at, "Model_Parent");
  WINDOWS_EFFCT = Deep(at, "WINDOWS_EFFCT");
  WINDOWS_BUFF = Deep(at, "WINDOWS_BUFF");
  label_Buff = LabelOf(Deep(at, "Label_Buff"));
  label_Effect = LabelOf(Deep(at, "Label_Effect"));
}

// The button carries the weapon id in param_Int; a message without a button is ignored.
void ZorvWeaponDetailWindow::Btn_Open(MyButton* button) {
  if (button != nullptr) Init(button->param_Int);
}

void ZorvWeaponDetailWindow::Btn_Open(int weaponId) { Init(weaponId); }

// Hides the first child and leaves the window's own object active; Init shows that child again.
void ZorvWeaponDetailWindow::Btn_Close() {
  SetActive(ChildAt(gameObject(), 0), false);
  Audio()->PlayBGM(kUiMusic, 1.0f, true, true);
}

// The effect and buff windows exclude each other: opening one shuts the other. The close methods
// just hide their own window, so the two show methods cannot call each other in a loop.
void ZorvWeaponDetailWindow::Btn_Effect_Show() {
  SetActive(WINDOWS_EFFCT.Get(), true);
  Btn_Buff_Close();
}

void ZorvWeaponDetailWindow::Btn_Effect_Close() { SetActive(WINDOWS_EFFCT.Get(), false); }

void ZorvWeaponDetailWindow::Btn_Buff_Show() {
  SetActive(WINDOWS_BUFF.Get(), true);
  Btn_Effect_Close();
}

void ZorvWeaponDetailWindow::Btn_Buff_Close() { SetActive(WINDOWS_BUFF.Get(), false); }

void ZorvWeaponDetailWindow::Init(int weaponId) {
  // Btn_Close does not switch this object off, but it may be inactive for other reasons, so it is
  // activated before anything is filled in.
  gameObject()->SetActive(true);
  if (weaponService == nullptr) return;
  // The service answers an id it does not hold with weapon 0, whose model is then the one shown.
  const Weapon* weapon = weaponService->GetWeaponByWeaponId(weaponId);
  if (weapon == nullptr) return;
  // From here the id is that of the weapon found, so the model and its placement row match the
  // texts even when another id was asked for.
  weaponId = weapon->locUniqueId;
  SetText(label_WeaponIntro_Detail.Get(), Text(weapon->IntroDetail));
  SetText(label_WeaponTitle.Get(), Text(weapon->weaponName));
  if (sprite_ATK_Icon) sprite_ATK_Icon->SetSpriteName(weaponService->GetWeaponQualitySpringName(*weapon));
  // Shows the weapon's range, not its present level: start level 1 and top level 6 read "1 / 6".
  SetText(label_ATK_Count.Get(), std::to_string(weapon->startlevel) + " / " + std::to_string(weapon->topLevel));
  // The fraction becomes a signed percentage figure without the percent sign: 0.125 reads "+12.5".
  SetText(label_Multi_Count.Get(), "+" + GeneralNumber(weapon->scoreAdditionAtTopLevel * 100.0f));
  SetActive(button_Buff.Get(), weapon->WeaponBuffType != NewBuffType::NOTYPE);
  SetText(label_Buff.Get(), Text(weapon->JiNengDes));
  // A Daoguang of "0" hides the effect button. The effect text below uses one key for all weapons.
  SetActive(button_Effect.Get(), weapon->Daoguang != "0");
  SetText(label_Effect.Get(), Text("PIKA_TIPS01"));

  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The previous model goes back before the next is requested, so the window holds at most one,
  // and reopening the same weapon can reuse it.
  if (model) pool->returnObjectToPool(model.Get());
  model = pool->GetObjectFromPool("Weapon/W" + ThreeDigits(weaponId));
  // Without a model the window still opens, with its texts and sounds.
  if (model && Model_Parent) {
    engine::Transform* placed = model->transform();
    placed->SetParent(Model_Parent->transform(), false);
    const auto row = weaponLocate.find(weaponId);
    if (row != weaponLocate.end()) {
      // Only the row's height is used, raised by 40: a y of 10 becomes 50, while x and z are set
      // to 0. Angles and scale come from the row unchanged.
      placed->SetLocalPosition({0.0f, row->second.IconPocation.y + 40.0f, 0.0f});
      placed->SetLocalEulerAngles(row->second.IconAngles);
      placed->SetLocalScale(row->second.IconScale);
    } else {
      // A weapon without a row in weaponLocate gets the shared default placement.
      placed->SetLocalPosition(kNoRowPosition);
      placed->SetLocalEulerAngles(kNoRowAngles);
      placed->SetLocalScale(engine::Vector3::one() * kNoRowScale);
    }
  }
  // Shown last, once the texts and the model are in place.
  SetActive(ChildAt(gameObject(), 0), true);

  ZorvAudioService* audio = Audio();
  // "0" marks a weapon without a sound of its own; the window sound below plays either way.
  if (weapon->UIAudio != "0") audio->PlaytAudioInterrupted(weapon->UIAudio, weapon->UIAudioVolume);
  audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  audio->PlayAudioDelayResuceBGM("SFX_ChristMars", 1.0f, kUiMusic, 0.4f);
}

// ---- ZorvWeaponIntroWindow ----

void ZorvWeaponIntroWindow::DescribeFields(engine::Fields<ZorvWeaponIntroWindow>& fields) {
  fields.Inherit<WindowBase>().Add("curZorvShareContral", &ZorvWeaponIntroWindow::curZorvShareContral);
}

void ZorvWeaponIntroWindow::Messages(engine::MessageTable& table) {
  // The base class's messages are added first, so the window still answers them besides
  // CloseWindow.
  WindowBase::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvWeaponIntroWindow, CloseWindow));
}

void ZorvWeaponIntroWindow::ShowWindow(const std::string& ItemName, const std::string& IntroLab) {
  // The label's overflow mode is changed before Setinfo puts the text in, and this method does not
  // change it back.
  if (Factory()->GetGameDataLocal()->isAR() && LabInfo) LabInfo->SetOverflow(engine::Overflow::ResizeFreely);
  SetTitle(ItemName);
  Setinfo(IntroLab);
  Share();
  gameObject()->SetActive(true);
}

void ZorvWeaponIntroWindow::Share() {
  if (!curZorvShareContral) return;
  // The source is set before ShowShare, so it is already in place when the share part appears.
  curZorvShareContral->WhereShare = kShareSource;
  curZorvShareContral->ShowShare(true);
}

// Holds one action at a time: a second call replaces the first. The vector is kept unchanged and
// handed to the action on closing.
void ZorvWeaponIntroWindow::SetResetVectorCallBack(engine::Vector3 vector, std::function<void(engine::Vector3)> action) {
  ResetVector3 = vector;
  ResetVectorCallBack = std::move(action);
}

void ZorvWeaponIntroWindow::CloseWindow() {
  if (ResetVectorCallBack) {
    // Taken out first: the action may store a new one.
    std::function<void(engine::Vector3)> action = std::move(ResetVectorCallBack);
    // A moved-from std::function has no guaranteed state, so it is cleared explicitly. The action
    // therefore runs once, and closing again without a new one just hides the window.
    ResetVectorCallBack = nullptr;
    action(ResetVector3);
  }
  DoHide();
}

// ---- Button_WeaponDetail ----

namespace {
// One flag shared by all the detail buttons, not a state of a single button.
bool detailButtonsFrozen = false;
}  // namespace

void Button_WeaponDetail::DescribeFields(engine::Fields<Button_WeaponDetail>& fields) {
  fields.Inherit<MyButton>().Add("weaponID", &Button_WeaponDetail::weaponID);
}

bool Button_WeaponDetail::isFreeze() { return detailButtonsFrozen; }
void Button_WeaponDetail::SetIsFreeze(bool freeze) { detailButtonsFrozen = freeze; }

// A missing hub and a missing window end the same way, with a warning and nothing opened. The
// button's own weaponID is passed, so param_Int plays no part here.
void Button_WeaponDetail::SendMessage() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ZorvWeaponDetailWindow* window = hub != nullptr ? ZorvWeaponDetailWindow::OfHub(*hub) : nullptr;
  if (window == nullptr) {
    engine::Log::Warning("weapon detail button: no popup hub with a detail window for weapon " + std::to_string(weaponID));
    return;
  }
  window->Btn_Open(weaponID);
}
