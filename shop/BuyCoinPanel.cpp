/*
 * Carries one coin offer from display through payment to the caller's answer. ShowBuyCoinPanel
 * copies a pack and works out GetCoin, and the confirm methods then buy that copy, either from the
 * store or with diamonds from the purse. A real-money payment has already brought its coins, so
 * PaySuccess only has them revealed, while a diamond purchase hands them out through
 * FuncBuyStatuse. Both routes end in GetCoinCallRewardBack. The stored callback is emptied as it
 * is run, so one show is answered at most once.
 */
#include "shop/BuyCoinPanel.h"

#include <charconv>

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"

void BuyCoinPanel::DescribeFields(engine::Fields<BuyCoinPanel>& fields) {
  fields.Add("buyCoinCount", &BuyCoinPanel::buyCoinCount)
      .Add("des", &BuyCoinPanel::des)
      .Add("needDiamond", &BuyCoinPanel::needDiamond)
      .Add("NOINSTLlAD", &BuyCoinPanel::NOINSTLlAD)
      .Add("ItemIcon", &BuyCoinPanel::ItemIcon);
}

void BuyCoinPanel::Messages(engine::MessageTable& table) {
  // Only these three are registered as messages; the payment and reward steps are reached through
  // the callbacks passed on below.
  table.Add(ZORV_MESSAGE(BuyCoinPanel, BuyCoinPageClose));
  table.Add(ZORV_MESSAGE(BuyCoinPanel, BuyCoinComfirm));
  table.Add(ZORV_MESSAGE(BuyCoinPanel, BuyCoinComfirm_Diamand));
}

namespace {
// Reads a leading whole number: "500" gives 500 and "12x" gives 12. Empty, non-numeric or
// overflowing text leaves the starting 0, since from_chars reports an error without throwing.
int BuyCoinPanelWhole(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
engine::Label* LabelAt(engine::Transform* parent, int index) {
  if (parent == nullptr || parent->childCount() <= index) return nullptr;
  return parent->GetChild(index)->gameObject()->GetComponent<engine::Label>();
}
// Replaces every occurrence of both marks, including marks inside the translated texts. The search
// resumes at the number just inserted, which holds no brace, so the loop ends. "{0}/{1}" with 30
// and 70 becomes "30/70".
std::string Format(std::string text, int nowNumP, int needNumP) {
  for (auto [mark, value] : {std::pair{std::string_view("{0}"), nowNumP}, std::pair{std::string_view("{1}"), needNumP}}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), std::to_string(value));
    }
  }
  return text;
}
}  // namespace

void BuyCoinPanel::Awake() { Bind(); }

// Fills only the labels that are still empty, so references set from the template win. It runs in
// Awake and again at each show, which makes a show work even if Awake has not run yet.
void BuyCoinPanel::Bind() {
  engine::Transform* visible = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (!buyCoinCount) buyCoinCount = LabelAt(visible, 0);
  if (!des) des = LabelAt(visible, 1);
  if (!needDiamond && visible != nullptr && visible->childCount() > 2) needDiamond = LabelAt(visible->GetChild(2), 3);
}

engine::GameObject* BuyCoinPanel::Visible() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

// Looks at child 0 and not at the panel's own object, because showing and hiding here switch only
// that child.
bool BuyCoinPanel::isShown() const {
  engine::GameObject* visible = Visible();
  return visible != nullptr && visible->activeSelf();
}

std::string BuyCoinPanel::Description(std::string_view language, int nowNumP, int needNumP, const std::string& T0,
                                      const std::string& T1, const std::string& T2) {
  std::string text;
  if (language == "Arabic") {
    // The Arabic text puts the missing amount first, uses T0 twice and leaves T1 out. With 30 held
    // and 70 missing, 70 comes before 30.
    text = "[77DDFFFF]{1} [FFFCAEFF]" + T0 + "[77DDFFFF] {0} [FFFCAEFF]" + T0 + "\n[FFFCAEFF]" + T2;
  } else {
    const std::string third = language == "Korean" ? "[-] [77DDFFFF]{0}\n[-] [FFFCAEFF]" : "[-] [77DDFFFF]{0}[-] [FFFCAEFF]";
    text = "[FFFCAEFF]" + T0 + third + T1 + "[-] [77DDFFFF]{1}[-] [FFFCAEFF]" + T2 + "[-]";
  }
  return Format(std::move(text), nowNumP, needNumP);
}

void BuyCoinPanel::ShowBuyCoinPanel(int nowNumP, int needNumP, BuyCoinCallBack callBack, int _sourceIndexCode) {
  Bind();
  // Cleared before anything can return early, so a show without a pack leaves no amount from an
  // earlier offer.
  GetCoin = 0;
  if (NOINSTLlAD) {
    RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
    // Without a role, the player counts as not having removed the ads, and the gateway alone
    // decides.
    bool noAds = role != nullptr && role->IsNoINSTLlADs;
    NOINSTLlAD->gameObject()->SetActive(!noAds && Factory()->GetGateway()->CanShowADsInstl());
  }
  sourceIndexCode = _sourceIndexCode;
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  ZorvMarketCoinData* row = data->GetNeedMarketCoinData(needNumP, RewardCode::COINS);
  if (row == nullptr) {
    // No coin pack at all: nothing can be offered, so the caller hears the panel closed.
    engine::Log::Warning("buy-coins panel: no coin pack to offer", this);
    if (callBack) callBack(false);
    return;
  }
  // A copy, so that the later purchase steps do not depend on the table's row pointer.
  marketCoinData_ = *row;
  if (ItemIcon) ItemIcon->SetSpriteName(row->icon);
  if (needDiamond) needDiamond->SetText(Factory()->GetStore()->GetLocalizedPriceString(row->realmoneytype, row->price));
  // A count of "500" with a free-coin value of 2 gives 1000. The label shows this number and
  // FuncBuyStatuse grants the same one.
  GetCoin = BuyCoinPanelWhole(row->count) * ShopNeighbours::Shared().GetCanFreeCoin();
  if (buyCoinCount) buyCoinCount->SetText(std::to_string(GetCoin));
  if (des) {
    des->SetText(Description(ZorvLocalizationUIShow::_sysLanguage(), nowNumP, needNumP,
                             data->GetLanguage("ZorvCommonPopup_BuyCoin_windows_Tips0"),
                             data->GetLanguage("ZorvCommonPopup_BuyCoin_windows_Tips1"),
                             data->GetLanguage("ZorvCommonPopup_BuyCoin_windows_Tips2")));
  }
  buyCoinCallBack = std::move(callBack);
  if (engine::GameObject* visible = Visible()) visible->SetActive(true);
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void BuyCoinPanel::BuyCoinPageClose() {
  // The callback is taken out before it runs, so a reward page that closes later cannot report a
  // second result.
  if (auto callback = std::exchange(buyCoinCallBack, nullptr)) callback(false);
  GetCoin = 0;
  if (engine::GameObject* visible = Visible()) visible->SetActive(false);
}

void BuyCoinPanel::BuyCoinComfirm() {
  if (!marketCoinData_) return;
  // The store may answer after the panel is destroyed; the Ref then tests false and the answer is
  // dropped.
  engine::Ref<BuyCoinPanel> self(this);
  Factory()->GetStore()->Purchase(
      marketCoinData_->realmoneytype,
      [self](const std::string& payType) {
        if (self) self->PaySuccess(payType);
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      -1);
}

// When the purse is short, this sells the missing diamonds and PaySuccess comes back here to try
// the spending again. With 40 diamonds and a price of 100, the first Spend returns Short, and the
// second follows the top-up.
void BuyCoinPanel::BuyCoinComfirm_Diamand() {
  if (!marketCoinData_) return;
  const int price = BuyCoinPanelWhole(marketCoinData_->price);
  // The gems and the coins they buy (granted as the reward page opens) reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, price, [this] { FuncBuyStatuse(); });
  if (paid == SpendResult::Short) {
    engine::Ref<BuyCoinPanel> self(this);
    Factory()->GetStore()->PurchaseDiamondShort(
        price,
        [self](const std::string& payType) {
          if (self) self->PaySuccess(payType);
        },
        [self](const std::string& payType) {
          if (self) self->PayFail(payType);
        },
        sourceIndexCode);
  }
}

void BuyCoinPanel::PaySuccess(const std::string& /*payType*/) {
  // The pack's cost type decides, not the payType argument: for a diamond pack, the money only
  // bought diamonds, and the coins still have to be paid for.
  if (marketCoinData_ && marketCoinData_->costType == RewardCode::DIAMONDS) {
    BuyCoinComfirm_Diamand();
    return;
  }
  // Paid for real money: the coins came with the payment (ShopDeliveries); the page reveals them.
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterruptedNoPitch("SFX_Buy_Succeed", 1.0f);
  engine::Ref<BuyCoinPanel> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->GetCoinCallRewardBack();
  });
  if (engine::GameObject* visible = Visible()) visible->SetActive(false);
}

// Empty on purpose of the flow: the pack and the callback stay in place, so the player can try
// again or close.
void BuyCoinPanel::PayFail(const std::string& /*payType*/) {}

void BuyCoinPanel::FuncBuyStatuse() {
  if (!marketCoinData_) return;
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterruptedNoPitch("SFX_Buy_Succeed", 1.0f);
  // The reward page gets a raw pointer to this list. The lambda's own copy of the shared pointer
  // keeps the list alive even if another purchase replaces shown_ or the panel is destroyed
  // meanwhile.
  shown_ = std::make_shared<std::vector<ZorvReward>>(std::vector<ZorvReward>{{marketCoinData_->RewarkType, GetCoin}});
  engine::Ref<BuyCoinPanel> self(this);
  ShopRewards::ShowOnRewardPage(shown_.get(), [self, kept = shown_] {
    if (self) self->GetCoinCallRewardBack();
  });
  if (engine::GameObject* visible = Visible()) visible->SetActive(false);
}

void BuyCoinPanel::GetCoinCallRewardBack() {
  // The caller hears first, so the refreshes posted next also cover whatever it spends in the
  // callback. They are posted even when no callback is left.
  if (auto callback = std::exchange(buyCoinCallBack, nullptr)) callback(true);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}
