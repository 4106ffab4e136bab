#include "weapons/page/WeaponPageFixture.h"

#include "core/ZorvServiceFactory.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"

using namespace weapon_page_test;
using Quillon::PlayerPrefs;

namespace {

TEST(WeaponPageLayoutTest, EachScreenClassTakesItsRowsAndTheDefaultsElsewhere) {
  using R = ResolutionType;
  struct Case {
    R screen;
    float clipY, modelY, modelScale, buttonY, infoY, maxY, startPreviewY, openingPreviewY, startScale, fullScale;
  };
  const Case cases[] = {
      {R::iPX, 0.094f, -400, 1.15f, -557, -354, 7535, 280, 295, 0.3f, 1.2f},
      {R::Samsun, 0.068f, -400, 1.15f, -557, -354, 7535, 280, 295, 0.3f, 1.2f},
      // Sony's own positions, the iPX class's preview, full scale, info window and bounds.
      {R::SonyXperia1, 0.061f, -480, 1.15f, -750, -354, 7535, 280, 295, 0.3f, 1.2f},
      {R::HuaWei, 0.066f, -336, 1.05f, -542, -301, 7697, 280, 280, 0.3f, 1.0f},
      {R::iPad, 0.07f, -265, 1.0f, -400, -230, 7697, -262, -262, 0.9f, 1.0f},
      {R::iphone, 0.07f, -265, 1.0f, -400, -230, 7697, 280, 280, 0.3f, 1.0f},
      {R::PadProHeng, 0.07f, -265, 1.0f, -400, -230, 7697, 280, 280, 0.3f, 1.0f},
  };
  for (const Case& c : cases) {
    const WeaponPageLayout l = WeaponPageLayout::ForClass(c.screen);
    SCOPED_TRACE(std::string(ResolutionTypeName(c.screen)));
    EXPECT_FLOAT_EQ(l.normal.y, c.clipY);
    EXPECT_FLOAT_EQ(l.weaponModelPointPOS.y, c.modelY);
    EXPECT_FLOAT_EQ(l.weaponModelPointSCAL, c.modelScale);
    EXPECT_FLOAT_EQ(l.weaponButtonPOS.y, c.buttonY);
    EXPECT_FLOAT_EQ(l.WeaponInfoWindowToPosition.y, c.infoY);
    EXPECT_FLOAT_EQ(l.MaxtargetPosY, c.maxY);
    EXPECT_FLOAT_EQ(l.StartWeapon3dTouchToPosition.y, c.startPreviewY);
    EXPECT_FLOAT_EQ(l.openingStartWeapon3dTouchToPosition.y, c.openingPreviewY);
    EXPECT_FLOAT_EQ(l.startscal, c.startScale);
    EXPECT_FLOAT_EQ(l.maxscal, c.fullScale);
  }
  EXPECT_FLOAT_EQ(WeaponPageLayout::ForClass(R::SonyXperia1).Weapon3dTouchToPosition.y, -452.0f);
  EXPECT_FLOAT_EQ(WeaponPageLayout::ForClass(R::HuaWei).Weapon3dTouchToPosition.y, -230.0f);
}

TEST_F(WeaponPageTest, RowsAndTheLastRowsCellsFollowTheWeaponCount) {
  struct Case {
    int count, normalRows, normalLast, openRows, openLast;
  };
  for (const Case& c : {Case{11, 6, 1, 3, 3}, Case{12, 6, 2, 3, 4}}) {
    SCOPED_TRACE(c.count);
    UseWeapons(Weapons(c.count));
    WeaponUiController* page = MakePage();
    EXPECT_EQ(page->gridClose->GetComponent<WeaponListWrapContent>()->minIndex, 1 - c.normalRows);
    EXPECT_EQ(page->gridOpen->GetComponent<WeaponListWrapContent>()->minIndex, 1 - c.openRows);
    engine::GameObject* row = page->gridClose->transform()->GetChild(0)->gameObject();
    page->ResetWeaponById(c.normalRows - 1, row);
    EXPECT_EQ(ShownCells(row), c.normalLast);
    // A row past the last shows the last row.
    page->ResetWeaponById(c.normalRows + 3, row);
    EXPECT_EQ(ShownCells(row), c.normalLast);
    EXPECT_EQ(row->transform()->GetChild(0)->gameObject()->name(),
              std::to_string(weapons()->GetSortedAllWeapons()[static_cast<std::size_t>(2 * (c.normalRows - 1))]->locUniqueId));
    // The list adapter (started with the shown page) fills a row it moved with row -(real index).
    page->ShowWeaponManager();
    Step();
    auto* adapter = page->gridClose->GetComponent<WeaponListWrapContent>();
    ASSERT_TRUE(adapter->onInitializeItem);
    adapter->onInitializeItem(row, 0, -2);
    EXPECT_EQ(row->transform()->GetChild(1)->gameObject()->name(),
              std::to_string(weapons()->GetSortedAllWeapons()[5]->locUniqueId));
    page->ResetOpenPanel();
    engine::GameObject* openRow = page->gridOpen->transform()->GetChild(0)->gameObject();
    page->ResetWeaponById(c.openRows - 1, openRow);
    EXPECT_EQ(ShownCells(openRow), c.openLast);
    // A negative row changes nothing.
    page->ResetWeaponById(-1, openRow);
    EXPECT_EQ(ShownCells(openRow), c.openLast);
    engine::Object::Destroy(page->gameObject());
    Step();
  }
}

TEST_F(WeaponPageTest, TwoOpeningsInARowEndAlike) {
  UseWeapons(Weapons(12));
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60);
  const engine::Vector3 modelPoint = page->weaponModelPoint->transform()->localPosition();
  const engine::Vector3 panel = page->weaponButton()->transform()->localPosition();
  const float scroll = page->lastSpringTarget.y;
  // Between the openings the player selects, opens the expanded list and scrolls.
  page->ClickWeaponCallBack(5, false);
  page->scrollViewClose->SetActive(false);
  page->scrollViewOpen->SetActive(true);
  page->weaponModelPoint->transform()->SetLocalPosition({1, 2, 3});
  page->ShowWeaponManager();
  Step(60);
  EXPECT_EQ(page->currentWeaponId, weapons()->GetDefaultWeaponId());
  EXPECT_EQ(page->weaponModelPoint->transform()->localPosition(), modelPoint);
  EXPECT_EQ(page->weaponButton()->transform()->localPosition(), panel);
  EXPECT_FLOAT_EQ(page->lastSpringTarget.y, scroll);
  EXPECT_TRUE(page->scrollViewClose->activeSelf());
  EXPECT_FALSE(page->scrollViewOpen->activeSelf());
  EXPECT_EQ(page->WeaponModel->name(), "Weapon/W" + weapon_page::ThreeDigits(page->currentWeaponId));
}

TEST_F(WeaponPageTest, TheOpeningScrollFollowsTheBestLevelTravelAndCoins) {
  // Weapons 1 and 2 at level 6; the equipped weapon 0 sits in row 0.
  std::string rows = PageRow(0, 0, 1, 12) + PageRow(1, 1, 6, 12) + PageRow(2, 1, 6, 12);
  for (int id = 3; id < 9; ++id) rows += PageRow(id, 2, 1, 12);
  UseWeapons(rows);
  weapons()->SetWeaponToOwn(1);
  weapons()->SetWeaponLevel(1, 6);
  GameStatisticsService* statistics = weapon_page::Statistics();
  Factory()->GetZorvUserInfoService()->AddCoinCount(10000);
  statistics->SetMaxTravel(6);
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60 * 4);  // the multiplier rose since no visit: its gain sequence runs the guide check at its end
  EXPECT_FLOAT_EQ(page->lastSpringTarget.y, 4945.0f);
  // Travel below the best level: the equipped weapon's row, clamped to the bounds.
  statistics->SetMaxTravel(1);
  page->ShowWeaponManager();
  EXPECT_FLOAT_EQ(page->lastSpringTarget.y, page->ScrollTargetForRow(page->GetDefaltWeaponRowIndex()));
  EXPECT_FLOAT_EQ(page->ScrollTargetForRow(0), 341.0f);
  EXPECT_FLOAT_EQ(page->ScrollTargetForRow(10), 1952.0f);
  EXPECT_FLOAT_EQ(page->ScrollTargetForRow(100), 7697.0f);
}

TEST_F(WeaponPageTest, CellsShowTheirWeaponsBadges) {
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 1, 12, "AddFreeCoin", "blade") + PageRow(2, 1, 1, 12, "AddFreeCoin") + PageRow(3, 2, 2, 12) +
             PageRow(4, 2, 3, 12) + PageRow(5, 3, 2, 12));
  PageWeapons::ways = {{"w002", WayRow("Shop", "buy", "q000", 50)},
                       {"w003", WayRow("event", "none", "q000", 0)},
                       {"w004", WayRow("sale", "buy", "WatchAD", 3)},
                       {"w005", WayRow("Shop", "buy", "q000", 50)}};
  WeaponService* w = weapons();
  w->SetWeaponToOwn(1);
  w->SetWeaponLevel(1, 1);
  w->SetWeaponIsTryOrNot(5, true);
  w->SetWeaponToOwn(2);
  w->SetWeaponToHuanHua(2);
  Factory()->GetZorvUserInfoService()->AddCoinCount(100);
  WeaponUiController* page = MakePage();
  engine::GameObject* row = page->gridClose->transform()->GetChild(0)->gameObject();
  WeaponSelfController* cell = Cell(row, 0);
  auto init = [&](int id) { cell->InitSingleWeapon(w->GetWeaponByWeaponId(id), false, false, nullptr, nullptr, true); };

  init(1);  // owned, buff and blade effect
  EXPECT_TRUE(cell->GobjBuffBtn->activeSelf());
  EXPECT_FLOAT_EQ(cell->GobjBuffBtn->transform()->localPosition().x, 21.0f);
  EXPECT_TRUE(cell->GobjEffect->activeSelf());
  EXPECT_EQ(cell->SprWeaponBg->GetComponent<engine::AtlasSprite>()->spriteName(), "Player_wuqiliebiao_bg_Lv");
  EXPECT_EQ(cell->gameObject()->name(), "1");

  init(2);  // transformed: no divider, no limit
  EXPECT_FALSE(cell->GobjAtk_XieGang->activeSelf());
  EXPECT_FALSE(cell->WeaponMaxAtk->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(cell->GobjBuffBtn->transform()->localPosition().x, 47.0f);

  init(5);  // on trial: quality background, no new or max badge
  EXPECT_EQ(cell->SprWeaponBg->GetComponent<engine::AtlasSprite>()->spriteName(), "Player_wuqiliebiao_bg_Zi");
  EXPECT_FALSE(cell->GobjNew->activeSelf());
  EXPECT_FALSE(cell->GobjMax->activeSelf());

  init(3);  // an event weapon: its type icon, greyed background
  EXPECT_TRUE(cell->SprType->activeSelf());
  EXPECT_EQ(cell->SprType->GetComponent<engine::AtlasSprite>()->spriteName(), "Event_icon_min");
  EXPECT_EQ(cell->SprWeaponBg->GetComponent<engine::AtlasSprite>()->spriteName(), "Player_wuqiliebiao_bg_Wu");
  EXPECT_FALSE(cell->GobjFree->activeSelf());

  init(4);  // a sale row watched for: free and the shop icon
  EXPECT_TRUE(cell->GobjFree->activeSelf());
  EXPECT_EQ(cell->SprType->GetComponent<engine::AtlasSprite>()->spriteName(), "Player_Icon_Shop_Big");

  // A coin weapon exactly one level above the best owned one, affordable: "13_BUY".
  w->SetWeaponNotToOwn(5);
  w->SetWeaponIsTryOrNot(5, false);
  init(5);
  EXPECT_TRUE(cell->GobjFree->activeSelf());  // the "Shop" way
  EXPECT_FALSE(cell->SprType->activeSelf());
  EXPECT_TRUE(cell->GobjBuy->activeSelf());
  Factory()->GetZorvUserInfoService()->AddCoinCount(-100);
  init(5);
  EXPECT_FALSE(cell->GobjBuy->activeSelf());
  // During the buy guide the coin weapon of start level 2 shows it, affordable or not.
  cell->InitSingleWeapon(w->GetWeaponByWeaponId(5), false, true, nullptr, nullptr, false);
  EXPECT_TRUE(cell->GobjBuy->activeSelf());
}

TEST_F(WeaponPageTest, ThePanelShowsTheButtonsOfTheWeaponsState) {
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 2, 1, 13) + PageRow(2, 1, 1, 11, "AddFreeCoin") + PageRow(3, 1, 1, 12, "AddFreeCoin", "blade"));
  WeaponService* w = weapons();
  w->SetWeaponToOwn(1);
  w->SetWeaponLevel(1, 13);
  WeaponUiController* page = MakePage();
  WeaponButtonController* panel = page->weaponButtonController.Get();
  ASSERT_NE(panel, nullptr);
  // Level 13 at its top: the transform button once transformation is unlocked, else neither.
  panel->RefreshWeaponButton(*w->GetWeaponByWeaponId(1), false, false, nullptr, false);
  EXPECT_EQ(panel->GobjHuanHua->activeSelf(), w->isUnlockHuanHua());
  EXPECT_FALSE(panel->maxMark->activeSelf());
  // An owned weapon at a top below 12 and not below the best: the max mark, the top score.
  w->SetWeaponToOwn(2);
  w->SetWeaponLevel(2, 11);
  w->SetWeaponLevel(1, 1);
  panel->RefreshWeaponButton(*w->GetWeaponByWeaponId(2), false, false, nullptr, false);
  EXPECT_TRUE(panel->maxMark->activeSelf());
  EXPECT_FALSE(panel->GobjHuanHua->activeSelf());
  EXPECT_EQ(panel->LabenhanceInfo->text(), "+30");
  // A buff without an effect sits at x 226.
  EXPECT_TRUE(panel->GobjBuffFather->activeSelf());
  EXPECT_FLOAT_EQ(panel->GobjBuffFather->transform()->localPosition().x, 226.0f);
  EXPECT_FALSE(panel->GobjEffctFather->activeSelf());
  // On trial: equip, the trial mark and countdown, no get-it, and the get way still drawn.
  PageWeapons::ways = {{"w003", WayRow("Shop", "buy", "q000", 50)}};
  w->SetWeaponIsTryOrNot(3, true);
  const Weapon* tried = w->GetWeaponByWeaponId(3);
  panel->RefreshWeaponButton(*tried, false, false, page->GetWay(*tried), false);
  EXPECT_TRUE(panel->equipButton->activeSelf());
  EXPECT_TRUE(panel->GobjShiyong->activeSelf());
  EXPECT_TRUE(panel->LabShiyongEndTime->gameObject()->activeSelf());
  EXPECT_FALSE(panel->getItButton->activeSelf());
  EXPECT_EQ(panel->shownGetWayRow, 3);
  EXPECT_FLOAT_EQ(panel->GobjBuffFather->transform()->localPosition().x, 180.0f);
  // Score additions: a start level above the level adds nothing.
  Weapon odd = *w->GetWeaponByWeaponId(1);
  odd.startlevel = 5;
  odd.level = 3;
  EXPECT_EQ(WeaponButtonController::ScoreAddition(odd), 0);
}

TEST_F(WeaponPageTest, TheGetWayDisplayTakesTheFirstRowThatHolds) {
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(3, 1, 1, 12) + PageRow(7, 1, 5, 12) + PageRow(202, 3, 5, 12));
  WeaponUiController* page = MakePage();
  WeaponButtonController* panel = page->weaponButtonController.Get();
  weapons()->SetWeaponToOwn(3);
  struct Case {
    WeaponGetWay way;
    int row;
  };
  const Case cases[] = {
      {WayRow("sale", "buy", "WatchAD", 3), 1},  // the watch progress comes before the sale
      {WayRow("Other", "buy", "ATKWatchAD", 3), 21},  // attack too low: the priced buy's lock
      {WayRow("sale", "buy", "q002", 6), 2},
      {WayRow("Shop", "buy", "q000", 50), 3},
      {WayRow("event", "buy", "q000", 0), 4},
      {WayRow("x", "buy", "levelmode", 3), 5},
      {WayRow("x", "buy", "goldcitymode", 3), 6},
      {WayRow("ClollectWeapon", "buy", "bling", 3), 7},
      {WayRow("BrokenWeapon", "buy", "q000", 0), 8},
      {WayRow("unknow", "buy", "q000", 0), 9},
      {WayRow("douyin", "buy", "q000", 0), 10},
      {WayRow("LeiJiWatchAdTimes", "buy", "q000", 5), 11},
      {WayRow("LeiJiEventTimes", "buy", "q000", 5), 12},
      {WayRow("HuoDongShop", "buy", "SummerShop", 0), 13},
      {WayRow("BattlePass", "buy", "q000", 0), 14},
      {WayRow("Meiyuan", "buy", "q002", 30), 15},
      {WayRow("MaxTravel", "buy", "q000", 70), 16},
      {WayRow("x", "buy", "ShiMing", 0), 17},
      {WayRow("YueKa", "buy", "q000", 0), 18},
      {WayRow("DailyMission", "buy", "q000", 0), 19},
      {WayRow("SuperBox", "buy", "q000", 0), 20},
      {WayRow("Other", "buy", "q001", 80), 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way.way + "/" + c.way.costtype);
    panel->currentWeaponId = 7;
    panel->NewGetItWayShow(c.way);
    EXPECT_EQ(panel->shownGetWayRow, c.row);
  }
  // The attack lock of an ATK watch-ad row names the start level; a coin row needs one less.
  panel->NewGetItWayShow(WayRow("Other", "buy", "ATKWatchAD", 3));
  EXPECT_TRUE(panel->Trans_ATK_enough->activeSelf());
  EXPECT_FALSE(panel->getItButton->activeSelf());
  EXPECT_NE(weapon_page::LabelOf(weapon_page::At(panel->Trans_ATK_enough->transform(), "Desc/ATKLimit"))->text().find(">= 5"),
            std::string::npos);
  panel->NewGetItWayShow(WayRow("Other", "buy", "q000", 80));
  EXPECT_NE(weapon_page::LabelOf(weapon_page::At(panel->Trans_ATK_enough->transform(), "Desc/ATKLimit"))->text().find(">= 4"),
            std::string::npos);
  // A "MaxTravel" row not reached keeps the get-it button beside the requirement.
  panel->NewGetItWayShow(WayRow("MaxTravel", "buy", "q000", 70));
  EXPECT_TRUE(panel->GobjMaxTravel->activeSelf());
  EXPECT_TRUE(panel->getItButton->activeSelf());
  // A weapon never watched for counts 1; a price below 1 shows the bar full.
  panel->NewGetItWayShow(WayRow("x", "buy", "WatchAD", 3));
  EXPECT_EQ(panel->m_labCost->text(), "1/3");
  panel->NewGetItWayShow(WayRow("x", "buy", "WatchAD", 0));
  EXPECT_FLOAT_EQ(panel->m_slideCost->value(), 1.0f);
  // Weapon 202 waits for weapon 3 owned outright.
  weapons()->SetWeaponNotToOwn(3);
  panel->currentWeaponId = 202;
  panel->NewGetItWayShow(WayRow("Other", "buy", "q001", 80));
  EXPECT_EQ(panel->shownGetWayRow, 0);
  EXPECT_TRUE(panel->GobjPiKABthUnlockTips->activeSelf());
}

TEST_F(WeaponPageTest, TheTotalMultiplierCountsUpInTimeForItsIncrease) {
  UseWeapons(Weapons(3));
  WeaponUiController* page = MakePage();
  WeaponBgController* bg = page->weaponBgController.Get();
  struct Case {
    int count;
    float seconds;
  };
  for (const Case& c : {Case{1, 0.8f}, Case{40, 0.02f}, Case{-4, 0.2f}}) {
    SCOPED_TRACE(c.count);
    int guided = 0;
    bg->counttoAnim(bg, c.count, 0.35f, [&guided] { ++guided; }, nullptr);
    const std::string target = "+" + std::to_string(35 + c.count);
    Step(static_cast<int>(std::floor(c.seconds * 60.0f)) - 1);
    EXPECT_EQ(guided, 0);
    Step(3);
    EXPECT_EQ(bg->totalWeaponMultiple->text(), target);
    EXPECT_EQ(guided, 1);
    Step(60);
  }
  // Nothing to count: only the guide check, and no freeze lifted.
  int guided = 0;
  int unfrozen = 0;
  bg->counttoAnim(bg, 0, 0.35f, [&guided] { ++guided; }, [&unfrozen] { ++unfrozen; });
  Step(60);
  EXPECT_EQ(guided, 1);
  EXPECT_EQ(unfrozen, 0);
}

TEST_F(WeaponPageTest, ADraggedModelTurnsBackTheShorterWay) {
  UseWeapons(Weapons(3));
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step(60);
  auto* drag = page->weaponModelPoint->GetComponent<WeaponUiModleControll>();
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->target.Get(), page->weaponEulerAngles->transform());
  struct Case {
    float yaw, end, seconds;
  };
  for (const Case& c : {Case{200, 360, 160.0f / 360.0f}, Case{180, 0, 0.5f}}) {
    SCOPED_TRACE(c.yaw);
    drag->target->SetLocalEulerAngles({0, c.yaw, 0});
    drag->OnDragStart();
    drag->OnDrag({0.0f, 0.0f});  // a drag that turns nothing schedules the return
    drag->OnDragEnd();
    Step(119);
    EXPECT_FALSE(drag->backTween.IsActive());
    Step(2);
    EXPECT_FLOAT_EQ(drag->tweenEnd, c.end);
    EXPECT_NEAR(drag->tweenTime, c.seconds, 1e-4);
    Step(static_cast<int>(c.seconds * 60.0f) + 2);
    EXPECT_NEAR(std::fmod(drag->target->localEulerAngles().y + 360.0f, 360.0f), 0.0f, 0.01f);
  }
  // A drag of 10 units turns 5 degrees, and the turn runs out by a fifth a frame.
  drag->target->SetLocalEulerAngles({0, 0, 0});
  drag->OnDragStart();
  drag->OnDrag({-10.0f, 0.0f});
  EXPECT_NEAR(drag->target->localEulerAngles().y, 5.0f, 1e-3);
  drag->OnDragEnd();
  Step();
  EXPECT_NEAR(drag->rotate_Result, 4.0f, 1e-4);
}

TEST_F(WeaponPageTest, GoingHomeRestoresEveryLayerAndColourThePageChanged) {
  UseWeapons(Weapons(6));
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step();
  // A weapon not owned shows darkened on the model layer; the cells' models are on the clip layer.
  page->ClickWeaponCallBack(4, false);
  engine::GameObject* model = page->WeaponModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->layer(), game_layers::kPlayer);
  EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->material()->color(), engine::Color::FromColor32({80, 80, 80, 255}));
  EXPECT_EQ(model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->material()->color(),
            engine::Color::FromColor32({100, 100, 100, 255}));
  engine::GameObject* cellModel = Cell(page->gridClose->transform()->GetChild(0)->gameObject(), 0)->weaponPart1.Get();
  ASSERT_NE(cellModel, nullptr);
  EXPECT_EQ(cellModel->layer(), game_layers::kWeaponClip);
  EXPECT_FALSE(page->oldlayerDic.empty());

  page->WeaponManagerToHome();
  EXPECT_FALSE(page->weaponManager->activeSelf());
  EXPECT_EQ(cellModel->layer(), 0);
  EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->material()->color(), engine::Color::white());
  EXPECT_EQ(model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->material()->color(), engine::Color::white());
  // Both lists are emptied: a node the pool hands to another owner is left alone later.
  EXPECT_TRUE(page->oldlayerDic.empty());
  EXPECT_TRUE(page->weaponcolorchangedlist.empty());
  engine::Object::Destroy(cellModel);
  Step();
  page->restoreWeaponProperty();
}

TEST_F(WeaponPageTest, AWeaponWithoutAPlacementRowGetsTheDefaultOne) {
  UseWeapons(Weapons(4));
  WeaponUiController* page = MakePage();
  page->weaponLocate.erase(3);
  page->currentWeaponId = 3;
  page->RefreshWeaponModel();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WeaponLocate has no row for weapon 3"));
  ASSERT_TRUE(page->WeaponModel);
  EXPECT_EQ(page->WeaponModel->transform()->localScale(), engine::Vector3::one());
}

TEST_F(WeaponPageTest, TheBuyGuideTakesOnlyACoinWeaponOfQualityOne) {
  UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 1, 12) + PageRow(2, 2, 1, 12) + PageRow(202, 3, 5, 12));
  PageWeapons::ways = {{"w001", WayRow("Shop", "buy", "q000", 50)}, {"w002", WayRow("Shop", "buy", "q000", 50)},
                       {"w202", WayRow("x", "buy", "q001", 50)}};
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  page->GuideBuyWeaponHiPanelALL->SetActive(true);
  const int shown = page->currentWeaponId;
  page->ClickWeaponCallBack(2, false);
  EXPECT_EQ(page->currentWeaponId, shown);
  page->ClickWeaponCallBack(1, false);
  EXPECT_EQ(page->currentWeaponId, 1);
  EXPECT_TRUE(page->GuideBuyWeapon->activeSelf());
  // Weapon 202 with payments allowed opens its own sale and nothing further.
  page->GuideBuyWeaponHiPanelALL->SetActive(false);
  AllowPaying(true);
  page->ClickWeaponCallBack(202, false);
  EXPECT_EQ(page->currentWeaponId, 202);
  EXPECT_EQ(neighbours->offers, std::vector<std::string>{"ShowPika"});
}

}  // namespace

namespace {

// The page's model picture draws the selected weapon, large enough to read at rest, small in the
// expanded list's corner, and whole at the full preview, where the model stands nearest the player.
TEST_F(WeaponPageTest, TheModelPictureDrawsTheWeaponAtRestInTheCornerAndAtTheFullPreview) {
  engine::Screen::SetResolution(640, 1136);
  UseWeapons(Weapons(3));
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  auto* page = engine::GameObject::Create("WeaponUi")->AddComponent<WeaponUiController>();
  page->transform()->SetParent(root->transform(), false);
  Step();
  page->ShowWeaponManager();
  Step(30);
  auto* picture = page->weaponManager->GetComponentInChildren<engine::ModelViewWidget>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->subject(), page->weaponModelPoint->transform());
  ASSERT_NE(picture->camera(), nullptr);
  ASSERT_TRUE(page->WeaponModel);
  // ShareOfPicture: the drawn height of `part`'s renderers as a share of the picture's height;
  // 0 when any corner of them falls outside the picture's view (cut off, or behind its camera).
  auto shareOfPicture = [&](engine::GameObject* part) {
    const engine::Camera* camera = picture->camera();
    float low = 1e9f, high = -1e9f;
    for (const engine::Renderer* renderer : part->GetComponentsInChildren<engine::Renderer>()) {
      const engine::Bounds box = renderer->bounds();
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
        const engine::Vector3 seen = camera->WorldToViewportPoint(at);
        const bool inside = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z >= camera->nearClipPlane() &&
                            seen.z <= camera->farClipPlane();
        if (!inside) return 0.0f;
        low = std::min(low, seen.y), high = std::max(high, seen.y);
      }
    }
    return high > low ? high - low : 0.0f;
  };
  EXPECT_GT(shareOfPicture(page->WeaponModel.Get()), 0.2f) << "at rest";
  page->OpenIntegrityPage();
  Step(30);
  const float corner = shareOfPicture(page->WeaponModel.Get());
  EXPECT_GT(corner, 0.05f) << "in the expanded list's corner";
  page->Weapon3dtouchPreesslessMin();
  Step();
  EXPECT_GT(shareOfPicture(page->WeaponModel.Get()), 2.0f * corner) << "at the full preview";
  engine::Screen::Reset();
}

}  // namespace

namespace {

// A sale banner the page opens over its lists stands in front of them, its cover included.
TEST_F(WeaponPageTest, ASaleBannerStandsOverTheLists) {
  UseWeapons(Weapons(3));
  WeaponUiController* page = MakePage();
  page->ShowWeaponManager();
  Step();
  page->ShowWeaponSaleBannerFromID(206);
  Step();
  ASSERT_TRUE(page->GobjWeaponSale);
  const int listDepth = page->scrollViewClose->GetComponent<engine::Panel>()->depth();
  for (const engine::Widget* widget : page->GobjWeaponSale->GetComponentsInChildren<engine::Widget>()) {
    ASSERT_NE(widget->panel(), nullptr);
    EXPECT_GT(widget->panel()->depth(), listDepth) << widget->gameObject()->name();
  }
}

}  // namespace
