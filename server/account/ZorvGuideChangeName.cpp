#include "server/account/ZorvGuideChangeName.h"

#include <algorithm>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/text/WhiteSpace.h"
#include "engine/widgets/InputField.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/settings/SettingsNeighbours.h"
#include "core/SecretKeyFactory.h"
#include "core/Trie.h"
#include "ui/UiPages.h"
#include "ui/controls/WidgetFixes.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
ZorvCommonPopup* GuideChangeNameHub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }
void GuideChangeNamePopup(std::string_view key) {
  if (ZorvCommonPopup* hub = GuideChangeNameHub()) hub->ShowLocalizedPopup(key);
}
void GuideChangeNameSpinner(bool shown) {
  if (ZorvCommonPopup* hub = GuideChangeNameHub()) shown ? hub->JuhuaShow(false) : hub->JuhuaHide(false);
}
}  // namespace

void ZorvGuideChangeName::DescribeFields(engine::Fields<ZorvGuideChangeName>& fields) {
  fields.Add("newUsernameLabel", &ZorvGuideChangeName::newUsernameLabel)
      .Add("genderPage", &ZorvGuideChangeName::genderPage)
      .Add("IsChangeData", &ZorvGuideChangeName::IsChangeData);
}

void ZorvGuideChangeName::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvGuideChangeName, ConfirmNewNickName));
  table.Add(ZORV_MESSAGE(ZorvGuideChangeName, CloseGuideChangeName));
}

ZorvGuideChangeName* ZorvGuideChangeName::Open(bool withGender) {
  ZorvCommonPopup* hub = GuideChangeNameHub();
  engine::GameObject* page =
      UiPages::Load(withGender ? kDataPage : kPlainPage, hub != nullptr ? hub->transform() : nullptr, {0.0f, 0.0f, -2000.0f});
  if (page == nullptr) return nullptr;
  page->SetName(withGender ? "ChangeData" : "ChangeNickNamePage");
  auto* naming = page->GetComponent<ZorvGuideChangeName>();
  if (naming == nullptr) {
    engine::Log::Error("ZorvGuideChangeName: the naming page has no ZorvGuideChangeName");
    engine::Object::Destroy(page);
    return nullptr;
  }
  naming->SetIsChangeData(withGender);
  if (withGender && naming->genderPage) naming->genderPage->Inite(false, false);
  page->SetActive(true);
  return naming;
}

std::string ZorvGuideChangeName::EncodeNickName(std::string_view name) {
  std::string plain(name);
  plain.erase(std::remove(plain.begin(), plain.end(), '\n'), plain.end());
  return SecretKeyFactory::DESEnCode(plain);
}

void ZorvGuideChangeName::ConfirmNewNickName() {
  const std::string name(engine::WhiteSpace::Trim(newUsernameLabel ? newUsernameLabel->value() : std::string_view()));
  if (name.empty()) return GuideChangeNamePopup("GiveUserName_UserNameEmpty_Tips");
  if (!UIInputCharFix::Allows(newUsernameLabel.Get(), name)) return;
  if (Trie::getInstanse().isUnlawful(name)) return GuideChangeNamePopup("ZorvCommonPopup_Simptips_HavaSenstiveWord");
  AccountClient* account = Factory()->GetAccountClient();
  if (!account->HasAccountRecord(false)) {
    engine::Log::Error("ZorvGuideChangeName: the stored account record cannot be read; the name is not sent");
    return GuideChangeNamePopup("ZorvCommonPopup_Simptips_HavaSenstiveWord");
  }
  if (IsChangeData) {
    if (!genderPage || !genderPage->ConfirmReturnIsChoosed()) return;
    Factory()->GetGameStatisticsService()->SetIsChangeGenderandName(true);
  }
  GuideChangeNameSpinner(true);
  engine::Ref<ZorvGuideChangeName> self(this);
  (void)account->UpdateNickName(
      EncodeNickName(name),
      [self] {
        if (self) self->SuccessCallBack();
      },
      [self] {
        if (self) self->FailCallBack();
      });
}

void ZorvGuideChangeName::SuccessCallBack() {
  GuideChangeNameSpinner(false);
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  if (guides == nullptr || !guides->IsGuideOccured(7)) SettingsNeighbours::Get().Event(AnalyticsEvent::ChangeName_Click_Btn, {{"value", "1"}});
  if (!IsChangeData) Factory()->GetZorvUserInfoService()->SetNickNameIsChange(true);
  RealCloseGuideChangeName();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_REFRESH_NICKNAME);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_CHECK_FIXNAME);
}

void ZorvGuideChangeName::FailCallBack() { GuideChangeNameSpinner(false); }

void ZorvGuideChangeName::CloseGuideChangeName() {
  SettingsNeighbours::Get().Event(AnalyticsEvent::ChangeName_Click_Btn, {{"value", "2"}});
  RealCloseGuideChangeName();
}

void ZorvGuideChangeName::RealCloseGuideChangeName() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}
