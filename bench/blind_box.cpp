// The blind-box shop: a 12 + 3 push drawn, kept and laid out on the draw page (under 0.5 ms), six
// offers drawn from a pool of 500 rows (under 50 µs), the reward list of four grades of 40
// rewards from a warm pool (under 3 ms), and the draw page's shake frames ("allocs/step" 0).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "blindbox/BlindBoxServiceImpl.h"
#include "blindbox/BlindBoxShopRules.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "ui/UiPages.h"

namespace {

using Quillon::PlayerPrefs;

// Each benchmark calls this after StartGameWorld and before it touches the shop or its service, so
// the coins and draws of an earlier benchmark are not in the store it starts from.
void FreshSave() {
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
  PlayerPrefs::StopFlush();
}

// Returns null when the template does not load or its root object carries no manager.
ZorvBlindBoxShopManager* OpenShop() {
  engine::GameObject* built = UiPages::Load(ZorvBlindBoxShopManager::kTemplate, nullptr);
  return built != nullptr ? built->GetComponent<ZorvBlindBoxShopManager>() : nullptr;
}

void BigPushDrawnAndLaidOut(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  ZorvBlindBoxShopManager* shop = OpenShop();
  BlindBoxService& boxes = ZorvBlindBoxShopManager::Boxes();
  const ZorvBlindBoxShopOpenBoxData& big = boxes.GetZorvBlindBoxShopOpenBoxData().at(OpenBoxType::Big);
  for (auto _ : state) {
    // Credits the price of one big push on every pass, so the balance does not run down over the
    // iterations.
    boxes.AddUserHaveGameCoinCount(big.OpenCost);
    const std::optional<BlindBoxShopRules::PushDraw> push = BlindBoxShopRules::Push(boxes, OpenBoxType::Big);
    shop->OpenBoxListPage->InitPageFromOpenPage(big, *push, {});
    // The clock covers only the credit, the draw and the page's layout. Revealing the boxes, 240
    // frames (4 s of game time) and closing the page run off it, and the next pass starts from a
    // closed page.
    state.PauseTiming();
    shop->OpenBoxListPage->ClikcShowAllBox();
    engine::Loop::Run(60 * 4, 1.0f / 60.0f);
    shop->OpenBoxListPage->ClosePage();
    engine::Loop::Run(1, 1.0f / 60.0f);
    state.ResumeTiming();
  }
}
// The count is fixed because each pass also runs 241 untimed frames; a count chosen from the timed
// part alone would make the run very long.
BENCHMARK(BigPushDrawnAndLaidOut)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Rewards: `perGrade` rows of each grade, all exchangeable.
std::string Rewards(int perGrade) {
  std::string text = "Index\tLevel\tCode\tCount\tP\tCost\tModel\tType\tRefresh\tPos\tAngles\tScale\tExchange\n";
  // Runs on across the grades, so Index and Count differ in every row, while Cost restarts with
  // each grade. With perGrade 40, row 45 is the sixth of grade A: count 145, cost 15.
  int index = 0;
  for (const char* grade : {"S", "A", "B", "C"}) {
    for (int i = 0; i < perGrade; ++i, ++index) {
      text += std::to_string(index) + "\t" + grade + "\tq000\t" + std::to_string(100 + index) + "\t3\t" + std::to_string(10 + i) +
              "\tPlayer_Icon_Coins_Big\tIcon\tTRUE\tnone\tnone\tnone\tTRUE\n";
    }
  }
  return text;
}

// Replaces the tables inside the shared service, so a shop opened afterwards works on them too.
// The cast to a reference throws std::bad_cast if the factory holds another implementation. The
// four grade probabilities add up to 100.
BlindBoxServiceImpl& ServiceOver(int perGrade) {
  auto& boxes = dynamic_cast<BlindBoxServiceImpl&>(ZorvBlindBoxShopManager::Boxes());
  boxes.ReadGradeTables("ChestId\tLevel\tProbability\tTitle\nBlindBox1\tS\t1\tT\nBlindBox2\tA\t9\tT\nBlindBox3\tB\t30\tT\nBlindBox4\tC\t60\tT\n",
                        Rewards(perGrade));
  return boxes;
}

void SixOffersFrom500Rows(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  // 125 rows in each of four grades make the pool of 500.
  BlindBoxServiceImpl& boxes = ServiceOver(125);
  for (auto _ : state) benchmark::DoNotOptimize(boxes.RandomDuiHuanRewardData(BlindBoxServiceImpl::kOffers));
}
BENCHMARK(SixOffersFrom500Rows)->Unit(benchmark::kMicrosecond);

void RewardListOf4Times40(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  ServiceOver(40);
  ZorvBlindBoxShopManager* shop = OpenShop();
  ZorvBlindBoxShopBoxRewardPage* page = shop != nullptr ? shop->BoxRewardPage.Get() : nullptr;
  if (page == nullptr) {
    state.SkipWithError("the window did not build");
    return;
  }
  page->InitPage();  // the sections and items are made once; the pool is warm
  page->ClosePage();
  for (auto _ : state) {
    page->InitPage();
    // Closing is timed along with filling, and it lets the next InitPage start from a closed page.
    page->ClosePage();
  }
}
BENCHMARK(RewardListOf4Times40)->Unit(benchmark::kMicrosecond);

void ShakeFrames(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  ZorvBlindBoxShopManager* shop = OpenShop();
  BlindBoxService& boxes = ZorvBlindBoxShopManager::Boxes();
  const ZorvBlindBoxShopOpenBoxData& big = boxes.GetZorvBlindBoxShopOpenBoxData().at(OpenBoxType::Big);
  boxes.AddUserHaveGameCoinCount(big.OpenCost);
  // The boxes are left unrevealed here, unlike in BigPushDrawnAndLaidOut, so the page stays in its
  // shaking state.
  shop->OpenBoxListPage->InitPageFromOpenPage(big, *BlindBoxShopRules::Push(boxes, OpenBoxType::Big), {});
  engine::Loop::Run(120, 1.0f / 60.0f);  // a shake or two ran: the chain's callbacks have their storage
  // Pending save writes from the credit and the push end here, before the count starts, so their
  // allocations are not charged to the frames.
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Run(1, 1.0f / 60.0f);
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}
// 600 frames are 10 s of game time.
BENCHMARK(ShakeFrames)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
