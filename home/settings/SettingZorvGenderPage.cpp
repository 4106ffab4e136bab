/*
 * Lets the player pick one of four genders and commits the pick on confirm. Inite sets the host
 * flags and optional action, clears the marks and colours the icons; a choose message then records
 * a pending gender through ShowXuanZhong. ConfirmReturnIsChoosed stores it, reports progress and,
 * when a host flag is set, spends the change and closes the page. Until that confirm the pick
 * lives only in this component.
 */
#include "home/settings/SettingZorvGenderPage.h"

#include <utility>

#include "core/services/MissionType.h"
#include "core/services/ProgressReports.h"
#include "core/services/ZorvDailyTaskService.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "home/settings/SettingsKit.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

void SettingZorvGenderPage::DescribeFields(engine::Fields<SettingZorvGenderPage>& fields) {
  using C = SettingZorvGenderPage;
  fields.Add("XuanZhongMale", &C::XuanZhongMale)
      .Add("XuanZhongFemale", &C::XuanZhongFemale)
      .Add("XuanZhongUnknow", &C::XuanZhongUnknow)
      .Add("XuanZhongSecret", &C::XuanZhongSecret)
      .Add("SprMale", &C::SprMale)
      .Add("SprFemale", &C::SprFemale)
      .Add("SprUnknow", &C::SprUnknow)
      .Add("SprSecret", &C::SprSecret)
      .Add("ChangeGenderPageInSetting", &C::ChangeGenderPageInSetting)
      .Add("ChangeGenderPageInPopup", &C::ChangeGenderPageInPopup);
}

void SettingZorvGenderPage::Messages(engine::MessageTable& table) {
  using C = SettingZorvGenderPage;
  table.Add(ZORV_MESSAGE(C, ChooseMale));
  table.Add(ZORV_MESSAGE(C, ChooseFemale));
  table.Add(ZORV_MESSAGE(C, ChooseUnknow));
  table.Add(ZORV_MESSAGE(C, ChooseSecret));
  table.Add(ZORV_MESSAGE(C, Confirm));
}

SettingZorvGenderPage* SettingZorvGenderPage::OpenPopup() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  // Without a hub the popup is loaded with no parent.
  engine::GameObject* popup = UiPages::Load(kPopupTemplate, hub != nullptr ? hub->transform() : nullptr, {0.0f, 0.0f, -2000.0f});
  if (popup == nullptr) return nullptr;
  auto* page = popup->GetComponent<SettingZorvGenderPage>();
  if (page == nullptr) {
    // A template lacking this component is of no use here, so the loaded object is destroyed
    // rather than left in the scene.
    engine::Object::Destroy(popup);
    return nullptr;
  }
  page->Inite(true, false);
  popup->SetActive(true);
  return page;
}

void SettingZorvGenderPage::Inite(bool value, bool val, std::function<void()> action) {
  ChangeGenderPageInSetting = value;
  ChangeGenderPageInPopup = val;
  // An empty action leaves one set earlier in place; it does not cancel it.
  if (action) IsChangeGenderPageCallBack = std::move(action);
  CloseAllXuanZhong();
  SetGenderSprColor();
}

void SettingZorvGenderPage::CloseAllXuanZhong() {
  for (auto* mark : {&XuanZhongMale, &XuanZhongFemale, &XuanZhongUnknow, &XuanZhongSecret}) settings_kit::SetActive(mark->Get(), false);
}

void SettingZorvGenderPage::SetGenderSprColor() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  for (auto* sprite : {&SprMale, &SprFemale, &SprUnknow, &SprSecret}) {
    if (engine::AtlasSprite* shown = sprite->Get()) {
      shown->SetColor(engine::Color::FromColor32(stats->GetGenderIconColor(shown->spriteName())));
    }
  }
}

void SettingZorvGenderPage::ShowXuanZhong(ZorvGender gender) {
  // Clearing first keeps at most one mark lit when the player changes their pick.
  CloseAllXuanZhong();
  TempZorvGender = gender;
  IsChoosed = true;
  switch (gender) {
    case ZorvGender::UNKNOW: settings_kit::SetActive(XuanZhongUnknow.Get(), true); break;
    case ZorvGender::FEMALE: settings_kit::SetActive(XuanZhongFemale.Get(), true); break;
    case ZorvGender::SECRET: settings_kit::SetActive(XuanZhongSecret.Get(), true); break;
    case ZorvGender::MALE: settings_kit::SetActive(XuanZhongMale.Get(), true); break;
  }
}

bool SettingZorvGenderPage::ConfirmReturnIsChoosed() {
  // TempZorvGender starts as SECRET, so without this test a confirm with no pick would store
  // SECRET.
  if (!IsChoosed) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowLocalizedPopup("ZorvCommonPopup_ChangeGender_Confirm_Tip");
    }
    return false;
  }
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  stats->SetPlayerGender(TempZorvGender);
  ReportMission(MissionType::FixGender, 1);
  if (TempZorvGender == ZorvGender::SECRET) ReportDailyTask(ZorvDailyTaskType::FixGender, 1);
  // With neither flag set the page stays open and the change is not spent; the caller acts on the
  // true result.
  if (!ChangeGenderPageInSetting && !ChangeGenderPageInPopup) return true;
  stats->SetIsChangeGender(true);
  // The member is emptied before the action runs, so a confirm from inside it cannot run it again,
  // and an action it installs is kept.
  if (auto pending = std::exchange(IsChangeGenderPageCallBack, nullptr)) pending();
  HideThisGobj();
  return true;
}

void SettingZorvGenderPage::HideThisGobj() {
  // With the flag set the object is only deactivated and keeps its state; otherwise it is
  // destroyed.
  if (ChangeGenderPageInSetting) {
    gameObject()->SetActive(false);
  } else {
    engine::Object::Destroy(gameObject());
  }
}
