// The popup hub's reward popup: grants up to a page of rewards at once and shows each in a slot.
#include <algorithm>
#include <cctype>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/SkinOwnership.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/popups/PageIds.h"
#include "ui/views/GoodsModels.h"

namespace {

// Finds a slot under the popup's third child. The count is checked before GetChild(2), and a
// missing popup, a shorter layout or an index past the last slot gives null, so callers test the
// result instead of the layout. The index must not be negative.
engine::GameObject* Slot(engine::GameObject* popup, int index) {
  engine::Transform* at = popup != nullptr ? popup->transform() : nullptr;
  if (at == nullptr || at->childCount() < 3) return nullptr;
  engine::Transform* slots = at->GetChild(2);
  return index < slots->childCount() ? slots->GetChild(index)->gameObject() : nullptr;
}

// The slot's second child is both the icon sprite and the parent of the model; the models under it
// go back to the pool while the child itself stays. A null slot is accepted, which lets
// HideRewardPopup pass on what Slot returned.
void EmptyHolder(engine::GameObject* slot) {
  if (slot == nullptr || slot->transform()->childCount() < 2) return;
  goods_models::ReturnToPool(slot->transform()->GetChild(1));
}
// The models of the slots stand in front of the popup; a small slot shows them at 0.65.
constexpr float kSmallSlotScale = 0.65f;
constexpr std::string_view kWho = "reward popup";

// HideIcon: the icon sprite stops drawing; its object stays up, as it holds the slot's model.
void HideIcon(engine::AtlasSprite* icon) {
  if (icon == nullptr) return;
  icon->gameObject()->SetActive(true);
  icon->SetEnabled(false);
}

// ShowIcon: the icon sprite shown with the sprite `name` of the atlas `atlas`.
void ShowIcon(engine::AtlasSprite* icon, std::string_view atlas, const std::string& name) {
  if (icon == nullptr) return;
  icon->gameObject()->SetActive(true);
  icon->SetEnabled(true);
  // The name is cleared first so that the old name is never looked up in the new atlas.
  icon->SetSpriteName("");
  // The atlas name changes only when EnsureAtlas reports success.
  if (UiPages::EnsureAtlas(atlas)) icon->SetAtlasName(std::string(atlas));
  icon->SetSpriteName(name);
}

// A code without a goods row is logged and gives a blank name, so the caller still goes through
// ShowIcon and the previous reward's icon does not stay in the slot.
std::string GoodsIcon(std::string_view code) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  if (goods == nullptr) engine::Log::Warning("reward popup: no goods row for " + std::string(code));
  return goods != nullptr ? goods->icon : std::string();
}
}  // namespace

// Centres the shown slots around x 0. One slot stands at 0, two at -85 and 85, and three are 130
// apart: index 2 gives -130 + 130 * 2 = 130.
float ZorvCommonPopup::SlotX(int shown, int index) {
  if (shown <= 1) return 0.0f;
  if (shown == 2) return index == 0 ? -85.0f : 85.0f;
  return -130.0f + 130.0f * static_cast<float>(index);
}

// The texts are read from the language table at each opening. A label or child that the template
// lacks is skipped.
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
  // Returns before any member is touched, so a popup already open keeps its pages and callback,
  // and the callback passed with the empty list is dropped without being run.
  if (rewards.empty()) return;
  SetRewardPopUpTitleAndDesc(false);
  rewardPopCallBack_ = std::move(callback);
  chestString_.clear();
  changeMisteryShopCurrencyItemList_ = std::move(extras);
  // Everything is granted on opening, in one write with whatever the caller's own write holds
  // (the claim it pays); a list longer than the three slots is shown page by page.
  ZorvRewardService* service = Factory()->GetZorvRewardService();
  // Must be declared before the loop: the grants belong to one write because they happen while
  // this object is in scope.
  Quillon::PlayerPrefs::OneWrite together;
  for (const Reward& reward : rewards) {
    if (service != nullptr) service->CollectRewardPure(reward.rewardType, reward.rewardCount);
    // The empty check protects the [0]. The cast to unsigned char is needed because std::tolower
    // is undefined for negative values other than EOF, which a plain char can hold.
    if (!reward.rewardType.empty() && std::tolower(static_cast<unsigned char>(reward.rewardType[0])) == 'b') {
      chestString_.push_back(reward.rewardType);
    }
  }
  // A copy, because the later pages are drawn after this call has returned and the caller's list
  // may be gone.
  rewardPages_ = rewards;
  rewardPage_ = 0;
  ShowRewardPage();
}

void ZorvCommonPopup::ShowSkinRetrivePopUp(std::string_view skinIcon, std::function<void()> callback) {
  SetRewardPopUpTitleAndDesc(false);
  rewardPopCallBack_ = std::move(callback);
  // Nothing is granted and no page follows: the chest and extra lists stay as they were.
  rewardPages_.clear();
  // With no pages, HideRewardPopup counts (0 + 3 - 1) / 3 = 0 of them, so the first close ends the
  // popup and runs the callback.
  rewardPage_ = 0;
  engine::GameObject* popup = rewardPopupContainer.Get();
  for (int i = 0; i < kRewardSlots; ++i) {
    if (engine::GameObject* slot = Slot(popup, i)) slot->SetActive(i == 0);
  }
  if (engine::GameObject* slot = Slot(popup, 0)) {
    slot->transform()->SetLocalPosition({0.0f, 144.1f, 0.0f});
    // A model left from an earlier reward would stand in front of the skin's icon, as both use the
    // slot's second child.
    EmptyHolder(slot);
    if (engine::AtlasSprite* icon = SpriteOf(slot, 1)) {
      ShowIcon(icon, skinAtlas, std::string(skinIcon));
      icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::Label* label = LabelOf(slot, 0)) label->SetText("x1");
  }
  if (popup != nullptr) {
    popup->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    popup->SetActive(true);
  }
}

// Draws page rewardPage_ from the list and grants nothing, so it can run once for each page. With
// four rewards, page 1 has first = 3 and shown = min(3, 4 - 3) = 1, which puts the fourth reward
// alone in the centre. Both callers keep the page within the list, so at least one slot is shown.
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

// Draws one reward, choosing model or icon by the first letter of its code in either case. The
// holder is emptied before the choice, so a slot going from a weapon to a coin keeps no model
// behind the icon.
void ZorvCommonPopup::RefreshReward(engine::GameObject* slot, const std::string& code, int count, bool big) {
  if (slot == nullptr) return;
  // Has to come before the switch, since currencies and tools then set the frame to 80 by 80.
  // Setting it again for each big slot also undoes that square frame when another kind follows.
  if (big) {
    if (engine::AtlasSprite* frame = SpriteOf(slot, 2)) frame->SetDimensions(81, 79);
  }
  EmptyHolder(slot);
  if (engine::Label* label = LabelOf(slot, 0)) label->SetText("x" + std::to_string(count));
  engine::AtlasSprite* icon = SpriteOf(slot, 1);
  engine::Transform* holder = slot->transform()->childCount() > 1 ? slot->transform()->GetChild(1) : nullptr;
  const float small = big ? 1.0f : kSmallSlotScale;
  const char kind = code.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
  switch (kind) {
    case 'w':
      HideIcon(icon);
      goods_models::Weapon(holder, code, small, kWho);
      return;
    case 'e':
      HideIcon(icon);
      goods_models::Equipment(holder, code, small, kWho);
      return;
    case 'b':
      HideIcon(icon);
      // Chests get their full scale here instead of a factor; 16.9 * 0.65 is about 11, so they
      // shrink in a small slot much as the other models do.
      goods_models::Chest(holder, code, big ? 16.9f : 11.0f, kWho);
      return;
    case 'q':
    case 't':
      ShowIcon(icon, goodsAtlas, GoodsIcon(code));
      // Currencies and tools sit in a square frame.
      if (engine::AtlasSprite* frame = SpriteOf(slot, 2)) frame->SetDimensions(80, 80);
      return;
    case 'h': {
      HairService* hairs = Factory()->GetHairService();
      const Hair* hair = hairs != nullptr ? hairs->GetHair(code) : nullptr;
      if (hair == nullptr) engine::Log::Warning("reward popup: no hair " + code);
      ShowIcon(icon, hairAtlas, hair != nullptr ? hair->hairIcon : std::string());
      return;
    }
    case 'a':
      ShowIcon(icon, headIconAtlas, GoodsIcon(code));
      return;
    case 'k': {
      SkinOwnership* skins = SkinOwnership::Installed();
      const std::optional<std::string> skin = skins != nullptr ? skins->SkinIcon(code) : std::nullopt;
      if (!skin) engine::Log::Warning("reward popup: no skin " + code);
      ShowIcon(icon, skinAtlas, skin.value_or(std::string()));
      return;
    }
    default:
      return;  // only the count changes
  }
}

// Serves as both "next page" and "close". While pages remain it just draws the next one; the
// notifications, the clean-up and the callback wait for the last.
void ZorvCommonPopup::HideRewardPopup() {
  // Rounds up: four rewards give (4 + 2) / 3 = 2 pages, three give 5 / 3 = 1.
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
  // Sent once per popup and not once per page, after the popup is hidden.
  for (std::string_view name : {ZorVNotificationConstant::CHANGE_MAX_MARK_TO_BOOST_UP_BUTTON, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET,
                                ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET}) {
    NotificationCenter::Post(this, name);
  }
  rewardPages_.clear();
  rewardPage_ = 0;
  // Chests and extra rewards go on to the chest-opening page, which calls the caller back once
  // it has shown them all; with nothing to hand on the caller is called back here.
  std::function<void()> callback = std::move(rewardPopCallBack_);
  // The members are emptied before the callback runs, because it may open another reward popup,
  // and clearing afterwards would wipe the new popup's state.
  rewardPopCallBack_ = nullptr;
  std::vector<std::string> chests = std::move(chestString_);
  std::vector<ZorvReward> extras = std::move(changeMisteryShopCurrencyItemList_);
  // A moved-from vector has no guaranteed content, so both lists are cleared explicitly.
  chestString_.clear();
  changeMisteryShopCurrencyItemList_.clear();
  if (!extras.empty() || !chests.empty()) {
    // The callback travels with the chests, so it must not be run here as well; otherwise the
    // caller would be answered twice.
    Open(pages::kChestOpening, pages::ChestOpening::ChestPool(std::move(chests), std::move(extras), std::move(callback)));
  } else if (callback) {
    callback();
  }
}
