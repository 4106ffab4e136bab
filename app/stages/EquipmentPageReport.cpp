/*
 * Takes the outfit page through a trial that runs out and the purchase of the part it leaves
 * missing. The stage's clock is moved by hand to end the trial, while the loop runs frames for the
 * page, its popup and the multiplier label to catch up. Values are captured before and after the
 * purchase and printed together, so the order of the captures matters as much as that of the
 * calls. Waits on the interface are bounded, so a stuck page ends in a printed line and not in a
 * hang.
 */
#include "app/stages/EquipmentPageReport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

constexpr float kEquipmentPageReportFrame = 1.0f / 60.0f;

std::string WornParts(EquipmentService* outfits) {
  std::string worn;
  for (const EquipmentPart* part : outfits->GetDefaultEquipmentParts()) {
    // A slot with no part prints as a dash, which keeps the later parts in their positions.
    worn += std::string(worn.empty() ? "" : " ") + (part != nullptr ? part->equipmentPartId : "-");
  }
  return worn;
}

int CompleteSets(EquipmentService* outfits) {
  int complete = 0;
  for (const Equipment* set : outfits->GetAllEquipmentsByCharacter(0)) {
    // A set counts only when character 0 has all its parts, so buying the last missing part raises
    // the total by one.
    complete += outfits->GetAllEquipmentPartsReturnInfo(std::to_string(set->equipmentId), 0).isGetAll ? 1 : 0;
  }
  return complete;
}

std::string LabelOf(const engine::Ref<engine::Label>& label) { return label ? label->text() : "(none)"; }

}  // namespace

bool ReportEquipmentPage() {
  StageSave stage("outfit-page-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc}, [] { DBSkinOpt::DoClear(); });
  // A reference to the stage's clock: assigning to it below moves the stage's own time.
  engine::DateTime& clock = stage.clock;
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EquipmentService* outfits = factory->GetEquipmentService();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  outfits->GetDefaultEquipmentParts();
  // The coin-priced set: three parts owned, the fourth on a one-minute trial.
  for (const char* part : {"e10_0", "e10_1", "e10_2"}) outfits->SetEquipmentPartToOwn(part, 0);
  outfits->SetEquipmentPartToTry(true, "e10_3", 0);
  // The trial's end is stored as ticks, 60 seconds past the stage's noon, which is 12:01:00.
  factory->GetGameStatisticsService()->SetTryClothTime("e10_3", (clock + engine::TimeSpan::FromSeconds(60)).ticks());
  // Adds the difference, so the balance is 6000 whatever the save began with.
  user->AddCoinCount(6000 - user->GetCoinCount());

  engine::WidgetRoot* root = engine::WidgetRoot::Create("UI Root Outfits");
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  auto* controller = engine::GameObject::Create("EquipmentUiController")->AddComponent<EquipmentUiController>();
  controller->transform()->SetParent(root->transform(), false);
  // The controller gets a frame of its own before the notice to show the page is posted.
  engine::Loop::Run(1, kEquipmentPageReportFrame);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
  engine::Loop::Run(30, kEquipmentPageReportFrame);
  if (controller->page() == nullptr) {
    std::printf("zorv: outfit page: the page could not be built\n");
    ran = false;
  } else {
    // Three readings joined by arrows: on arrival, ten frames after the integrity page is opened,
    // and ten frames after it is closed.
    std::string layouts = controller->IsOpenLayout() ? "open" : "closed";
    controller->OpenIntegrityPage();
    engine::Loop::Run(10, kEquipmentPageReportFrame);
    layouts += std::string(" -> ") + (controller->IsOpenLayout() ? "open" : "closed");
    controller->CloseEquipmentIntegrityPage();
    engine::Loop::Run(10, kEquipmentPageReportFrame);
    layouts += std::string(" -> ") + (controller->IsOpenLayout() ? "open" : "closed");
    controller->ClickEquipmentPart(3, "e10_3", {});
    engine::Loop::Run(2, kEquipmentPageReportFrame);
    std::printf("zorv: outfit page: layouts %s; wears %s (e10_3 on trial)\n", layouts.c_str(), WornParts(outfits).c_str());

    // Moves the clock to 12:01:01, one second past the trial's end; the two frames after it let
    // the game act on the new time.
    clock = clock + engine::TimeSpan::FromSeconds(61);
    engine::Loop::Run(2, kEquipmentPageReportFrame);
    // Read before EquipPart, so it shows what the expiry alone left on.
    const std::string afterTrial = WornParts(outfits);
    auto* container = controller->page()->GetComponent<EquipmentUIContainer>();
    container->EquipPart();
    const std::string listed = controller->noHavePartStringList && !controller->noHavePartStringList->empty()
                                   ? controller->noHavePartStringList->front()
                                   : std::string("nothing");
    // These three are taken before GetNoHavePart, since that call makes the purchase they are
    // compared with.
    const int coinsBefore = user->GetCoinCount();
    const int setsBefore = CompleteSets(outfits);
    const std::string labelBefore = LabelOf(controller->totalMultipleLabel);
    container->GetNoHavePart();
    const int coinsAfter = user->GetCoinCount();
    container->AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage();
    ScoreMultiplierPanel* panel = nullptr;
    if (engine::GameObject* found = engine::GameObject::Find("ScoreMultiplierPanel")) panel = found->GetComponent<ScoreMultiplierPanel>();
    // Waits at most 600 frames, ten seconds of game time, for the panel to be active and the
    // buttons to be free. Without a panel the wait runs its full length and the gain prints as
    // none.
    for (int frame = 0; frame < 600 && (panel == nullptr || !panel->gameObject()->activeSelf() || MyButton::isFreeze()); ++frame) {
      engine::Loop::Run(1, kEquipmentPageReportFrame);
    }
    const std::string gain = panel != nullptr ? "+" + std::to_string(panel->endScoreMultiple) : std::string("none");
    if (panel != nullptr) panel->ComfirmClicle();
    // The label counts the gain up on top of its base, then settles at the game-start multiplier.
    std::string highest = labelBefore;
    // Runs at least 120 frames so that the count-up has time to begin even if the buttons are free
    // at once, then goes on while they are frozen, up to 600.
    for (int frame = 0; frame < 600 && (frame < 120 || MyButton::isFreeze()); ++frame) {
      engine::Loop::Run(1, kEquipmentPageReportFrame);
      const std::string now = LabelOf(controller->totalMultipleLabel);
      // Longer text counts as higher, and text order decides only between equal lengths. Plain
      // text order would put 98 above 105; by length 105 wins.
      if (now.size() > highest.size() || (now.size() == highest.size() && now > highest)) highest = now;
    }
    std::printf("zorv: outfit page: the trial ran out (wears %s); the save lists %s; coins %d -> %d; sets complete %d -> %d; "
                "popup %s; multiplier label %s, counted up to %s, then %s\n",
                afterTrial.c_str(), listed.c_str(), coinsBefore, coinsAfter, setsBefore, CompleteSets(outfits), gain.c_str(),
                labelBefore.c_str(), highest.c_str(), LabelOf(controller->totalMultipleLabel).c_str());
    if (MyButton::isFreeze()) {
      std::printf("zorv: outfit page: the buttons stayed frozen\n");
      ran = false;
    }
    controller->EquipmentManagerToHome();
  }
  engine::Object::Destroy(root->gameObject());
  engine::Loop::Run(1, kEquipmentPageReportFrame);
  // The freeze is a static shared by all buttons, so it is lifted here for whatever runs after
  // this stage.
  MyButton::SetIsFreeze(false);
  // Finish is evaluated first, so the stage is closed even when ran is already false.
  return stage.Finish() && ran;
}
