// The popup hub's reward popup: grants up to a page of rewards at once and shows each in a slot.
#include <algorithm>
#include <cctype>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "outfits/DBSkinOpt.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

engine::GameObject* Slot(engine::GameObject* popup, int index) {
  engine::Transform* at = popup != nullptr ? popup->transform() : nullptr;
  if (at == nullptr || at->childCount() < 3) return nullptr;
  engine::Transform* slots = at->GetChild(2);
  return index < slots->childCount() ? slots->GetChild(index)->gameObject() : nullptr;
}

void EmptyHolder(engine::GameObject* slot) {
  if (slot == nullptr || slot->transform()->childCount() < 2) return;
  engine::Transform* holder = slot->transform()->GetChild(1);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    if (pool != nullptr) pool->returnObjectToPool(holder->GetChild(i)->gameObject());
  }
}
}  // namespace

float ZorvCommonPopup::SlotX(int shown, int index) {
  if (shown <= 1) return 0.0f;
  if (shown == 2) return index == 0 ? -85.0f : 85.0f;
  return -130.0f + 130.0f * static_cast<float>(index);
}

void ZorvCommonPopup::SetRewardPopUpTitleAndDesc(bool /*isGiftPackage*/) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (engine::Label* title = LabelOf(rewardPopupContainer.Get(), 0)) title->SetText(data->GetLanguage("ZorvCommonPopup_RewardWindow_MessageTitle"));
  if (engine::GameObject* tips = ChildOf(rewardPopupContainer.Get(), 1)) {
    if (engine::Label* label = LabelOf(tips, 0)) label->SetText(data->GetLanguage("ZorvCommonPopup_RewardWindow_Tips"));
  }
}

void ZorvCommonPopup::ShowRewardPopup(const Reward& reward, std::vector<ZorvReward> extras, std::function<void()> callback) {
  ShowRewardPopup(std::vector<Reward>{reward}, std::move(extras), std::move(callback));
}

void ZorvCommonPopup::ShowRewardPopup(const std::vector<Reward>& rewards, std::vector<ZorvReward> extras,
                                      std::function<void()> callback) {
  if (rewards.empty()) return;
  SetRewardPopUpTitleAndDesc(false);
  rewardPopCallBack_ = std::move(callback);
  chestString_.clear();
  changeMisteryShopCurrencyItemList_ = std::move(extras);
  // Everything is granted on opening; a list longer than the three slots is shown page by page.
  ZorvRewardService* service = Factory()->GetZorvRewardService();
  for (const Reward& reward : rewards) {
    if (service != nullptr) service->CollectRewardPure(reward.rewardType, reward.rewardCount);
    if (!reward.rewardType.empty() && std::tolower(static_cast<unsigned char>(reward.rewardType[0])) == 'b') {
      chestString_.push_back(reward.rewardType);
    }
  }
  rewardPages_ = rewards;
  rewardPage_ = 0;
  ShowRewardPage();
}

void ZorvCommonPopup::ShowSkinRetrivePopUp(const LocDBSkin& skin, std::function<void()> callback) {
  SetRewardPopUpTitleAndDesc(false);
  rewardPopCallBack_ = std::move(callback);
  // Nothing is granted and no page follows: the chest and extra lists stay as they were.
  rewardPages_.clear();
  rewardPage_ = 0;
  engine::GameObject* popup = rewardPopupContainer.Get();
  for (int i = 0; i < kRewardSlots; ++i) {
    if (engine::GameObject* slot = Slot(popup, i)) slot->SetActive(i == 0);
  }
  if (engine::GameObject* slot = Slot(popup, 0)) {
    slot->transform()->SetLocalPosition({0.0f, 144.1f, 0.0f});
    if (engine::AtlasSprite* icon = SpriteOf(slot, 1)) {
      // The slot's own atlas comes back with the next reward it draws.
      if (!slotIconAtlas_) slotIconAtlas_ = icon->atlas();
      icon->SetSpriteName("");
      if (UiPages::EnsureAtlas(kSkinAtlas)) icon->SetAtlasName(std::string(kSkinAtlas));
      icon->SetSpriteName(skin.skinIconStr);
      icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      icon->gameObject()->SetActive(true);
    }
    if (engine::Label* label = LabelOf(slot, 0)) label->SetText("x1");
  }
  if (popup != nullptr) {
    popup->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    popup->SetActive(true);
  }
}

void ZorvCommonPopup::ShowRewardPage() {
  engine::GameObject* popup = rewardPopupContainer.Get();
  const int first = rewardPage_ * kRewardSlots;
  const int shown = std::min(kRewardSlots, static_cast<int>(rewardPages_.size()) - first);
  for (int i = 0; i < kRewardSlots; ++i) {
    engine::GameObject* slot = Slot(popup, i);
    if (slot == nullptr) continue;
    slot->SetActive(i < shown);
    if (i >= shown) continue;
    slot->transform()->SetLocalPosition({SlotX(shown, i), 144.1f, 0.0f});
    const Reward& reward = rewardPages_[static_cast<std::size_t>(first + i)];
    RefreshReward(slot, reward.rewardType, reward.rewardCount, true);
  }
  if (popup != nullptr) {
    popup->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    popup->SetActive(true);
  }
}

void ZorvCommonPopup::RefreshReward(engine::GameObject* slot, const std::string& code, int count, bool big) {
  if (slot == nullptr) return;
  if (big) {
    if (engine::AtlasSprite* frame = SpriteOf(slot, 2)) frame->SetDimensions(81, 79);
  }
  EmptyHolder(slot);
  if (engine::Label* label = LabelOf(slot, 0)) label->SetText("x" + std::to_string(count));
  engine::AtlasSprite* icon = SpriteOf(slot, 1);
  if (icon != nullptr && slotIconAtlas_ && icon->atlas() != slotIconAtlas_) {
    icon->SetSpriteName("");
    icon->SetAtlas(slotIconAtlas_);
  }
  const char kind = code.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
  if (kind == 'q' || kind == 't' || kind == 'a') {
    // Currencies, tools and user icons draw their goods icon; models (weapons, outfit parts,
    // chests) come from the object pool once their pages bring them.
    const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
    if (icon != nullptr) {
      icon->gameObject()->SetActive(true);
      if (goods != nullptr) icon->SetSpriteName(goods->icon);
      if (kind != 'a') icon->SetDimensions(80, 80);
    }
  } else if (kind == 'w' || kind == 'e' || kind == 'b') {
    if (icon != nullptr) icon->gameObject()->SetActive(false);
  }
}

void ZorvCommonPopup::HideRewardPopup() {
  const int pages = (static_cast<int>(rewardPages_.size()) + kRewardSlots - 1) / kRewardSlots;
  if (rewardPage_ + 1 < pages) {
    ++rewardPage_;
    ShowRewardPage();
    return;
  }
  engine::GameObject* popup = rewardPopupContainer.Get();
  if (popup != nullptr) popup->SetActive(false);
  for (int i = 0; i < kRewardSlots; ++i) EmptyHolder(Slot(popup, i));
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  if (functions != nullptr && guides != nullptr && functions->GetFunctionIsOpen("s006")) guides->BanGuideOccurrence(10004);
  for (std::string_view name : {ZorVNotificationConstant::CHANGE_MAX_MARK_TO_BOOST_UP_BUTTON, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET,
                                ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET}) {
    NotificationCenter::Post(this, name);
  }
  rewardPages_.clear();
  rewardPage_ = 0;
  // Chests and extra rewards go on to the chest-opening page, which calls the caller back once
  // it has shown them all; with nothing to hand on the caller is called back here.
  std::function<void()> callback = std::move(rewardPopCallBack_);
  rewardPopCallBack_ = nullptr;
  std::vector<std::string> chests = std::move(chestString_);
  std::vector<ZorvReward> extras = std::move(changeMisteryShopCurrencyItemList_);
  chestString_.clear();
  changeMisteryShopCurrencyItemList_.clear();
  if (!extras.empty()) {
    chestPlayingUIManager::Shared()->OpenRewardPageChest(chests, &extras, std::move(callback));
  } else if (!chests.empty()) {
    chestPlayingUIManager::Shared()->OpenRewardPageChest(chests, nullptr, std::move(callback));
  } else if (callback) {
    callback();
  }
}
