/*
 * Draws and handles the home page's mode buttons (events, gold city, dark mode), greys the shop
 * button and shows or hides the left panel's content. Each time a mode button is shown it asks the
 * services whether its mode is unlocked and paints the matching look. A click asks again: a locked
 * mode answers with a popup naming the requirement, an open one leads to its page and hides the
 * `ChooseGame` panel. The newbie guide service keeps the once-only marks that decide whether a
 * button shines on its first unlocked showing.
 */
#include "home/widgets/HomeModeButtons.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "home/widgets/HomeAnalytics.h"
#include "home/widgets/HomeUIJump.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

constexpr engine::Color32 kWhite{255, 255, 255, 255};

// This helper and the two below use the service without a null check, so the factory must be able
// to supply it before any button is shown.
INewbieGuideService& HomeModeButtonsGuides() { return *Factory()->GetNewbieGuideService(); }
GameLevelModeStatisticsService& HomeModeButtonsModes() { return *Factory()->GetGameLevelModeStatisticsService(); }
std::string HomeModeButtonsText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// The paint and label helpers skip an empty reference, so a template that lacks a part still gets
// the rest of its look.
void Paint(const engine::Ref<engine::AtlasSprite>& sprite, engine::Color32 color) {
  if (sprite) sprite->SetColor(engine::Color::FromColor32(color));
}
void Paint(const engine::Ref<engine::Label>& label, engine::Color32 color) {
  if (label) label->SetColor(engine::Color::FromColor32(color));
}
void Write(const engine::Ref<engine::Label>& label, std::string text, int fontSize, engine::Color32 color) {
  if (!label) return;
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(engine::Color::FromColor32(color));
}
void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}

// MarkOnce: the guide marked as occurred when it has not; true when it was marked now.
bool MarkOnce(int guide) {
  // The mark is set by the asking itself, so a caller gets true once per guide id and must act on
  // it at that moment.
  if (HomeModeButtonsGuides().IsGuideOccured(guide)) return false;
  HomeModeButtonsGuides().BanGuideOccurrence(guide);
  return true;
}

void HomeModeButtonsPopup(const std::string& text) {
  // The neighbours are told of the text whether or not a popup hub exists to show it.
  HomeWidgetNeighbours::Shared().Open("ShowSimplePopup " + text);
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(text);
}

// Gives null for a null parent or an index past the last child, so calls can be nested to walk
// down several levels and only the end result needs a check.
engine::GameObject* HomeModeButtonsChildAt(engine::GameObject* parent, int index) {
  if (parent == nullptr || parent->transform()->childCount() <= index) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

// Looks for `name` from the parent first and only then through the whole subtree. When the first
// search finds an object without a T the result is empty; the subtree is not tried in that case.
template <class T>
engine::Ref<T> Under(engine::GameObject* parent, std::string_view name) {
  if (parent == nullptr) return {};
  engine::Transform* at = parent->transform()->Find(name);
  if (at == nullptr) {
    // A descendant deeper down: search the whole subtree by name.
    for (T* candidate : parent->GetComponentsInChildren<T>(true)) {
      if (candidate->gameObject()->name() == name) return engine::Ref<T>(candidate);
    }
    return {};
  }
  T* found = at->gameObject()->GetComponent<T>();
  return found != nullptr ? engine::Ref<T>(found) : engine::Ref<T>();
}

}  // namespace

// ---- the event button ----

void HomePageEventButton::DescribeFields(engine::Fields<HomePageEventButton>& fields) {
  fields.Add("wrapEventButton", &HomePageEventButton::wrapEventButton)
      .Add("CurHomeUIJump", &HomePageEventButton::CurHomeUIJump)
      .Add("shine", &HomePageEventButton::shine)
      .Add("Guide", &HomePageEventButton::Guide);
}

void HomePageEventButton::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HomePageEventButton, DownloadEventInfoListComplete));
  table.Add(ZORV_MESSAGE(HomePageEventButton, HomeToEvent));
  table.Add(ZORV_MESSAGE(HomePageEventButton, ShowGuideAndShine));
}

// The same function key "s011" decides the lock here and the level in `UnlockLevel`, so the two
// must change together or the popup would name the wrong level.
bool HomePageEventButton::Unlocked() { return Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s011"); }
int HomePageEventButton::UnlockLevel() { return Factory()->GetZorvGameDataService()->GetUnlockSystemFunctionLevel("s011"); }

// The bracketed parts are colour codes for the label. Without them, level 5 reads "Lv.5  |  "
// followed by the unlock word; the Arabic form puts the unlock word first and the level last.
std::string HomePageEventButton::LockText(int level, std::string_view unlock, bool arabic) {
  const std::string number = std::to_string(level);
  if (arabic) return std::string(unlock) + "[808080FF]  |  [00F4FFFF]Lv.[FFE163FF]" + number;
  return "[00F4FFFF] Lv.[FFE163FF]" + number + "[808080FF]  |  [FFFFFFFF]" + std::string(unlock);
}

// Fills the references from the template's layout. A `wrapEventButton` set by the template is
// kept; otherwise it is child 1 of child 1 of this object. If neither exists the other references
// stay as they are, and the drawing code passes over the empty ones.
void HomePageEventButton::Bind() {
  if (!wrapEventButton) {
    engine::GameObject* inner = HomeModeButtonsChildAt(HomeModeButtonsChildAt(gameObject(), 1), 1);
    if (inner != nullptr) wrapEventButton = engine::Ref<engine::GameObject>(inner);
  }
  engine::GameObject* wrap = wrapEventButton.Get();
  if (wrap == nullptr) return;
  gobjEventButton = wrapEventButton;
  auto ref = [](engine::GameObject* object) { return object != nullptr ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>(); };
  // These parts are found by their place among the children, so adding or reordering children in
  // the template changes what they point at. The sprites and labels below are found by name and do
  // not depend on the order.
  gobjTipNewParent = ref(HomeModeButtonsChildAt(wrap, 0));
  gobjTipNew = ref(HomeModeButtonsChildAt(HomeModeButtonsChildAt(wrap, 0), 0));
  gobjTipReward = ref(HomeModeButtonsChildAt(wrap, 1));
  ParticalXingXing = ref(HomeModeButtonsChildAt(wrap, 9));
  ParticalDianDian = ref(HomeModeButtonsChildAt(wrap, 10));
  sprBtnIcon = Under<engine::AtlasSprite>(wrap, "3_Icon");
  sprLine = Under<engine::AtlasSprite>(wrap, "line");
  sprbg = Under<engine::AtlasSprite>(wrap, "color_bg");
  labBtn = Under<engine::Label>(wrap, "2_label");
  labgo = Under<engine::Label>(wrap, "golabel");
  labunlcok = Under<engine::Label>(wrap, "Unlocktips");
  // The wrap's parent is the panel that `HomeToEvent` hides once the event page has been asked
  // for.
  ChooseGame = ref(wrap->transform()->parent() != nullptr ? wrap->transform()->parent()->gameObject() : nullptr);
}

void HomePageEventButton::Call4Init() {
  ViewBase::Call4Init();
  engine::SetActiveIfPresent(shine, false);
  Bind();
  // A second `Call4Init` must not add the observer again, or one finished download would be
  // handled twice.
  if (!registered_) {
    registered_ = true;
    NotificationCenter::DefaultCenter()->AddObserver(this, Names::DOWNLOAD_EVENT_INFO_LIST_COMPLETE_KEY);
  }
}

void HomePageEventButton::Call4Show() {
  ViewBase::Call4Show();
  // Must come before `CheckButton`, which may switch the shine on for this showing.
  engine::SetActiveIfPresent(shine, false);
  CheckButton();
}

// Paints one of two complete looks. Both branches set the same colours and the same visibility,
// because the button may have been drawn in the other state on an earlier showing.
void HomePageEventButton::CheckButton() {
  const bool unlocked = Unlocked();
  if (unlocked) {
    ShowLabel(labunlcok, false);
    ShowLabel(labgo, true);
    if (labgo) labgo->SetText(HomeModeButtonsText("ChooseGame_Windows_Button_Go"));
    Paint(labgo, {66, 114, 255, 255});
    Paint(sprBtnIcon, kWhite);
    Paint(labBtn, kWhite);
    Paint(sprLine, {83, 105, 255, 255});
    Paint(sprbg, {83, 105, 255, 255});
    for (const auto* shown : {&gobjTipNewParent, &ParticalXingXing, &ParticalDianDian}) engine::SetActiveIfPresent(*shown, true);
    // The shine appears only on the first showing that finds the button unlocked. `Call4Show` has
    // just hidden it, so on later showings it stays off.
    if (MarkOnce(10302)) engine::SetActiveIfPresent(shine, true);
  } else {
    Paint(sprBtnIcon, {58, 74, 84, 255});
    Paint(labBtn, {58, 74, 84, 255});
    Paint(sprLine, {32, 63, 105, 255});
    Paint(sprbg, {32, 63, 105, 255});
    // For level 5 the label reads "Lv.5 " followed by the unlock word.
    Write(labunlcok, "Lv." + std::to_string(UnlockLevel()) + " " + HomeModeButtonsText("UNLOCK"), 30, {58, 74, 84, 255});
    ShowLabel(labunlcok, true);
    ShowLabel(labgo, false);
    for (const auto* hidden : {&gobjTipNewParent, &ParticalXingXing, &ParticalDianDian}) engine::SetActiveIfPresent(*hidden, false);
  }
  RefreshBadges(unlocked);
}

// The reward badge follows the event service in both states. The new-event badge is updated only
// when unlocked: while locked its parent, `gobjTipNewParent`, is hidden by `CheckButton` and hides
// the badge with it.
void HomePageEventButton::RefreshBadges(bool unlocked) {
  ZorvEventService* events = Factory()->GetZorvEventService();
  engine::SetActiveIfPresent(gobjTipReward, events->CheckisHaveReward(true));
  if (unlocked) engine::SetActiveIfPresent(gobjTipNew, events->CheckHaveNewEvent());
}

// The event list can arrive while the button is already on show, so the badges are asked for
// again; colours and texts do not depend on the list and are left alone.
void HomePageEventButton::DownloadEventInfoListComplete() { RefreshBadges(Unlocked()); }

void HomePageEventButton::HomeToEvent() {
  const bool unlocked = Unlocked();
  // Logged before the lock is tested, so clicks on a locked button are counted too, with value 0
  // instead of 1.
  Analytics::LogValue(AnalyticsEvent::Func_Home_Click_Btn_TapToPlay_Event, unlocked ? 1 : 0);
  if (!unlocked) {
    HomeModeButtonsPopup(LockText(UnlockLevel(), HomeModeButtonsText("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
    return;
  }
  if (CurHomeUIJump) CurHomeUIJump->HomeToEvent();
  // Only the mark matters here; whether it was new is ignored.
  MarkOnce(40000);
  engine::SetActiveIfPresent(ChooseGame, false);
  HomeModeButtonsGuides().BanGuideOccurrence(10013);
  // Opening the events counts as having seen them. The badge stays off until `RefreshBadges` next
  // asks the service.
  engine::SetActiveIfPresent(gobjTipNew, false);
}

// Reached by message, and separate from the once-only shine: it shows the guide and the shine
// whatever the marks say. The two mode buttons below have the same handler.
void HomePageEventButton::ShowGuideAndShine() {
  engine::SetActiveIfPresent(Guide, true);
  engine::SetActiveIfPresent(shine, true);
}

// ---- the two challenge modes ----

void HomePageModeButton::Draw(bool unlocked, const ModeLook& look, const std::string& lockText) {
  if (unlocked) {
    Write(LabGO, HomeModeButtonsText("ChooseGame_Windows_Button_Go"), look.fontSize, look.go);
  } else {
    Write(LabUnlock, lockText, look.fontSize, look.go);
  }
  Paint(Spricon, look.icon);
  Paint(LabTittle, look.title);
  Paint(Sprline, look.line);
  Paint(SprBG, look.backdrop);
  ShowLabel(LabUnlock, !unlocked);
  ShowLabel(LabGO, unlocked);
}

// Opens a mode's page for both buttons. The home interface and the player model are told to hide,
// with `sender` as the poster, then the page is built under `Root` and given a fixed object name.
// Returns null when the page cannot be built.
engine::GameObject* HomePageModeButton::OpenPage(engine::Component* sender, std::string_view page, std::string_view name,
                                                 bool goldCity, int level) {
  NotificationCenter::Post(sender, Names::ZORV_HOME_UI_HIDE);
  NotificationCenter::Post(sender, Names::ZORV_HIDE_PLAYER_MODEL);
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
  engine::GameObject* built = UiPages::Load(page, Root ? Root->transform() : nullptr);
  if (built == nullptr) return nullptr;
  built->SetActive(true);
  built->SetName(std::string(name));
  // The mode page's own component (the gold city's or the dark mode's) resets its list when the
  // page carries one; a page without it is shown as it is.
  built->SendMessage(goldCity ? "ResetGoldCityList" : "ResetDarkList", level);
  return built;
}

void HomePageGoldCity::DescribeFields(engine::Fields<HomePageGoldCity>& fields) {
  fields.Add("SprBG", &HomePageGoldCity::SprBG)
      .Add("Sprline", &HomePageGoldCity::Sprline)
      .Add("Spricon", &HomePageGoldCity::Spricon)
      .Add("LabGO", &HomePageGoldCity::LabGO)
      .Add("LabTittle", &HomePageGoldCity::LabTittle)
      .Add("LabUnlock", &HomePageGoldCity::LabUnlock)
      .Add("ChooseGame", &HomePageGoldCity::ChooseGame)
      .Add("Root", &HomePageGoldCity::Root)
      .Add("shine", &HomePageGoldCity::shine)
      .Add("Guide", &HomePageGoldCity::Guide)
      .Add("Cat", &HomePageGoldCity::Cat);
}

void HomePageGoldCity::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HomePageGoldCity, HomeToGoldCity));
  table.Add(ZORV_MESSAGE(HomePageGoldCity, StartGoldCityMode));
  table.Add(ZORV_MESSAGE(HomePageGoldCity, ShowGuideAndShine));
}

bool HomePageGoldCity::Unlocked() {
  // The factory's test switch opens the mode whatever the player has travelled. `ChangeColor` and
  // `HomeToGoldCity` both ask here, so the look and the click agree.
  return Factory()->isTestFirstGoldCity() || HomeModeButtonsModes().isUnlockGoldCityMode();
}

// The text on the button itself, without colour codes. For 500 it is the travel text, "500" and
// the unlock word on one line; in Arabic the travel text has its own line, and the unlock word and
// "500" follow on the next.
std::string HomePageGoldCity::LabelLockText(int distance, std::string_view travel, std::string_view unlock, bool arabic) {
  if (arabic) return std::string(travel) + "\n" + std::string(unlock) + " " + std::to_string(distance);
  return std::string(travel) + " " + std::to_string(distance) + " " + std::string(unlock);
}

// The popup's version, with colour codes. For 500 it reads travel text, "500", a bar and the
// unlock word; in Arabic the unlock word comes first, then the bar, "500" and the travel text.
std::string HomePageGoldCity::PopupLockText(int distance, std::string_view travel, std::string_view unlock, bool arabic) {
  const std::string d = std::to_string(distance);
  if (arabic) return std::string(unlock) + "[808080FF]  |  [FFE163FF]" + d + "[00F4FFFF] " + std::string(travel);
  return "[00F4FFFF]" + std::string(travel) + "[FFE163FF] " + d + "[808080FF]  |  [FFFFFFFF]" + std::string(unlock);
}

void HomePageGoldCity::Call4Init() {
  engine::SetActiveIfPresent(shine, false);
  engine::SetActiveIfPresent(Guide, false);
}

void HomePageGoldCity::Call4Show() {
  ViewBase::Call4Show();
  // Hidden again on each showing, since `ShowGuideAndShine` may have left both on. `ChangeColor`
  // comes last because it may turn the shine on.
  engine::SetActiveIfPresent(shine, false);
  engine::SetActiveIfPresent(Guide, false);
  ChangeColor();
}

// Chooses the look by the lock state; the unlocked text is set at size 40, the longer lock text at
// 30. `Cat` is enabled only while the mode is unlocked.
void HomePageGoldCity::ChangeColor() {
  const bool unlocked = Unlocked();
  if (unlocked) {
    Draw(true, {{209, 189, 139, 255}, kWhite, kWhite, {209, 188, 139, 180}, {255, 219, 155, 255}, 40}, {});
    if (Cat) Cat->SetEnabled(true);
    if (MarkOnce(10502)) engine::SetActiveIfPresent(shine, true);
    // Sent on each unlocked showing, not only when the mark above is new.
    HomeAnalytics::Report(AnalyticsEvent::Guide_FirstTimeUnlockGoldCity);
  } else {
    // The distance comes from the statistics service in both the label and the popup, so the two
    // name the same requirement.
    const std::string text = LabelLockText(GameLevelModeStatisticsService::UnlockGoldCityLessTravl(), HomeModeButtonsText("Travel_unlock"),
                                           HomeModeButtonsText("UNLOCK"), Factory()->GetGameDataLocal()->isAR());
    Draw(false, {{80, 77, 48, 255}, {66, 67, 56, 255}, {80, 77, 48, 255}, {80, 72, 39, 180}, {80, 72, 39, 255}, 30}, text);
    if (Cat) Cat->SetEnabled(false);
  }
}

void HomePageGoldCity::HomeToGoldCity() {
  // The lock is tested at the click as well, because a locked button can still be pressed and then
  // has to explain what is missing.
  if (!Unlocked()) {
    HomeModeButtonsPopup(PopupLockText(GameLevelModeStatisticsService::UnlockGoldCityLessTravl(), HomeModeButtonsText("Travel_unlock"), HomeModeButtonsText("UNLOCK"),
                        Factory()->GetGameDataLocal()->isAR()));
    return;
  }
  StartGoldCityMode();
  engine::SetActiveIfPresent(ChooseGame, false);
}

// Opens the page at the player's current gold city level. The lock is tested in `HomeToGoldCity`,
// not here.
void HomePageGoldCity::StartGoldCityMode() {
  OpenPage(this, "UI/EN_CN/EN/Golden_city", "GoldCityPage", true, HomeModeButtonsModes().GetcurGoldCityModeLevel());
  HomeAnalytics::Report(AnalyticsEvent::Guide_FirstTimeEnterGodlCityPage);
}

void HomePageGoldCity::ShowGuideAndShine() {
  engine::SetActiveIfPresent(Guide, true);
  engine::SetActiveIfPresent(shine, true);
}

void HomePageQianChong::DescribeFields(engine::Fields<HomePageQianChong>& fields) {
  fields.Add("SprBG", &HomePageQianChong::SprBG)
      .Add("Sprline", &HomePageQianChong::Sprline)
      .Add("Spricon", &HomePageQianChong::Spricon)
      .Add("LabGO", &HomePageQianChong::LabGO)
      .Add("LabTittle", &HomePageQianChong::LabTittle)
      .Add("LabUnlock", &HomePageQianChong::LabUnlock)
      .Add("ChooseGame", &HomePageQianChong::ChooseGame)
      .Add("Root", &HomePageQianChong::Root)
      .Add("shine", &HomePageQianChong::shine)
      .Add("Guide", &HomePageQianChong::Guide)
      .Add("Eyes", &HomePageQianChong::Eyes)
      .Add("heizi", &HomePageQianChong::heizi);
}

void HomePageQianChong::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HomePageQianChong, HomeToQianChong));
  table.Add(ZORV_MESSAGE(HomePageQianChong, StartGuanQiaMode));
  table.Add(ZORV_MESSAGE(HomePageQianChong, ShowGuideAndShine));
}

// Unlike the gold city's texts, no space is put between the attack text and the number, so any gap
// has to come from the language table. For 300 the order is attack text, "300", bar, unlock word;
// in Arabic it is unlock word, bar, "300", attack text.
std::string HomePageQianChong::PopupLockText(int attack, std::string_view maxAtk, std::string_view unlock, bool arabic) {
  const std::string a = std::to_string(attack);
  if (arabic) return std::string(unlock) + "[808080FF]  |  [FFE163FF]" + a + "[00F4FFFF]" + std::string(maxAtk);
  return "[00F4FFFF]" + std::string(maxAtk) + "[FFE163FF]" + a + "[808080FF]  |  [FFFFFFFF]" + std::string(unlock);
}

void HomePageQianChong::Call4Init() { engine::SetActiveIfPresent(shine, false); }

// The shine is cleared before `ChangeColor`, which turns it on at the first unlocked showing.
void HomePageQianChong::Call4Show() {
  ViewBase::Call4Show();
  engine::SetActiveIfPresent(shine, false);
  ChangeColor();
}

void HomePageQianChong::ChangeColor() {
  const bool unlocked = HomeModeButtonsModes().isUnlockDarkMode();
  if (unlocked) {
    Draw(true, {{160, 160, 160, 255}, kWhite, kWhite, {100, 100, 100, 180}, {100, 100, 100, 255}, 40}, {});
    if (MarkOnce(10512)) engine::SetActiveIfPresent(shine, true);
  } else {
    // The label has no Arabic order of its own.
    const std::string text = HomeModeButtonsText("DarkUnlock_BTH_TIPS") + std::to_string(GameLevelModeStatisticsService::kUnlockDarkModeATK) + " " + HomeModeButtonsText("UNLOCK");
    Draw(false, {{70, 70, 70, 255}, {80, 80, 80, 255}, {70, 70, 70, 255}, {60, 60, 60, 180}, {60, 60, 60, 255}, 30}, text);
  }
  // Set outside the branches, so both decorations follow the lock state in either direction.
  engine::SetActiveIfPresent(Eyes, unlocked);
  engine::SetActiveIfPresent(heizi, unlocked);
}

void HomePageQianChong::HomeToQianChong() {
  if (!HomeModeButtonsModes().isUnlockDarkMode()) {
    HomeModeButtonsPopup(PopupLockText(GameLevelModeStatisticsService::kUnlockDarkModeATK, HomeModeButtonsText("ZorvCommonPopup_PopupTips_DarkUnlock_MaxATK"), HomeModeButtonsText("UNLOCK"),
                        Factory()->GetGameDataLocal()->isAR()));
    return;
  }
  // Marks the guide as done once the player enters the mode by this button; a locked click returns
  // earlier and leaves it unmarked.
  MarkOnce(10500);
  StartGuanQiaMode();
  engine::SetActiveIfPresent(ChooseGame, false);
}

// Passing false for `goldCity` makes `OpenPage` send the dark mode's reset message, with the
// current dark mode level.
void HomePageQianChong::StartGuanQiaMode() {
  OpenPage(this, "UI/EN_CN/EN/DarkPage_NeiGou", "DarkPage", false, HomeModeButtonsModes().GetcurDarkModeLevel());
}

void HomePageQianChong::ShowGuideAndShine() {
  engine::SetActiveIfPresent(Guide, true);
  engine::SetActiveIfPresent(shine, true);
}

// ---- the shop button and the left panel ----

void HomePageRimeShopButton::DescribeFields(engine::Fields<HomePageRimeShopButton>& /*fields*/) {}

// The parts are taken by position: child 1 is the separator, 2 the label and 3 the icon. A missing
// child, or one without the expected component, leaves an empty reference.
void HomePageRimeShopButton::Bind() {
  auto sprite = [this](int index) {
    engine::GameObject* child = HomeModeButtonsChildAt(gameObject(), index);
    auto* found = child != nullptr ? child->GetComponent<engine::AtlasSprite>() : nullptr;
    return found != nullptr ? engine::Ref<engine::AtlasSprite>(found) : engine::Ref<engine::AtlasSprite>();
  };
  rimeShopIcon = sprite(3);
  rimeSeparator = sprite(1);
  engine::GameObject* label = HomeModeButtonsChildAt(gameObject(), 2);
  auto* found = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
  rimeShopLabel = found != nullptr ? engine::Ref<engine::Label>(found) : engine::Ref<engine::Label>();
}

void HomePageRimeShopButton::Start() {
  Bind();
  CheckButton();
}

// Each enabling repaints the button, so a level gained while it was hidden shows. An enabling that
// comes before `Start` has bound the parts does nothing, because `CheckButton` returns without an
// icon.
void HomePageRimeShopButton::OnEnable() { CheckButton(); }

void HomePageRimeShopButton::CheckButton() {
  if (!rimeShopIcon) return;
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // With no default character the level counts as 1, which gives the grey look.
  const int level = role != nullptr ? role->level : 1;
  if (level < 2) {
    Paint(rimeShopIcon, {107, 107, 107, 255});
    // The label is dimmed through its alpha, about 0.71, and keeps its own colour, while the icon
    // and the separator are recoloured. From level 2 on, the full alpha is restored.
    if (rimeShopLabel) rimeShopLabel->SetAlpha(180.0f / 255.0f);
    Paint(rimeSeparator, {107, 107, 107, 255});
  } else {
    Paint(rimeShopIcon, kWhite);
    if (rimeShopLabel) rimeShopLabel->SetAlpha(1.0f);
    Paint(rimeSeparator, {136, 103, 255, 255});
  }
}

void HomePageLeftPanel::DescribeFields(engine::Fields<HomePageLeftPanel>& /*fields*/) {}

void HomePageLeftPanel::Start() {
  // Child 0 holds the panel's content, so this object stays active while the content is shown or
  // hidden. The function key "s008" is looked up once, at `Start`.
  if (engine::GameObject* panel = HomeModeButtonsChildAt(gameObject(), 0)) panel->SetActive(Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s008"));
}
