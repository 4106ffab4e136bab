/*
 * Fills one ranking row and answers its clicks, through small setters that a page calls one after
 * another. Most setters write to a widget at once; the click setters store a function, some with a
 * record and the own-row flag, for OnClick to use later. Rows are refilled for other players while
 * the list scrolls, so setters write the plain state as well as the special one and do not count
 * on a fresh row. Two free functions serve the ranking pages too: one opens the naming page, the
 * other reads a gender out of a profile text.
 */
#include "events/ranking/ZorvEventRankItemBar.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/PopupCopy.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

GameStatisticsService* EventRankItemBarStats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// Without a data service the key itself is returned, so the label shows the bare key instead of
// staying empty.
std::string EventRankItemBarText(std::string_view key) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}

engine::Color EventRankItemBarRgb(int r, int g, int b, int a = 255) {
  return engine::Color::FromColor32({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)});
}


}  // namespace

// A text that cannot be read and a profile that holds UNKNOW give the same answer, SECRET, so a
// caller does not have to handle UNKNOW from here.
ZorvGender ProfileGender(std::string_view exts) {
  // The gender is the profile's own item (after the flag, weapon, outfit and score items), read
  // by the profile reader like the rest of the text.
  const std::optional<OtherPlayerInfoDetail> profile = ProfileRead(exts);
  if (!profile || profile->PlayerZorvGender == ZorvGender::UNKNOW) return ZorvGender::SECRET;
  return profile->PlayerZorvGender;
}

void ZorvEventRankItemBar::DescribeFields(engine::Fields<ZorvEventRankItemBar>& fields) {
  fields.Inherit<ItemBar>()
      .Add("NormalSprMingCiICON", &ZorvEventRankItemBar::NormalSprMingCiICON)
      .Add("SpecSprMingCiICON", &ZorvEventRankItemBar::SpecSprMingCiICON)
      .Add("SprRankType", &ZorvEventRankItemBar::SprRankType)
      .Add("SprQianSanBiaoZhi", &ZorvEventRankItemBar::SprQianSanBiaoZhi)
      .Add("SprSelfHeadBiaoShi", &ZorvEventRankItemBar::SprSelfHeadBiaoShi)
      .Add("SprSelfItemBiaoShi", &ZorvEventRankItemBar::SprSelfItemBiaoShi)
      .Add("LabMingCi", &ZorvEventRankItemBar::LabMingCi)
      .Add("LabPlayerResult", &ZorvEventRankItemBar::LabPlayerResult)
      .Add("LabSelfItemBiaoShi", &ZorvEventRankItemBar::LabSelfItemBiaoShi)
      .Add("SprPlayerZorvGender", &ZorvEventRankItemBar::SprPlayerZorvGender)
      .Add("FixName", &ZorvEventRankItemBar::FixName);
}

void ZorvEventRankItemBar::Messages(engine::MessageTable& table) {
  ItemBar::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvEventRankItemBar, ClickNameDo));
}

void JumpToChangeName() {
  // A missing sign-in service counts as no sign-in due: the naming page still opens, with false as
  // its second value. Without a popup hub nothing opens.
  ZorvSignInService* signIn = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kNaming, {true, signIn != nullptr && signIn->CanSigUp()});
  }
}

void ZorvEventRankItemBar::ClickNameDo() {
  // The sound does not depend on the page: it plays even when there was no popup hub to open it.
  JumpToChangeName();
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void ZorvEventRankItemBar::SetSprMingCiICON(int order) {
  // Both icons are needed, since the code below switches between them; with one missing the row
  // keeps its former place display.
  if (!NormalSprMingCiICON || !SpecSprMingCiICON) return;
  std::string icon = "Player_Body_bg_wu";
  engine::Color mark = engine::Color::white();
  if (order == 1) {
    icon = "Player_Icon_Rank_Jin";
    mark = EventRankItemBarRgb(255, 236, 86);
  } else if (order == 2) {
    icon = "Player_Icon_Rank_Yin";
  } else if (order == 3) {
    icon = "Player_Icon_Rank_Tong";
    mark = EventRankItemBarRgb(255, 167, 128);
  }
  SpecSprMingCiICON->SetSpriteName(icon);
  // The mark has its own tint for places 1 and 3; place 2 and the places after 3 set it back to
  // white, which clears the tint of a reused row.
  if (SprQianSanBiaoZhi) SprQianSanBiaoZhi->SetColor(mark);
  NormalSprMingCiICON->SetSpriteName("Player_Body_bg_wu");
  // The two tests are opposites for whole numbers, so one of the two icons shows at a time. Place
  // 3 shows the special icon and hides the number; place 4 shows the plain icon with the number. A
  // place below 1 falls on the special side, with the sprite name chosen at the top.
  engine::SetActiveIfPresent(NormalSprMingCiICON.Get(), order > 3);
  engine::SetActiveIfPresent(LabMingCi.Get(), order > 3);
  engine::SetActiveIfPresent(SpecSprMingCiICON.Get(), order < 4);
}

void ZorvEventRankItemBar::SetPlayerHeadIconSpr(const std::string& name) { SetMainICON(name, engine::Color::white()); }

void ZorvEventRankItemBar::SetSprPlayerZorvGenderSpr(ZorvGender gender) {
  // When the field was not bound, the sprite is taken from the row's seventh child and kept for
  // later calls. A row with fewer children, or a child without a sprite, goes without a gender
  // icon.
  if (!SprPlayerZorvGender) {
    if (engine::Transform* child = transform()->childCount() > 6 ? transform()->GetChild(6) : nullptr) {
      SprPlayerZorvGender = child->gameObject()->GetComponent<engine::AtlasSprite>();
    }
  }
  if (!SprPlayerZorvGender) return;
  const std::string name = EventRankItemBarStats()->GetGenderIconName(gender);
  SprPlayerZorvGender->SetSpriteName(name);
  // The colour is looked up by the icon's name, not by the gender, so the name has to be worked
  // out first.
  SprPlayerZorvGender->SetColor(engine::Color::FromColor32(EventRankItemBarStats()->GetGenderIconColor(name)));
}

// Moves the parent of the head icon, so whatever else hangs there moves along. The own row shifts
// 15 to the left; other rows are set back to 0, since the row may have been the own one before.
void ZorvEventRankItemBar::SetPlayerHeadLocal(bool self) {
  if (!SprMainICON || SprMainICON->transform()->parent() == nullptr) return;
  SprMainICON->transform()->parent()->SetLocalPosition(self ? engine::Vector3{-15, 0, 0} : engine::Vector3{0, 0, 0});
}

void ZorvEventRankItemBar::SetSelfInfoShow(bool isShow) {
  if (LabSelfItemBiaoShi) {
    LabSelfItemBiaoShi->transform()->SetLocalPosition({209, 0, 0});
    // Written here, not left to the label's own localising start: a pinned row first shown in
    // the middle of a frame would otherwise draw that frame with the bare key.
    if (isShow) SetUILabelText(LabSelfItemBiaoShi.Get(), EventRankItemBarText(kOwnCaptionKey));
    engine::SetActiveIfPresent(LabSelfItemBiaoShi.Get(), isShow);
  }
  engine::SetActiveIfPresent(SprSelfItemBiaoShi.Get(), isShow);
  engine::SetActiveIfPresent(SprSelfHeadBiaoShi.Get(), isShow);
}

void ZorvEventRankItemBar::SetEventRankItemBg(bool self, bool isWatchDog) {
  // The own row is tested first, so its black background wins over the watch-dog frame. Other rows
  // get the same sprite as the own one, but at alpha 70 of 255, about 27 percent.
  if (self) return SetItemBg("Player_white_point", engine::Color::black());
  if (isWatchDog) return SetItemBg("watchdog_kuang", engine::Color::white());
  SetItemBg("Player_white_point", EventRankItemBarRgb(0, 0, 0, 70));
}

void ZorvEventRankItemBar::SetRankTypeSpr(const std::string& name) { SetSpriteName(SprRankType.Get(), name); }

void ZorvEventRankItemBar::SetMingCiLab(int order) { SetUILabelText(LabMingCi.Get(), PlaceText(order, EventRankItemBarText(kNeedPlayKey))); }

void ZorvEventRankItemBar::SetPlayerName(const std::string& text, int order, bool isWatchDog) {
  if (isWatchDog) return SetMainIntro(EventRankItemBarText("WatchDogName"), engine::Color::white());
  // Watch-dog rows have returned above, with their translated name in place of the passed text, so
  // the colour is asked for with false. An empty name shows the fixed placeholder.
  SetMainIntro(text.empty() ? "11secret11" : text, NameColour(order, false));
}

void ZorvEventRankItemBar::SetPlayerResult(const std::string& text, int order, bool isWatchDog) {
  SetUILabelText(LabPlayerResult.Get(), text);
  SetUILabelColor(LabPlayerResult.Get(), ScoreColour(order, isWatchDog));
}

void ZorvEventRankItemBar::SetShowQianSanBiaoZhi(bool isShow) { engine::SetActiveIfPresent(SprQianSanBiaoZhi.Get(), isShow); }

// Clears both record clicks, so a row that showed a player before opens only the tip.
void ZorvEventRankItemBar::SetClickRankWatchDogItemFunc(std::function<void()> action) {
  SimpclickItemFunc = std::move(action);
  clickItemFunc = nullptr;
  clickNomalItemFunc = nullptr;
}

void ZorvEventRankItemBar::SetClickRankItemFunc(const EventResult& info, bool self, std::function<void(const EventResult&, bool)> action) {
  PlayerResult = info;
  isSelf = self;
  clickItemFunc = std::move(action);
  // Drops the plain click, so a row that was a watch-dog row before no longer shows the tip.
  SimpclickItemFunc = nullptr;
}

void ZorvEventRankItemBar::SetClickNomalRankItemFunc(const ZORVRankItemInfo& info, bool self,
                                                     std::function<void(const ZORVRankItemInfo&, bool)> action) {
  // The row keeps its own copy of the record, so a later click still has its data after the
  // caller's list has changed.
  PlayerNomalResult = info;
  isSelf = self;
  clickNomalItemFunc = std::move(action);
  SimpclickItemFunc = nullptr;
}

void ZorvEventRankItemBar::SetFixNameShow(bool show) {
  if (FixName) FixName->SetActive(show);
}

void ZorvEventRankItemBar::RefreshCopyPop() {
  // Works on the object that carries LabMainIntro and does nothing when that has no PopupCopy. The
  // event page calls it last, once the row's texts are written.
  if (!LabMainIntro) return;
  if (auto* copy = LabMainIntro->gameObject()->GetComponent<PopupCopy>()) copy->RefreshItem();
}

void ZorvEventRankItemBar::OnClick() {
  if (clickItemFunc) clickItemFunc(PlayerResult, isSelf);
  if (clickNomalItemFunc) clickNomalItemFunc(PlayerNomalResult, isSelf);
  if (SimpclickItemFunc) SimpclickItemFunc();
}
