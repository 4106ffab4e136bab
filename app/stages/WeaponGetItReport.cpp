/*
 * Plays one weapon through equip and enhance and another through purchase and transformation, by
 * the page's own buttons on a save of its own, and prints the balances after each step. Rewards
 * are granted before the page is built, and each action waits for the buttons to come free before
 * the next. The result is false when the save could not be started or finished, the page was not
 * built or the buttons stayed frozen; a refused purchase shows only in the printed text.
 */
#include "app/stages/WeaponGetItReport.h"

#include <cstdio>
#include <functional>
#include <string>

#include "core/RewardCode.h"
#include "core/StageSave.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Loop.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "ui/controls/MyButton.h"
#include "engine/widgets/Label.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

constexpr float kWeaponGetItReportFrame = 1.0f / 60.0f;
// The granted weapon (start level 7) and the coin weapon of the content's way table.
constexpr int kGranted = 101;
constexpr int kCoinWeapon = 2;

// Settled: the frames run until the buttons are free again (at most 10 s); false when they stay frozen.
bool Settled() {
  // Two frames run before the first test, so a freeze that starts a frame after the click is not
  // missed.
  engine::Loop::Run(2, kWeaponGetItReportFrame);
  for (int frame = 0; frame < 600 && MyButton::isFreeze(); ++frame) engine::Loop::Step(kWeaponGetItReportFrame);
  return !MyButton::isFreeze();
}

// Gives 0 when the service has no weapon of that id, so the printed lines need no null check.
int Level(int id) {
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(id);
  return weapon != nullptr ? weapon->level : 0;
}

}  // namespace

bool ReportWeaponActions() {
  // Comes before the services are fetched and the rewards granted, so that these act on the
  // stage's save.
  StageSave stage("weapon-actions-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  WeaponService* weapons = factory->GetWeaponService();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  // Past the first guides (the buy guide's free weapon would change the purchase below).
  if (INewbieGuideService* guides = factory->GetNewbieGuideService()) {
    for (int guide : {0, 7, 10201}) guides->BanGuideOccurrence(guide);
  }
  ZorvRewardServiceImpl* rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
  const std::string code = "W" + ThreeDigits(kGranted);
  // Enough of each currency for the steps below, and the weapon that is equipped first.
  for (const auto& [reward, count] : {std::pair<std::string, int>{RewardCode::COINS, 5000}, {RewardCode::DIAMONDS, 100}, {"CardHuanHua", 50}, {code, 1}}) {
    rewards->CollectRewardPure(reward, count);
  }
  auto* page = engine::GameObject::Create("WeaponUi")->AddComponent<WeaponUiController>();
  engine::Loop::Run(2, kWeaponGetItReportFrame);
  // The total multiplier of weapon, equipment and character as the page's label shows it.
  auto shownTotal = [page]() -> std::string {
    // Looked up at each call, not kept, so a label that is missing or not yet built gives "not
    // shown".
    const WeaponBgController* bg = page->weaponBgController.Get();
    return bg != nullptr && bg->totalWeaponMultiple ? bg->totalWeaponMultiple->text() : "not shown";
  };
  auto balances = [&] {
    char text[200];
    // Bounded by the buffer: a longer text is cut at 199 characters, not written past the end.
    std::snprintf(text, sizeof text, "%d coins, %d gems, %d cards; weapon %d equipped; total multiplier %s", user->GetCoinCount(),
                  user->GetDiamondCount(), user->GetHuanHuaCardCount(), weapons->GetDefaultWeaponId(), shownTotal().c_str());
    return std::string(text);
  };
  // Without its manager the page cannot be played; the stage is marked failed, but the cleanup at
  // the end still runs.
  if (!page->weaponManager) {
    std::printf("zorv: weapon actions: the page could not be built\n");
    ran = false;
  } else {
    page->ShowWeaponManager();
    bool free = Settled();
    std::printf("zorv: weapon actions: granted 5000 coins, 100 gems, 50 cards and weapon %d (level %d), the page opened: %s\n", kGranted,
                Level(kGranted), balances().c_str());
    // One action as a player does it: select the weapon, let the page follow for two frames, then
    // press the button, which acts on the selected weapon.
    auto step = [&](int weaponId, const std::function<void()>& act) {
      page->ClickWeaponCallBack(weaponId, false);
      engine::Loop::Run(2, kWeaponGetItReportFrame);
      act();
      // Settled stands on the left so that its frames run even after an earlier step stayed
      // frozen; the other way round, && would skip the wait.
      free = Settled() && free;
    };
    step(kGranted, [page] { page->ClickEquipButton(); });
    std::printf("zorv: weapon actions: equipped weapon %d: %s\n", kGranted, balances().c_str());
    step(kGranted, [page] { page->ClickEnhanceButton(); });
    std::printf("zorv: weapon actions: enhanced weapon %d to level %d: %s\n", kGranted, Level(kGranted), balances().c_str());
    // The way is only looked up for the printed line; the button finds its own. Null prints "none"
    // and a price of 0.
    const WeaponGetWay* way = WayOf(kCoinWeapon);
    step(kCoinWeapon, [page] { page->ClickGetItButton(); });
    // Fetched after the purchase, and read again after the transformation below; a null here
    // prints as not owned and not transformed.
    const Weapon* got = weapons->GetWeaponByWeaponId(kCoinWeapon);
    std::printf("zorv: weapon actions: got weapon %d by its way (%s, %s %s %d): %s at level %d; %s\n", kCoinWeapon,
                way != nullptr ? way->way.c_str() : "none", way != nullptr ? way->getway.c_str() : "-",
                way != nullptr ? way->costtype.c_str() : "-", way != nullptr ? way->price : 0,
                got != nullptr && got->isOwned ? "owned" : "not owned", Level(kCoinWeapon), balances().c_str());
    step(kCoinWeapon, [page] { page->ClickHuanHuaButton(); });
    std::printf("zorv: weapon actions: transformed weapon %d: %s at level %d; %s\n", kCoinWeapon,
                got != nullptr && got->isHuanHua ? "transformed" : "not transformed", Level(kCoinWeapon), balances().c_str());
    // One frozen step is enough: free stays false once any step has failed to settle.
    if (!free) {
      std::printf("zorv: weapon actions: the buttons stayed frozen\n");
      ran = false;
    }
    page->WeaponManagerToHome();
  }
  engine::Object::Destroy(page->gameObject());
  engine::Loop::Run(1, kWeaponGetItReportFrame);
  // The freeze is shared by all buttons and outlives this page, so it is lifted for whatever runs
  // next.
  MyButton::SetIsFreeze(false);
  // Finish is called first so that the save is closed even when the run has already failed.
  return stage.Finish() && ran;
}
