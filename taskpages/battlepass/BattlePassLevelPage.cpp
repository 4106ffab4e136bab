/*
 * Runs the level tab of the battle pass: a recycled list of rows, each with a free and a pass
 * reward, plus claiming, buying a level and the unlock effect after the pass is bought. The wrap
 * list asks the page to fill a row, and the page gives the row callbacks that lead back to it. A
 * level step passes from BPgoOut on the old row through the page's goOutCallBack to BPgoIN on the
 * next row and ends in goINCallBack. Level, claims and ownership live outside these classes, so
 * that state changes first and the rows are refreshed afterwards.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/Gateway.h"
#include "core/services/GetRewardWay.h"
#include "core/services/Purse.h"
#include "core/services/RevealQueues.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "shop/CurrencySalePopups.h"
#include "taskpages/PageStatistics.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "tasks/battlepass/BattlePassData.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"
#include "visuals/anim/AnimationEventHandler.h"
#include "weapons/page/WeaponDetailWindows.h"

using Quillon::PlayerPrefs;

namespace {

IBattlePassService& BattlePassLevelPagePass() { return *Factory()->GetBattlePassService(); }
std::string BattlePassLevelPageText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
void BattlePassLevelPageSound(std::string_view name) { ZorvAudioService::getAudioService()->PlaytAudioInterrupted(name, 1.0f); }
// Case-sensitive prefix test, which is why callers list both cases of a letter. An empty code
// matches none of the prefixes used here.
bool Starts(std::string_view code, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes) {
    if (code.starts_with(p)) return true;
  }
  return false;
}
// Pads to at least two digits: 7 gives "07", 12 stays "12" and 105 stays "105".
std::string BattlePassLevelPageTwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
int Cur() { return PlayerBattlePassLevelInfo::level; }
int LevelCount() { return static_cast<int>(BattlePassLevelPagePass().GetBattlePassLevelData().size()); }

}  // namespace

// ---- reward cells ----

void battlePassItem_Reward::DescribeFields(engine::Fields<battlePassItem_Reward>& fields) {
  fields.Inherit<UiRewardItem>()
      .Add("GobjModel", &battlePassItem_Reward::GobjModel)
      .Add("GobjIcon", &battlePassItem_Reward::GobjIcon)
      .Add("GobjGot", &battlePassItem_Reward::GobjGot)
      .Add("GobjGetBtn", &battlePassItem_Reward::GobjGetBtn);
}

void battlePassItem_Reward::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(battlePassItem_Reward, ClickGetBtn)); }

void battlePassItem_Reward::InitRewardItem(const ZorvReward& reward, bool IsModel, bool NeedShowCountLab,
                                           std::shared_ptr<const engine::Atlas> atlas) {
  Init(reward, IsModel, NeedShowCountLab, std::move(atlas));
  // Both objects are set on every call, because a recycled row can switch from a model to an icon
  // or back.
  engine::SetActiveIfPresent(GobjModel.Get(), IsModel);
  engine::SetActiveIfPresent(GobjIcon.Get(), !IsModel);
}

// Got wins over claimable: with both true the mark shows and the button stays hidden, which is the
// state Claim asks for.
void battlePassItem_Reward::SetBtnShow(bool IsGot, bool CanGetReward) {
  engine::SetActiveIfPresent(GobjGot.Get(), IsGot);
  engine::SetActiveIfPresent(GobjGetBtn.Get(), CanGetReward && !IsGot);
}

void battlePassItem_Reward::ClickGetBtn() {
  if (GetBtnCallBack) GetBtnCallBack();
}

void battlePassItem_PassReward::DescribeFields(engine::Fields<battlePassItem_PassReward>& fields) {
  fields.Inherit<battlePassItem_Reward>()
      .Add("GobjLock", &battlePassItem_PassReward::GobjLock)
      .Add("WeaponDetailBtn", &battlePassItem_PassReward::WeaponDetailBtn)
      .Add("GobjHair", &battlePassItem_PassReward::GobjHair)
      .Add("GobjUnlockTexiao", &battlePassItem_PassReward::GobjUnlockTexiao);
}

void battlePassItem_PassReward::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(battlePassItem_PassReward, ClickGetBtn));
  table.Add(ZORV_MESSAGE(battlePassItem_PassReward, ClickLock));
}

// The hair switch must follow the base call, which has just turned GobjIcon on for a reward that
// is not a model. The unlock effect is switched off in case the row is being reused for another
// level.
void battlePassItem_PassReward::InitRewardItem(const ZorvReward& reward, bool IsModel, bool NeedShowCountLab,
                                               std::shared_ptr<const engine::Atlas> atlas) {
  battlePassItem_Reward::InitRewardItem(reward, IsModel, NeedShowCountLab, std::move(atlas));
  const bool hair = Starts(reward.rewardType, {"h", "H"});
  engine::SetActiveIfPresent(GobjHair.Get(), hair);
  if (hair) engine::SetActiveIfPresent(GobjIcon.Get(), false);
  engine::SetActiveIfPresent(GobjUnlockTexiao.Get(), false);
}

// Without the pass the got mark is suppressed and the lock shown, whatever IsGot says. The claim
// button does not test ownership here; RefreshPassRewardBtn has already folded it into
// CanGetReward.
void battlePassItem_PassReward::SetBtnShow(bool IsGot, bool CanGetReward) {
  const bool owned = BattlePassLevelPagePass().IsGotSeasonPass();
  engine::SetActiveIfPresent(GobjGot.Get(), owned && IsGot);
  engine::SetActiveIfPresent(GobjGetBtn.Get(), CanGetReward && !IsGot);
  engine::SetActiveIfPresent(GobjLock.Get(), !owned);
  SetWeaponDetailBtn(reward, IsGot, CanGetReward);
}

// The detail button appears for a weapon reward that is neither claimed nor claimable yet, so it
// is never switched on together with the claim button.
void battlePassItem_PassReward::SetWeaponDetailBtn(const ZorvReward& shown, bool IsGot, bool CanGetReward) {
  const bool weapon = Starts(shown.rewardType, {"w", "W"});
  const bool on = weapon && !IsGot && !CanGetReward;
  engine::SetActiveIfPresent(WeaponDetailBtn.Get(), on);
  if (!on || !WeaponDetailBtn) return;
  if (auto* button = WeaponDetailBtn->GetComponent<Button_WeaponDetail>()) {
    // The weapon id is what follows the one-letter prefix: "w12" gives 12. The prefix test above
    // guarantees at least one character, so skipping it stays inside the string; with no digits
    // after it the id is 0.
    button->weaponID = std::atoi(shown.rewardType.c_str() + 1);
  }
}

void battlePassItem_PassReward::ClickLock() {
  if (ShowBuySeasonPassWindow) ShowBuySeasonPassWindow();
}

// Stops a running unlock before starting anew, so two runs do not overlap on one cell.
void battlePassItem_PassReward::PlayUnlockTeXiao(std::function<void()> callBack, int index, int LastIndex, std::function<void()> LastDo) {
  StopRoutine("Unlock");
  StartRoutine("Unlock", UnlockRoutine(std::move(callBack), index, LastIndex, std::move(LastDo)));
}

// The callbacks are taken by value because the coroutine outlives the call that started it and
// must own them across the wait.
engine::Routine battlePassItem_PassReward::UnlockRoutine(std::function<void()> callBack, int index, int LastIndex,
                                                         std::function<void()> LastDo) {
  engine::SetActiveIfPresent(GobjUnlockTexiao.Get(), true);
  for (std::string_view sound : {"SFX_ICON_Unlock", "SFX_GetDiamond", "SFX_Attack1"}) BattlePassLevelPageSound(sound);
  co_await engine::WaitForSeconds(kUnlockSeconds);
  engine::SetActiveIfPresent(GobjUnlockTexiao.Get(), false);
  engine::SetActiveIfPresent(GobjLock.Get(), false);
  // callBack runs once the lock is hidden, and LastDo after it, for the cell whose index equals
  // LastIndex. The page uses LastDo to turn list scrolling back on.
  if (callBack) callBack();
  if (index == LastIndex && LastDo) LastDo();
}

// ---- row ----

void battlePassItem_Level::DescribeFields(engine::Fields<battlePassItem_Level>& fields) {
  fields.Add("FreeRewardItem", &battlePassItem_Level::FreeRewardItem)
      .Add("PassRewardItem", &battlePassItem_Level::PassRewardItem)
      .Add("BigPassRewardItem", &battlePassItem_Level::BigPassRewardItem)
      .Add("GobjLevelVfx", &battlePassItem_Level::GobjLevelVfx)
      .Add("GobjCurLevelSkipBtn", &battlePassItem_Level::GobjCurLevelSkipBtn)
      .Add("LabLevel", &battlePassItem_Level::LabLevel)
      .Add("SprBg", &battlePassItem_Level::SprBg)
      .Add("goodsAtlas", &battlePassItem_Level::goodsAtlas)
      .Add("IconAtlas", &battlePassItem_Level::IconAtlas)
      .Add("HairAtlas", &battlePassItem_Level::HairAtlas)
      .Add("HolidayAtlas", &battlePassItem_Level::HolidayAtlas)
      .Add("BgColor_Cur", &battlePassItem_Level::BgColor_Cur)
      .Add("BgColor_Before", &battlePassItem_Level::BgColor_Before)
      .Add("BgColor_After", &battlePassItem_Level::BgColor_After);
}

void battlePassItem_Level::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(battlePassItem_Level, SkipLevel));
  table.Add(ZORV_MESSAGE(battlePassItem_Level, BPgoINCallBack));
}

// Called again when the row is recycled, so it sets both reward cells, the label, the step markers
// and the colour anew. PassLevelData is stored first because the helpers below read it and not the
// parameter.
void battlePassItem_Level::InitItem(const BattlePassLevelData& data, std::function<void(std::function<void()>)> showSkipWindow,
                                    std::function<void()> showSeasonPassWindow) {
  PassLevelData = data;
  ShowComfirmSkipLevelWindow = std::move(showSkipWindow);
  ShowSeasonPassWindow = std::move(showSeasonPassWindow);
  SetReward();
  SetPassReward();
  SetUiLabelText(LabLevel.Get(), BattlePassLevelPageTwoDigits(data.level), true);
  // The step markers belong to the level after the current one: at level 4 the row for level 5
  // shows the effect and the skip button.
  const bool next = data.level == Cur() + 1;
  SetGobjActive(GobjLevelVfx.Get(), next);
  SetGobjActive(GobjCurLevelSkipBtn.Get(), next);
  SetBgColor();
  RefreshRewardBtn();
  RefreshPassRewardBtn();
}

void battlePassItem_Level::SetCallBack4Reward(std::function<void()> hide, std::function<void()> got) {
  ShowRewardHideHomePage = std::move(hide);
  GetRewardCallBack = std::move(got);
}

void battlePassItem_Level::SetAnimationCallBack(std::function<void(bool)> goOut, std::function<void(bool)> goIN) {
  goOutCallBack = std::move(goOut);
  goINCallBack = std::move(goIN);
}

bool battlePassItem_Level::IsModelReward(std::string_view code) { return Starts(code, {"w", "W", "e", "E"}); }

// Chooses an atlas name by code prefix, with goodsAtlas as the fallback. EnsureAtlas has to come
// before Find, which looks the atlas up by the same name.
std::shared_ptr<const engine::Atlas> battlePassItem_Level::GetUIAtlas(std::string_view code) const {
  const std::string* name = &goodsAtlas;
  if (Starts(code, {"h", "H"})) name = &HairAtlas;
  else if (Starts(code, {"a", "A"})) name = &IconAtlas;
  else if (Starts(code, {"nurse", "ShouTao", "Candy", "BlindBox"})) name = &HolidayAtlas;
  UiPages::EnsureAtlas(*name);
  return engine::Atlas::Find(*name);
}

void battlePassItem_Level::SetReward() {
  if (!FreeRewardItem) return;
  const ZorvReward& reward = PassLevelData.freeReward;
  const bool model = IsModelReward(reward.rewardType);
  // The count label is left out for models and for codes starting with a or h, so "a3" shows no
  // count.
  FreeRewardItem->InitRewardItem(reward, model, !model && !Starts(reward.rewardType, {"a", "A", "h", "H"}), GetUIAtlas(reward.rewardType));
  engine::Ref<battlePassItem_Level> self(this);
  // The cell keeps this callback beyond the current call, so it holds a Ref to the row and tests
  // it before use.
  FreeRewardItem->GetBtnCallBack = [self] {
    if (self) self->Claim(false);
  };
}

// A row has two pass cells, and isBigReward decides which one is in use. Code that refreshes,
// claims or unlocks the pass reward goes through here so that it reaches the visible one.
battlePassItem_PassReward* battlePassItem_Level::ShownPassCell() const {
  return PassLevelData.isBigReward ? BigPassRewardItem.Get() : PassRewardItem.Get();
}

// The unused cell is hidden first, even if the one to show is missing, because a recycled row can
// change between a big and a normal reward.
void battlePassItem_Level::SetPassReward() {
  battlePassItem_PassReward* shown = ShownPassCell();
  battlePassItem_PassReward* other = PassLevelData.isBigReward ? PassRewardItem.Get() : BigPassRewardItem.Get();
  if (other != nullptr) other->gameObject()->SetActive(false);
  if (shown == nullptr) return;
  shown->gameObject()->SetActive(true);
  const ZorvReward& reward = PassLevelData.passReward;
  const bool model = IsModelReward(reward.rewardType);
  shown->InitRewardItem(reward, model, !model && !Starts(reward.rewardType, {"a", "A", "h", "H"}), GetUIAtlas(reward.rewardType));
  engine::Ref<battlePassItem_Level> self(this);
  shown->GetBtnCallBack = [self] {
    if (self) self->Claim(true);
  };
  // A press on the lock travels from ClickLock through this callback to the page, which passes it
  // on to the home page.
  shown->ShowBuySeasonPassWindow = [self] {
    if (self && self->ShowSeasonPassWindow) self->ShowSeasonPassWindow();
  };
}

// A reward counts as reached when Cur() >= level: at level 4 the free rewards of levels 1 to 4 can
// be claimed and that of level 5 cannot.
void battlePassItem_Level::RefreshRewardBtn() {
  if (!FreeRewardItem) return;
  const int level = PassLevelData.level;
  FreeRewardItem->SetBtnShow(BattlePassLevelPagePass().GetLevelRewardIsGet(level), Cur() >= level);
}

void battlePassItem_Level::RefreshPassRewardBtn() {
  battlePassItem_PassReward* cell = ShownPassCell();
  if (cell == nullptr) return;
  const int level = PassLevelData.level;
  const bool owned = BattlePassLevelPagePass().IsGotSeasonPass();
  // Ownership gates both arguments, so without the pass the cell shows neither a got mark nor a
  // claim button, however high the level is.
  cell->SetBtnShow(owned && BattlePassLevelPagePass().GetLevelPassRewardIsGet(level), Cur() >= level && owned);
}

void battlePassItem_Level::SetBgColor() {
  const int level = PassLevelData.level;
  const int next = Cur() + 1;
  // At level 4, rows up to 4 take BgColor_Before, row 5 takes BgColor_Cur and later rows take
  // BgColor_After.
  if (SprBg) SprBg->SetColor(level == next ? BgColor_Cur : level < next ? BgColor_Before : BgColor_After);
}

// Marks the reward as claimed, queues it for the reveal page and then opens that page. Claimed and
// reachable are checked again against the service, so a second press on a button that is still
// visible does nothing.
void battlePassItem_Level::Claim(bool pass) {
  const int level = PassLevelData.level;
  // Copied, so a later InitItem on this row cannot change which reward is queued and shown.
  const ZorvReward reward = pass ? PassLevelData.passReward : PassLevelData.freeReward;
  battlePassItem_Reward* cell = pass ? static_cast<battlePassItem_Reward*>(ShownPassCell()) : FreeRewardItem.Get();
  const bool claimed = pass ? BattlePassLevelPagePass().GetLevelPassRewardIsGet(level) : BattlePassLevelPagePass().GetLevelRewardIsGet(level);
  const bool reachable = Cur() >= level && (!pass || BattlePassLevelPagePass().IsGotSeasonPass());
  if (cell == nullptr || claimed || !reachable) return;
  {
    // The claim and its reward reach the save together; the reveal page grants it from the queue.
    PlayerPrefs::OneWrite together;
    pass ? BattlePassLevelPagePass().SetLevelPassRewardIsGet(level, true) : BattlePassLevelPagePass().SetLevelRewardIsGet(level, true);
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr({reward}), false);
  }
  // The home page is hidden after the block above has closed the combined write, and before the
  // reveal page opens.
  if (ShowRewardHideHomePage) ShowRewardHideHomePage();
  cell->SetBtnShow(true, true);
  const std::vector<ZorvReward> shown{reward};
  engine::Ref<battlePassItem_Level> self(this);
  engine::Ref<battlePassItem_Reward> held(cell);
  // When the reveal page reports back, the cell's own callback runs first, then the page's, which
  // updates the red point and shows the home page again. Row and cell are held and tested
  // separately, as the answer comes later.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(shown, nullptr, GetRewardWay::BattlePass, [self, held] {
    if (held && held->GetSuccessCallBack) held->GetSuccessCallBack();
    if (self && self->GetRewardCallBack) self->GetRewardCallBack();
  }));
}

// Buys nothing yet. The page stores RealSkipLevel as the pending action and runs it once the
// player has confirmed and the price is being paid.
void battlePassItem_Level::SkipLevel() {
  engine::Ref<battlePassItem_Level> self(this);
  if (ShowComfirmSkipLevelWindow) ShowComfirmSkipLevelWindow([self] {
      if (self) self->RealSkipLevel();
    });
}

// Runs as the action handed to the purse's Spend in ComfirmSkipLevel. The experience is added
// before BPgoOut, because the refreshes in BPgoOut compare the row with the new Cur().
void battlePassItem_Level::RealSkipLevel() {
  page_statistics::Attribution(BattlePassLevelPagePass().battlePassData().adjust_buy_level);
  page_statistics::Log(AnalyticsEvent::BP_UnlockLevel, {PassLevelData.level});
  BattlePassLevelPagePass().AddPlayerBattlePassExperience(BattlePassLevelPagePass().upgradeNeedExperience());
  BPgoOut(true);
}

// First half of a level step, on the row that was next until now. Cur() has already moved: after 4
// becomes 5, the free reward on row 5 turns claimable and the row takes the BgColor_Before colour.
// The page callback goes last, since it looks for the row that steps in.
void battlePassItem_Level::BPgoOut(bool skip) {
  SetGobjActive(GobjCurLevelSkipBtn.Get(), false);
  SetGobjActive(GobjLevelVfx.Get(), false);
  RefreshRewardBtn();
  RefreshPassRewardBtn();
  SetBgColor();
  if (goOutCallBack) goOutCallBack(skip);
}

// Second half of the step, on the row that is now next. The skip flag is stored because
// BPgoINCallBack takes no argument. Buttons are frozen here, and the page's goINCallBack releases
// them when the level was not bought.
void battlePassItem_Level::BPgoIN(bool skip) {
  IsSkipLevel = skip;
  MyButton::SetIsFreeze(true);
  SetGobjActive(GobjCurLevelSkipBtn.Get(), true);
  SetGobjActive(GobjLevelVfx.Get(), true);
  for (std::string_view sound : {"SFX_GetBag", "SFX_TaskOut"}) BattlePassLevelPageSound(sound);
  auto* events = GobjCurLevelSkipBtn ? GobjCurLevelSkipBtn->GetComponent<Tavori::Animation::Animation_EventHandler>() : nullptr;
  if (events != nullptr) {
    // The clip is added when the player lacks it, so the row template need not carry it.
    if (auto* player = events->GetComponent<engine::Animation>(); player != nullptr && player->GetClip(kStepInClip) == nullptr) {
      if (auto clip = engine::AnimationClip::Load("Animations/" + std::string(kStepInClip))) player->AddClip(clip.shared(), std::string(kStepInClip));
      events->Init();
    }
    engine::Ref<battlePassItem_Level> self(this);
    events->lastFrameInvoke = {[self] {
      if (self) self->BPgoINCallBack();
    }};
    // If the clip plays, its last frame ends the step, and returning here keeps the step from
    // being ended a second time below. A missing handler or a failed Play falls through and ends
    // it at once.
    if (events->Play(kStepInClip)) return;
  }
  // Without the clip the step still ends, so nothing stays frozen.
  engine::Log::Warning("a battle-pass row cannot play " + std::string(kStepInClip), this);
  BPgoINCallBack();
}

void battlePassItem_Level::BPgoINCallBack() {
  if (goINCallBack) goINCallBack(IsSkipLevel);
}

// A cell that cannot play the effect must still run LastDo when it has the last index, because the
// page relies on that call to enable scrolling.
void battlePassItem_Level::BuySeasonPassSuccessDo(int index, int LastIndex, std::function<void()> LastDo) {
  battlePassItem_PassReward* cell = ShownPassCell();
  if (cell == nullptr || !cell->gameObject()->activeInHierarchy()) {
    if (index == LastIndex && LastDo) LastDo();
    return;
  }
  engine::Ref<battlePassItem_Level> self(this);
  // The claim button is refreshed at the end of the effect, when the lock has gone.
  cell->PlayUnlockTeXiao(
      [self] {
        if (self) self->CompleteDo();
      },
      index, LastIndex, std::move(LastDo));
}

void battlePassItem_Level::CompleteDo() { RefreshPassRewardBtn(); }

// ---- wrap list ----

BattlePassPage_Subpage_Level* BattlePassRewardListWrapContent::PassPageController() {
  // Looks for the page two levels above the list and caches it. A failed lookup leaves page_
  // empty, so the next call tries again.
  if (!page_) {
    engine::Transform* up = transform()->parent();
    up = up != nullptr ? up->parent() : nullptr;
    page_ = engine::Ref<BattlePassPage_Subpage_Level>(up != nullptr ? up->gameObject()->GetComponent<BattlePassPage_Subpage_Level>() : nullptr);
  }
  return page_.Get();
}

// The position within the pool is not needed; realIndex alone selects the level, counting down
// from 0.
void BattlePassRewardListWrapContent::OnRefreshItem(engine::GameObject* item, int /*wrapIndex*/, int realIndex) {
  if (BattlePassPage_Subpage_Level* page = PassPageController()) page->ResetItemListByIndex(item, realIndex);
}

void BattlePassRewardListWrapContent::Start() {
  engine::Ref<BattlePassRewardListWrapContent> self(this);
  // Installed before the base Start, so a refresh triggered during Start would already reach the
  // page.
  onInitializeItem = [self](engine::GameObject* item, int wrap, int real) {
    if (self) self->OnRefreshItem(item, wrap, real);
  };
  engine::WrapContentList::Start();
}

// ---- level tab ----

void BattlePassPage_Subpage_Level::DescribeFields(engine::Fields<BattlePassPage_Subpage_Level>& fields) {
  fields.Add("RewardListParent", &BattlePassPage_Subpage_Level::RewardListParent)
      .Add("GobjScrollView", &BattlePassPage_Subpage_Level::GobjScrollView)
      .Add("WrapContent", &BattlePassPage_Subpage_Level::WrapContent)
      .Add("SkipLevelWindow", &BattlePassPage_Subpage_Level::SkipLevelWindow)
      .Add("LabSkipCost", &BattlePassPage_Subpage_Level::LabSkipCost)
      .Add("SkipCostTips", &BattlePassPage_Subpage_Level::SkipCostTips)
      .Add("GobjIsGotPass", &BattlePassPage_Subpage_Level::GobjIsGotPass)
      .Add("GobjNotGotPass", &BattlePassPage_Subpage_Level::GobjNotGotPass);
}

void BattlePassPage_Subpage_Level::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Level, ComfirmSkipLevel));
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Level, CloseComfirmSkipLevelWindow));
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Level, ShowBuySeasonPassWindow));
}

// Size of the row pool, not the number of levels: rows are reused while the list scrolls.
// BuySeasonPassSuccessCallBack derives its last index from this value too.
int BattlePassPage_Subpage_Level::MaxRewardItemCount() {
  const ResolutionType type = Factory()->GetGateway()->GetResolutionType();
  return type == ResolutionType::SonyXperia1 || type == ResolutionType::SBSamsun ? 9 : 7;
}

// Collected anew from the parent's children on each call. Children without the row component are
// skipped, so a position in the result can differ from the child index.
std::vector<battlePassItem_Level*> BattlePassPage_Subpage_Level::Rows() const {
  std::vector<battlePassItem_Level*> rows;
  if (!RewardListParent) return rows;
  for (engine::Transform* child : RewardListParent->children()) {
    if (auto* row = child->gameObject()->GetComponent<battlePassItem_Level>()) rows.push_back(row);
  }
  return rows;
}

void BattlePassPage_Subpage_Level::DoInitialize(BattlePassPage_HomePage* managerPage) {
  if (IsInit) return;
  BattlePassPage_Base::DoInitialize(managerPage);
  // A pass owned before the page is set up counts as already played, which keeps the unlock effect
  // for a purchase made afterwards.
  UnlockDongHuaIsPlayed = BattlePassLevelPagePass().IsGotSeasonPass();
  homePage = engine::Ref<BattlePassPage_HomePage>(managerPage);
  const BattlePass_Data& season = BattlePassLevelPagePass().battlePassData();
  const int n = LevelCount();
  if (WrapContent) {
    // Real indices run downwards from 0: with 30 levels they cover -29 to 0, and the negated index
    // is the position in the level data. The row size is held to at least 1, so a zero in the
    // season data cannot place all rows on one spot.
    WrapContent->itemSize = std::max(1, season.WrapContentitemSize);
    WrapContent->minIndex = 1 - n;
    WrapContent->maxIndex = 0;
  }
  const int s = WrapContent ? WrapContent->itemSize : std::max(1, season.WrapContentitemSize);
  if (RewardListParent) {
    // Counting starts at the children already present, so just the missing rows are loaded. With a
    // row size of 100, row 3 is placed at y = -300. A failed load ends the loop and the list goes
    // on with the rows it has.
    for (int i = RewardListParent->childCount(); i < MaxRewardItemCount(); ++i) {
      engine::GameObject* row =
          UiPages::Load(season.PassGiftPrePath, RewardListParent.Get(), {0.0f, -static_cast<float>(i * s), 0.0f});
      if (row == nullptr) {
        engine::Log::Error("the battle-pass level list has no row template " + season.PassGiftPrePath, this);
        break;
      }
      row->SetActive(true);
    }
    // The first view is filled directly here; later refills come through the wrap list's callback.
    for (int i = 0; i < RewardListParent->childCount(); ++i) ResetItemListByIndex(RewardListParent->GetChild(i)->gameObject(), -i);
  }
  RefreshListSpringPanel();
  SetCameraClip();
  RefreshPassBtn();
  SetGobjActive(SkipLevelWindow.Get(), false);
}

// Fills one pooled row: realIndex 0 is the first level entry, -4 the fifth. Positive indices are
// rejected before the cast, which would turn their negation into a huge unsigned number. An index
// past the data leaves the row as it was.
void BattlePassPage_Subpage_Level::ResetItemListByIndex(engine::GameObject* item, int realIndex) {
  if (realIndex >= 1 || item == nullptr) return;
  const auto& levels = BattlePassLevelPagePass().GetBattlePassLevelData();
  const std::size_t at = static_cast<std::size_t>(-realIndex);
  auto* row = item->GetComponent<battlePassItem_Level>();
  if (row == nullptr || at >= levels.size()) return;
  engine::Ref<BattlePassPage_Subpage_Level> self(this);
  row->InitItem(
      levels[at],
      [self](std::function<void()> action) {
        if (self) self->ShowComfirmSkipLevelWindow(std::move(action));
      },
      [self] {
        if (self) self->ShowBuySeasonPassWindow();
      });
  row->SetCallBack4Reward(
      [self] {
        if (self) self->ShowRewardHidePage();
      },
      [self] {
        if (self) self->GetRewardCallBack();
      });
  // These two callbacks join the halves of a step: the page hears of the old row's exit first,
  // then of the new row's entry.
  row->SetAnimationCallBack(
      [self](bool skip) {
        if (self) self->goOutCallBack(skip);
      },
      [self](bool skip) {
        if (self) self->goINCallBack(skip);
      });
}

// CurLevel remembers the level the list was last scrolled for, and DoShow compares it with Cur()
// to see whether a step is still to be played. The view aims at the next level, one above the
// current.
void BattlePassPage_Subpage_Level::RefreshListSpringPanel() {
  CurLevel = Cur();
  SetScrollViewOpen(CurLevel + 1);
}

// Scrolls one row per level until the end of the list comes near, then holds the row part still.
// With n = 30 and s = 100, level 10 gives ListTopOffset + 900, while from level 27 on the row part
// stays at 2600 and just the season's offset varies.
float BattlePassPage_Subpage_Level::SpringTargetY(int level) const {
  const BattlePass_Data& season = BattlePassLevelPagePass().battlePassData();
  const int n = LevelCount();
  const float s = static_cast<float>(WrapContent ? WrapContent->itemSize : season.WrapContentitemSize);
  if (level < n - 3) return season.ListTopOffset + s * static_cast<float>(level - 1);
  if (level < n - 1) return season.second_last_offset + s * static_cast<float>(n - 4);
  return (level < n ? season.last_one_offset : season.second_last_offset) + s * static_cast<float>(n - 4);
}

void BattlePassPage_Subpage_Level::SetScrollViewOpen(int level) {
  if (!GobjScrollView) return;
  engine::GameObject* view = GobjScrollView->gameObject();
  // A spring that is still running is stopped first, so it does not compete with the new target.
  engine::PanelSpring::Stop(view);
  engine::PanelSpring::Begin(view, {0.0f, SpringTargetY(level), 0.0f}, kSpringStrength);
}

// One clip preset is picked by screen type and applied to both named cameras, so they share the
// same rectangle.
void BattlePassPage_Subpage_Level::SetCameraClip() {
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::iPX: clip = ipxnormal; break;
    case ResolutionType::Samsun: clip = samsunnormal; break;
    case ResolutionType::SonyXperia1: clip = SonYnormal; break;
    case ResolutionType::HuaWei: clip = HuwWainormal; break;
    case ResolutionType::SBSamsun: clip = SBsamsunnormal; break;
    case ResolutionType::iPadPro: clip = iPadPro; break;
    default: clip = normal; break;
  }
  const engine::Rect rect{clip[0], clip[1], clip[2], clip[3]};
  Scissor::Set4CameraRect("camclip", rect);
  Scissor::Set4CameraRect("parCamera", rect);
}

void BattlePassPage_Subpage_Level::RefreshPassBtn() {
  const bool owned = BattlePassLevelPagePass().IsGotSeasonPass();
  SetGobjActive(GobjIsGotPass.Get(), owned);
  SetGobjActive(GobjNotGotPass.Get(), !owned);
}

void BattlePassPage_Subpage_Level::CheckRedPointStatu() {
  if (homePage) homePage->RefreshLevelMarkRedPointTips();
}

// A level gained since the last scroll is played now: with CurLevel 4, the row for level 5 steps
// out. With no level gained, a pass bought in the meantime gets its unlock effect. If both
// happened the level step goes first, and goINCallBack can play the unlock at its end.
void BattlePassPage_Subpage_Level::DoShow(bool IsClickMark) {
  if (IsOpenning) return;
  BattlePassPage_Base::DoShow(IsClickMark);
  if (Cur() != CurLevel) {
    for (battlePassItem_Level* row : Rows()) {
      if (row->PassLevelData.level == CurLevel + 1) {
        row->BPgoOut(false);
        break;
      }
    }
  } else if (BattlePassLevelPagePass().IsGotSeasonPass() && !UnlockDongHuaIsPlayed) {
    BuySeasonPassSuccessCallBack();
  }
}

int BattlePassPage_Subpage_Level::SkipCost() const { return BattlePassLevelPagePass().battlePassData().SkipCostCount; }

// Keeps the action for ComfirmSkipLevel; opening the window again replaces an earlier one.
void BattlePassPage_Subpage_Level::ShowComfirmSkipLevelWindow(std::function<void()> action) {
  ComfirmSkipLevelFun = std::move(action);
  SetGobjActive(SkipLevelWindow.Get(), true);
  const std::string price = std::to_string(SkipCost());
  SetUiLabelText(LabSkipCost.Get(), price, true);
  const std::string& type = BattlePassLevelPagePass().battlePassData().SkipCostType;
  const std::string currency = type == RewardCode::COINS ? BattlePassLevelPageText("COINS") : type == RewardCode::DIAMONDS ? BattlePassLevelPageText("DIAMOND") : std::string();
  std::string tips = BattlePassLevelPageText("BattlePassSkipLevelTips");
  // The first occurrence of each mark is replaced and a missing mark is passed over. With a price
  // of 50, "{0} {1}" becomes "50" followed by the currency's text.
  for (const auto& [mark, value] : {std::pair<std::string_view, const std::string&>{"{0}", price}, {"{1}", currency}}) {
    if (const std::size_t at = tips.find(mark); at != std::string::npos) tips.replace(at, mark.size(), value);
  }
  SetUiLabelText(SkipCostTips.Get(), tips, true);
}

// Dropping the action means a later confirm has nothing to run until the window is opened with a
// new one.
void BattlePassPage_Subpage_Level::CloseComfirmSkipLevelWindow() {
  SetGobjActive(SkipLevelWindow.Get(), false);
  ComfirmSkipLevelFun = nullptr;
}

// Also called again after a currency purchase, so it closes the window but leaves the action
// stored until the price is paid.
void BattlePassPage_Subpage_Level::ComfirmSkipLevel() {
  SetGobjActive(SkipLevelWindow.Get(), false);
  const int price = SkipCost();
  const std::string& type = BattlePassLevelPagePass().battlePassData().SkipCostType;
  const std::optional<Currency> currency = CurrencyOfCode(type);
  if (!currency) {
    engine::Log::Error("货币类型错误===" + type, this);
    return;
  }
  if (!ComfirmSkipLevelFun) return;
  Purse& purse = *Factory()->GetPurse();
  // The price and the level it buys reach the save together.
  const SpendResult paid = purse.Spend(*currency, price, [this] { std::exchange(ComfirmSkipLevelFun, nullptr)(); });
  if (paid != SpendResult::Short) return;
  const int have = purse.Balance(*currency);
  engine::Ref<BattlePassPage_Subpage_Level> self(this);
  // The popup is asked for the shortfall: a price of 100 with a balance of 30 asks for 70. Its
  // success callback re-enters this method, which goes through Spend again and does not assume the
  // money has arrived.
  ShowBuyCurrencyPopup(price - have, [self] {
    if (self) self->ComfirmSkipLevel();
  });
}

// When the store cannot take payment, the hub's own popup is shown in place of the sale popup, and
// BuySuccessCallBack is dropped without being run.
void BattlePassPage_Subpage_Level::ShowBuyCurrencyPopup(int NeedDiamondCount, std::function<void()> BuySuccessCallBack) {
  const std::string& type = BattlePassLevelPagePass().battlePassData().SkipCostType;
  std::string_view path;
  if (type == RewardCode::COINS) path = "UI/CoinSalePop";
  else if (type == RewardCode::DIAMONDS) path = "UI/DiamondSale";
  else {
    engine::Log::Error("货币类型错误===" + type, this);
    return;
  }
  if (!Factory()->GetStore()->CanPay()) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
    return;
  }
  BattlePassLevelPageSound("SFX_Window_Inform");
  engine::GameObject* built = UiPages::Load(path, transform(), {0.0f, 0.0f, -2500.0f});
  auto* popup = built != nullptr ? built->GetComponent<CurrencySalePopupBase>() : nullptr;
  if (popup == nullptr) {
    engine::Log::Error("the battle pass could not build " + std::string(path), this);
    if (built != nullptr) engine::Object::Destroy(built);
    return;
  }
  currencyPopup = engine::Ref<engine::GameObject>(built);
  engine::Ref<BattlePassPage_Subpage_Level> self(this);
  popup->PopupCurrencySaleWindow(NeedDiamondCount, std::move(BuySuccessCallBack), [self] {
    if (self) self->AndroidBackBtnCallBack();
  });
}

void BattlePassPage_Subpage_Level::ShowBuySeasonPassWindow() {
  if (homePage) homePage->ShowBuySeasonPassWindow();
}

// After a purchase this page is updated first, if IsInPassPage is set, and then the caller's own
// callback runs. The hub receives both callbacks as the arguments of kSeasonPass. Without a hub
// neither of them runs.
void BattlePassPage_Subpage_Level::RealShowBuySeasonPassWindow(bool IsInPassPage, std::function<void()> BuySuccessCallBack,
                                                               std::function<void()> AndriodBackBtnCallBack) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) return;
  engine::Ref<BattlePassPage_Subpage_Level> self(this);
  std::function<void()> bought = [self, IsInPassPage, success = std::move(BuySuccessCallBack)] {
    if (IsInPassPage && self) self->BuySeasonPassSuccessCallBack();
    if (success) success();
  };
  hub->Open(pages::kSeasonPass, {std::move(bought), std::move(AndriodBackBtnCallBack)});
}

void BattlePassPage_Subpage_Level::ShowRewardHidePage() {
  if (homePage) homePage->DoHide();
}

// Reached when the reveal of a claimed reward reports back; it is the counterpart of
// ShowRewardHidePage, which hid the home page.
void BattlePassPage_Subpage_Level::GetRewardCallBack() {
  CheckRedPointStatu();
  if (homePage) homePage->DoShow();
}

void BattlePassPage_Subpage_Level::EnabledScrollView() {
  if (GobjScrollView) GobjScrollView->SetEnabled(true);
}

void BattlePassPage_Subpage_Level::UnenabledScrollView() {
  if (GobjScrollView) GobjScrollView->SetEnabled(false);
}

// Scrolling is switched off before the list springs to the next level. RefreshListSpringPanel also
// updates CurLevel, so a later DoShow does not play the same step again.
void BattlePassPage_Subpage_Level::goOutCallBack(bool IsSkipLevel) {
  CheckRedPointStatu();
  UnenabledScrollView();
  RefreshListSpringPanel();
  if (Cur() >= LevelCount() - 1) {
    goINCallBack(true);
    return;
  }
  bool stepped = false;
  for (battlePassItem_Level* row : Rows()) {
    if (row->PassLevelData.level != Cur() + 1) continue;
    stepped = true;
    row->BPgoIN(IsSkipLevel);
  }
  // With the next row recycled out of the pool no step-in ends the step: end it here, so the
  // list scrolls again and a bought level still plays on the banner.
  if (!stepped) {
    goINCallBack(IsSkipLevel);
    return;
  }
  UnenabledScrollView();
}

// Ends a step. A bought level carries on in the home page's SkipLevelUpLevel; otherwise the
// buttons are released and an unlock effect that DoShow put off is played.
void BattlePassPage_Subpage_Level::goINCallBack(bool IsSkipLevel) {
  if (IsSkipLevel) {
    if (homePage) homePage->SkipLevelUpLevel();
  } else {
    MyButton::SetIsFreeze(false);
    if (BattlePassLevelPagePass().IsGotSeasonPass() && !UnlockDongHuaIsPlayed) BuySeasonPassSuccessCallBack();
  }
  EnabledScrollView();
  RefreshAllLevelReward();
}

// Rows other than the two that stepped depend on Cur() as well, for example when several levels
// were gained at once, so the whole pool is refreshed.
void BattlePassPage_Subpage_Level::RefreshAllLevelReward() {
  for (battlePassItem_Level* row : Rows()) {
    row->RefreshRewardBtn();
    row->RefreshPassRewardBtn();
    row->SetBgColor();
  }
}

void BattlePassPage_Subpage_Level::BuySeasonPassSuccessCallBack() {
  if (homePage) homePage->DoShow();
  UnenabledScrollView();
  CheckRedPointStatu();
  RefreshPassBtn();
  const std::vector<battlePassItem_Level*> rows = Rows();
  engine::Ref<BattlePassPage_Subpage_Level> self(this);
  // In a full pool of 7 rows the last index is 6. The row with that index turns scrolling back on
  // after its effect, or at once if its pass cell is not active.
  const int last = MaxRewardItemCount() - 1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    rows[static_cast<std::size_t>(i)]->BuySeasonPassSuccessDo(i, last, [self] {
      if (self) self->EnabledScrollView();
    });
  }
  // Once set, neither DoShow nor goINCallBack starts the unlock effect again.
  UnlockDongHuaIsPlayed = true;
}
