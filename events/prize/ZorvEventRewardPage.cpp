/*
 * Shows a prize in a row of cells and passes it on when the page closes. Both show methods sort
 * the rewards into chestString (codes starting with "b") and duplicateResultRewardList (the rest),
 * store the completion and draw the cells. ShowPage then writes the two lists to the save before
 * it makes the page visible. CloseEventRewardPage hands the same lists and the completion to the
 * chest opening page, or runs the completion itself when both are empty. Cell models are borrowed
 * from the shared pool and go back on a redraw or on closing.
 */
#include "events/prize/ZorvEventRewardPage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/ObjectPool.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageRules.h"
#include "ui/popups/PageIds.h"
#include "core/services/RevealQueues.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/GoodsModels.h"

namespace {

// Follows child indexes downwards, so {1, 0, 0} is the first child of the first child of the
// second child. A null parent or an index past the end gives null, which SetLabel, SetIcon and
// RefreshReward accept, so a node absent from the layout is skipped. Negative indexes are not
// checked.
engine::GameObject* Child(engine::Transform* parent, std::initializer_list<int> path) {
  for (int index : path) {
    if (parent == nullptr || index >= parent->childCount()) return nullptr;
    parent = parent->GetChild(index);
  }
  return parent != nullptr ? parent->gameObject() : nullptr;
}

void SetLabel(engine::GameObject* object, const std::string& text) {
  if (auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

std::string EventRewardPageUpper(std::string text) {
  // The parameter is unsigned char because toupper is undefined for negative values, which bytes
  // of non-ASCII text can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void PlaySounds() {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) {
    for (std::string_view name : {"SFX_Window_Inform", "SFX_Buy_Succeed", "SFX_ICON_Unlock"}) audio->PlaytAudio(name, 1.0f);
  }
}

// An object without an AtlasSprite is left wholly alone, its active state included.
void SetIcon(engine::GameObject* object, std::string_view atlas, const std::string& sprite) {
  auto* icon = object != nullptr ? object->GetComponent<engine::AtlasSprite>() : nullptr;
  if (icon == nullptr) return;
  UiPages::EnsureAtlas(atlas);
  icon->SetAtlasName(std::string(atlas));
  icon->SetSpriteName(sprite);
  icon->gameObject()->SetActive(true);
}

std::string EventRewardPageGoodsIcon(std::string_view code) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}

}  // namespace

void ZorvEventRewardPageController::DescribeFields(engine::Fields<ZorvEventRewardPageController>& fields) {
  using C = ZorvEventRewardPageController;
  fields.Add("container", &C::container).Add("trafRewardList", &C::trafRewardList).Add("trafRewardTips", &C::trafRewardTips);
}

void ZorvEventRewardPageController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvEventRewardPageController, CloseEventRewardPage));
}

void ZorvEventRewardPageController::CheckEventListProcessPrize(std::vector<ZorvEventInfo> events, std::function<void()> done) {
  // The callback holds a Ref instead of a bare pointer, so it can tell when the page has gone
  // before the service calls back.
  engine::Ref<ZorvEventRewardPageController> self(this);
  ZorvEventServiceImpl::SharedZorvEventService()->CheckEventListProcessPrize(
      std::move(events),
      [self](const Task& task, int step, std::function<void()> closed) {
        // No page will open in this case, so closed is run here; otherwise nothing would ever
        // report this step as finished.
        if (!self || task.rewards.empty()) {
          if (closed) closed();
          return;
        }
        // The integer division drops the part of the task id that counts within the event and
        // leaves the event's id. An event that is not found only costs the caption text.
        const std::optional<ZorvEventInfo> event =
            Factory()->GetZorvEventService()->GetZorvEventInfoById(task.id / ZorvEventService::ZORV_EVENT_TASK_SCALE);
        // Only the task's first reward is shown and handed on. The closed callback becomes the
        // page's completion, so it does not run before the page is closed.
        self->ShowProcessTaskReward(task.rewards.front(), step, event ? event->LandRankDes() : std::string(), std::move(closed));
      },
      [done = std::move(done)] {
        if (done) done();
      });
}

// The tips node holds one block for milestones (child 0) and one for ranks (child 1), and exactly
// one is switched on. The number label lies one level deeper in the milestone block, hence the two
// paths at the end.
void ZorvEventRewardPageController::SetCaptions(bool milestone, const std::string& title, const std::string& text,
                                                const std::string& number) {
  if (container) SetLabel(Child(container->transform(), {0}), title);
  if (!trafRewardTips) return;
  engine::GameObject* process = Child(trafRewardTips.Get(), {0});
  engine::GameObject* rank = Child(trafRewardTips.Get(), {1});
  if (process != nullptr) process->SetActive(milestone);
  if (rank != nullptr) rank->SetActive(!milestone);
  engine::Transform* shown = milestone ? (process ? process->transform() : nullptr) : (rank ? rank->transform() : nullptr);
  SetLabel(Child(shown, {0}), EventRewardPageUpper(text));
  SetLabel(milestone ? Child(shown, {1, 0, 0}) : Child(shown, {1, 0}), number);
}

// Must run after the lists are filled and before the page shows. The OneWrite object spans both
// lists and the flush, so that chests and other rewards reach the save together.
void ZorvEventRewardPageController::KeepShownPrize() {
  Quillon::PlayerPrefs::OneWrite together;
  if (!duplicateResultRewardList.empty()) {
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(duplicateResultRewardList), false);
  }
  if (!chestString.empty()) {
    // The waiting chests are read first and written back with the new ones behind them: "b000"
    // waiting and "b001" won gives "b000", "b001". Storing chestString alone would leave the
    // waiting ones out.
    std::vector<std::string> chests = RevealQueues::ReadChestList();
    chests.insert(chests.end(), chestString.begin(), chestString.end());
    RevealQueues::InitChestListData(chests, false);
  }
  // A failed write is only logged; the page still opens, and closing it still hands over the lists
  // held in memory.
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("event reward page: the prize could not be kept in the save");
}

// The order matters: the prize is saved before the player can see the page or close it. Lifting
// the button freeze comes last, when the page is ready for input.
void ZorvEventRewardPageController::ShowPage() {
  KeepShownPrize();
  gameObject()->SetActive(true);
  if (container) container->SetActive(true);
  PlaySounds();
  MyButton::SetIsFreeze(false);
}

void ZorvEventRewardPageController::ShowProcessTaskReward(const Reward& reward, int step, const std::string& text,
                                                          std::function<void()> completion) {
  // One cell is enough for a milestone; cells left from a longer rank prize are hidden by this
  // call.
  IniteRewardItem(1);
  chestString.clear();
  duplicateResultRewardList.clear();
  rewardPopCallBack = std::move(completion);
  SetCaptions(true, "PROCESS REWARDS", text, std::to_string(step));
  if (!reward.rewardType.empty() && reward.rewardType[0] == 'b') {
    chestString.push_back(reward.rewardType);
  } else {
    // The reward as converted by the reward service is what gets saved and handed on, while the
    // cell below draws the original code and count.
    duplicateResultRewardList.push_back(Factory()->GetZorvRewardService()->GetRealRewardFromReward(reward, false));
  }
  RefreshReward(Child(trafRewardList.Get(), {0}), reward.rewardType, reward.rewardCount, true);
  ShowPage();
}

// An empty reward list hides every cell and leaves both lists empty, so closing the page just runs
// the completion.
void ZorvEventRewardPageController::ShowRankReward(const std::vector<ZorvReward>& rewards, int userRank, const std::string& text,
                                                   std::function<void()> completion) {
  rewardPopCallBack = std::move(completion);
  SetCaptions(false, "RANK REWARDS", text, std::to_string(userRank));
  IniteRewardItem(static_cast<int>(rewards.size()));
  chestString.clear();
  duplicateResultRewardList.clear();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const ZorvReward& reward = rewards[i];
    if (!reward.rewardType.empty() && reward.rewardType[0] == 'b') {
      chestString.push_back(reward.rewardType);
    } else {
      duplicateResultRewardList.push_back(Factory()->GetZorvRewardService()->GetRealReward(reward, false, false));
    }
    // Only the first reward is drawn big. A cell that could not be loaded arrives as null and is
    // skipped, but its reward is already in the lists and is not lost.
    RefreshReward(Child(trafRewardList.Get(), {static_cast<int>(i)}), reward.rewardType, reward.rewardCount, i == 0);
  }
  ShowPage();
}

void ZorvEventRewardPageController::CloseEventRewardPage() {
  // The completion and, below, both lists are moved out of the members before anything is called,
  // so a second close finds nothing to hand over or to run again.
  std::function<void()> completion = std::exchange(rewardPopCallBack, nullptr);
  if (!duplicateResultRewardList.empty() || !chestString.empty()) {
    const std::vector<std::string> chests = std::exchange(chestString, {});
    const std::vector<ZorvReward> rewards = std::exchange(duplicateResultRewardList, {});
    // Kept in the save since the page opened: the reveal page shows them from there, grants what
    // it shows and runs the completion when it has shown everything.
    pages::OpenChestOpening(pages::ChestOpening::ChestPool(chests, rewards, std::move(completion), true));
  } else if (completion) {
    completion();
  }
  CleanObj();
  gameObject()->SetActive(false);
}

// Cells are added when too few exist and are never removed, only hidden, so the row keeps its
// longest length for reuse. The break on a failed load is needed: the child count would not grow
// and the loop would not end.
void ZorvEventRewardPageController::IniteRewardItem(int n) {
  if (!trafRewardList) return;
  engine::Transform* grid = trafRewardList.Get();
  while (grid->childCount() < n) {
    engine::GameObject* cell = UiPages::Load(kCellTemplate, grid);
    if (cell == nullptr) break;  // logged by the loader
    cell->transform()->SetLocalScale({1, 1, 1});
    cell->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  constexpr float kStep = 140;
  for (int i = 0; i < grid->childCount(); ++i) {
    engine::GameObject* cell = grid->GetChild(i)->gameObject();
    cell->SetActive(i < n);
    // Centres the row on 0: three cells stand at -140, 0 and 140, two at -70 and 70. The halving
    // is done in float; whole numbers would put two cells at 0 and 140.
    cell->transform()->SetLocalPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kStep, 0, 0});
  }
}

// Relies on the child order of the cell template: 0 is the count label, 1 holds the model or icon,
// 2 is a second icon and 3 the sprite enlarged for a big cell. A code that matches no branch, an
// empty one included, still gets its count written.
void ZorvEventRewardPageController::RefreshReward(engine::GameObject* cell, const std::string& code, int count, bool isBig) {
  if (cell == nullptr) return;
  engine::Transform* t = cell->transform();
  if (engine::GameObject* big = Child(t, {3}); isBig && big != nullptr) {
    if (auto* sprite = big->GetComponent<engine::AtlasSprite>()) sprite->SetDimensions(80, 80);
  }
  engine::GameObject* holder = Child(t, {1});
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // Empties the holder before anything new is put in; detaching each child is what shortens the
  // list. CleanObj depends on this, as it takes back a single model per cell.
  while (holder != nullptr && holder->transform()->childCount() > 0) {
    engine::Transform* held = holder->transform()->GetChild(holder->transform()->childCount() - 1);
    held->SetParent(nullptr, false);
    pool->returnObjectToPool(held->gameObject());
  }
  SetLabel(Child(t, {0}), "x" + std::to_string(count));
  const char first = code.empty() ? '\0' : code[0];
  // Factor for the weapon and part models: a weapon without a placement row has scale 80 in a big
  // cell and 80 * 0.65 = 52 in the others.
  const float small = isBig ? 1.0f : 0.65f;
  const auto model = [&](const std::string& name, engine::Vector3 position, engine::Vector3 angles, engine::Vector3 scale) {
    // Without a holder nothing is taken from the pool, so no model is left without a parent to be
    // found under later.
    engine::GameObject* made = holder != nullptr ? pool->GetObjectFromPool(name, holder->transform()) : nullptr;
    if (made == nullptr) return;  // a reward without its model shows its count only
    made->transform()->SetParent(holder->transform(), false);
    made->transform()->SetLocalPosition(position);
    made->transform()->SetLocalEulerAngles(angles);
    made->transform()->SetLocalScale(scale);
  };
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (first == 'w' || first == 'W') {
    const auto& table = data->GetWeaponLocate();
    // "w12" looks up row 12. atoi gives 0 when no digits follow the letter, and the lookup is then
    // made with 0. Either way the z position is -100, not the row's.
    const auto row = table.find(std::atoi(code.substr(1).c_str()));
    if (row != table.end()) {
      const WeaponLocate& at = row->second;
      model("Weapon/W" + code.substr(1), {at.IconPocation.x, at.IconPocation.y, -100}, at.IconAngles, at.IconScale * small);
    } else {
      model("Weapon/W" + code.substr(1), {0, 0, -100}, {-67, 90, 90}, engine::Vector3{80, 80, 80} * small);
    }
  } else if (first == 'e') {
    const auto& table = data->GetEquipmentLocate();
    const auto row = table.find(code);
    if (row != table.end()) {
      model("InGameCharacters/c00_" + code + "_UI", row->second.IconPocation, row->second.IconAngles, row->second.IconScale * small);
    } else {
      model("InGameCharacters/c00_" + code + "_UI", {0, 0, 0}, {0, 0, 0}, engine::Vector3{1, 1, 1} * small);
    }
  } else if (first == 'b') {
    // Its lid hidden and its idle clip playing, as a closed chest shows elsewhere.
    if (holder != nullptr) (void)goods_models::Chest(holder->transform(), code, isBig ? 16.9f : 11.0f, "event reward page");
  } else if (first == 'q' || first == 't' || code == "CardHuanHua") {
    // "CardHuanHua" is compared whole because no branch here covers its first letter. These goods
    // fill two sprites, the holder's own and the one at child 2.
    SetIcon(holder, "Goods", EventRewardPageGoodsIcon(code));
    SetIcon(Child(t, {2}), "Goods", EventRewardPageGoodsIcon(code));
  } else if (first == 'a') {
    // The code itself serves as the sprite name here, with no table lookup.
    SetIcon(holder, "HeadIcons", code);
  } else if (first == 'h' || first == 'H') {
    HairService* hairs = Factory()->GetHairService();
    // The code is first brought into the key form that eventpages::AddItemKey gives, so that both
    // "h" and "H" codes can be looked up. Hair that is not found sets an empty sprite name.
    const Hair* hair = hairs != nullptr ? hairs->GetHair(GetAddItemName(code)) : nullptr;
    SetIcon(holder, "Outfits", hair != nullptr ? hair->hairIcon : std::string());
  } else if (first == 'k' || first == 'K') {
    SetIcon(holder, "Outfits", EventRewardPageGoodsIcon(code));
  }
}

// Walks all cells, hidden ones too. Taking only the first child is enough, because RefreshReward
// empties the holder and then adds one model at most. Icons set on the holder's own sprite are not
// touched.
void ZorvEventRewardPageController::CleanObj() {
  if (!trafRewardList) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (int i = 0; i < trafRewardList->childCount(); ++i) {
    engine::GameObject* holder = Child(trafRewardList.Get(), {i, 1});
    if (holder == nullptr || holder->transform()->childCount() == 0) continue;
    engine::Transform* held = holder->transform()->GetChild(0);
    held->SetParent(nullptr, false);
    pool->returnObjectToPool(held->gameObject());
  }
}

std::string ZorvEventRewardPageController::GetAddItemName(std::string_view code) { return eventpages::AddItemKey(code); }
