/*
 * Shows one player's details: texts, icons and a dressed model. The data comes either from a
 * ranked player's semicolon-separated profile text or from the viewer's own services, and both end
 * as one OtherPlayerInfoDetail. ProfileRead splits and checks the text; GetPlayerInfoList then
 * swaps items this game does not know for the viewer's own. The entry points all pass their result
 * to Open, which shows the page, dresses the model and fills the labels in that order, or shows a
 * popup when there is no detail. The list of standing pages is shared, and the newest one answers
 * for all.
 */
#include "events/ranking/ZorvRankShowPlayerInfo.h"

#include <cmath>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TextLayout.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/equipment/EquipmentUiModleControll.h"
#include "photo/ZorvShareContral.h"
#include "seasonal/SeasonalModel.h"
#include "ui/views/ModelViewWidgets.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/anim/CharacterAnimators.h"
#include "visuals/model/ZorvModeCompounder.h"

using Names = ZorVNotificationConstant;

namespace {

// Every page made, latest last: the home ranking makes one with its page and destroys it on
// closing, the event ranking keeps its own; the latest still standing answers.
std::vector<engine::Ref<ZorvRankShowPlayerInfo>>& Pages() {
  // Built on first use, so it exists by the time the first page wakes. Its entries don't keep a
  // page alive: one that was destroyed tests false and is erased by the next Awake or lookup.
  static std::vector<engine::Ref<ZorvRankShowPlayerInfo>> pages;
  return pages;
}

// Gives at least one item, even for an empty text, so callers may take front() without a check.
// Empty items are kept: "a;;b" gives three, and a closing ";" adds an empty last one. The views
// point into text, which must outlive them.
std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t cut = text.find(';');
    items.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return items;
    text.remove_prefix(cut + 1);
  }
}

// Anything but true or false, in whatever case, gives no value. ProfileRead relies on this to tell
// a leading flag from a weapon id.
std::optional<bool> Boolean(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// Names must match exactly, capitals included; an empty or new name counts as UNKNOW instead of
// failing the profile.
ZorvGender GenderOf(std::string_view name) {
  if (name == "MALE") return ZorvGender::MALE;
  if (name == "FEMALE") return ZorvGender::FEMALE;
  if (name == "SECRET") return ZorvGender::SECRET;
  return ZorvGender::UNKNOW;
}

void SetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

std::string FirstUserIcon() {
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  return icons.empty() ? std::string() : icons.front().ICONName;
}

// SkinKey: the skin table's key of a profile's skin item.
std::string SkinKey(std::string_view id) {
  // "0" becomes "k000" and "12" becomes "k0012", while "k003" is already a key and stays as it is.
  if (id == "0" || !id.starts_with('k')) return "k00" + std::string(id);
  return std::string(id);
}

}  // namespace

// Only splits and converts; whether the ids exist is left to GetPlayerInfoList. A text that is too
// short or has a bad number gives no profile at all, never a half-filled one.
std::optional<OtherPlayerInfoDetail> ProfileRead(std::string_view exts) {
  const std::vector<std::string_view> items = Items(exts);
  // Some texts begin with a true/false item and some with the weapon id. The offset o is 1 for the
  // first kind, so in "true;5;..." the weapon id 5 is still item 0 to the code below.
  const std::size_t o = Boolean(items.front()) ? 1 : 0;
  const std::size_t total = items.size();
  // Items o to o + 13 are read without a further check, so 14 are needed, or 15 when the flag
  // leads.
  if (total < o + 14) {
    engine::Log::Warning("showrankerror: the profile has " + std::to_string(total) + " items");
    return std::nullopt;
  }
  auto at = [&](std::size_t i) { return std::string(items[o + i]); };
  OtherPlayerInfoDetail detail;
  detail.WeaponID = at(0);
  const std::optional<int> attack = engine::WholeNumber(items[o + 1]);
  const std::optional<int> level = engine::WholeNumber(items[o + 8]);
  const std::optional<int> score = engine::WholeNumber(items[o + 11]);
  // Level and score are kept as text further down, but they are checked here, because
  // RefreshInfoDetail turns the score into a number again.
  if (!attack || !level || !score) {
    engine::Log::Warning("showrankerror: the profile's weapon level, level or best score is not a whole number");
    return std::nullopt;
  }
  detail.WeaponATK = *attack;
  detail.HairID = at(2);
  detail.SkinID = at(3);
  detail.EquipmenPart0 = at(4);
  detail.EquipmenPart1 = at(5);
  detail.EquipmenPart2 = at(6);
  detail.EquipmenPart3 = at(7);
  detail.PlayerLevel = at(8);
  detail.PlayerMultiplier = at(9);
  detail.PlayerTRAVAL = at(10);
  detail.PlayerHighScore = at(11);
  detail.PlayerName = at(12);
  detail.PlayerHeadSprName = at(13);
  // The later items came with later versions of the text: each only when the text is long enough.
  std::size_t next = o + 14;
  // The limits count the whole text, flag included. With the flag, next starts at 15, so a total
  // of 16 allows just item 15; without it, next starts at 14, and each index stays inside the text
  // either way. Every limit is one higher than the last, so an item is read only when those before
  // it were, and next stays in step.
  if (total > 15) detail.WeaponISHuanHua = Boolean(items[next++]).value_or(false);
  if (total > 16) detail.PlayerZorvGender = GenderOf(items[next++]);
  if (total > 17) detail.PlayerCureEyeTexcure = std::string(items[next++]);
  if (total > 18) detail.PlayerCureMouthTexcure = std::string(items[next++]);
  return detail;
}

// An unknown weapon, outfit part, hair or skin does not fail the profile; that item alone is
// replaced. Only a text that ProfileRead refuses gives no result.
std::optional<OtherPlayerInfoDetail> ZorvRankShowPlayerInfo::GetPlayerInfoList(std::string_view _exts) {
  std::optional<OtherPlayerInfoDetail> read = ProfileRead(_exts);
  if (!read) return std::nullopt;
  OtherPlayerInfoDetail& detail = *read;
  // The viewer's own profile, read only when some item needs it.
  std::optional<OtherPlayerInfoDetail> viewer;
  // Kept apart from viewer because GetSelfInfo may itself give nothing. Without this flag, a
  // failed read would be repeated, and logged again, for every unknown item.
  bool viewerRead = false;
  auto ownProfile = [&]() -> const std::optional<OtherPlayerInfoDetail>& {
    if (!viewerRead) viewer = GetSelfInfo();
    viewerRead = true;
    return viewer;
  };
  // The member pointer picks the field of the viewer's profile that matches the slot. The warning
  // is written first, while the slot still holds the unknown id. The slot ends empty when the
  // viewer's profile can't be read.
  auto fallBack = [&](std::string& slot, std::string OtherPlayerInfoDetail::*mine, std::string_view what) {
    engine::Log::Warning("ranked profile: the " + std::string(what) + " \"" + slot + "\" is unknown; the viewer's own is shown");
    slot = ownProfile() ? (*ownProfile()).*mine : std::string();
  };
  // The weapon service answers weapon 0 for an id it lacks.
  WeaponService* weapons = Factory()->GetWeaponService();
  const std::optional<int> weaponId = engine::WholeNumber(detail.WeaponID);
  const Weapon* weapon = weaponId && weapons != nullptr ? weapons->GetWeaponByWeaponId(*weaponId) : nullptr;
  // Asked for a missing id 99, the service answers weapon 0, and 0 != 99 reveals it; a real id 0
  // passes. The null test must come first: a weapon is found only when weaponId has a value, so
  // the dereference after it is always valid.
  if (weapon == nullptr || weapon->locUniqueId != *weaponId) fallBack(detail.WeaponID, &OtherPlayerInfoDetail::WeaponID, "weapon");
  EquipmentService* parts = Factory()->GetEquipmentService();
  for (std::string OtherPlayerInfoDetail::*part : {&OtherPlayerInfoDetail::EquipmenPart0, &OtherPlayerInfoDetail::EquipmenPart1,
                                                     &OtherPlayerInfoDetail::EquipmenPart2, &OtherPlayerInfoDetail::EquipmenPart3}) {
    std::string& slot = detail.*part;
    // An empty slot means no part is worn there and stays empty. Without an equipment service the
    // ids are kept as sent, whereas the weapon and the hair fall back when their service is
    // absent.
    if (slot.empty() || parts == nullptr || parts->GetEquipmentPartByCharacter(slot, 0) != nullptr) continue;
    fallBack(slot, part, "outfit part");
  }
  HairService* hairs = Factory()->GetHairService();
  // A usable hair name has at least five characters, because SetRoleModel drops the first four and
  // needs something left over.
  if (detail.HairID.size() < 5 || hairs == nullptr || hairs->GetHairFromModelName(detail.HairID) == nullptr) {
    fallBack(detail.HairID, &OtherPlayerInfoDetail::HairID, "hair");
  }
  DBSkinOpt& skins = DBSkinOpt::instance();
  const LocDBSkin* skin = skins.getLocDBSkinByKey(SkinKey(detail.SkinID));
  if (skin == nullptr) {
    engine::Log::Warning("ranked profile: the skin \"" + detail.SkinID + "\" is unknown; the viewer's own is shown");
    // The viewer's SkinID is already a texture id, since GetSelfInfo stores it so, and is looked
    // up by texture rather than by key. If that finds nothing either, the row "k000" is the last
    // resort.
    skin = ownProfile() ? skins.getLocDBSkinBySkinTexcureID(ownProfile()->SkinID) : nullptr;
    if (skin == nullptr) skin = skins.getLocDBSkinByKey("k000");
  }
  if (skin != nullptr) {
    // From here on SkinID holds the texture id instead of the key it arrived as, which is the form
    // SetRoleModel passes on. The eyes always follow the skin found; the mouth sent is kept only
    // if it belongs to that skin.
    detail.SkinID = skin->textrueID;
    detail.PlayerCureEyeTexcure = skin->EyesTextrueID;
    if (detail.PlayerCureMouthTexcure.empty() || !DBSkinOpt::MouthInSkin(*skin, detail.PlayerCureMouthTexcure)) {
      detail.PlayerCureMouthTexcure = skin->MouthTextrueID;
    }
  }
  return detail;
}

// Builds the viewer's profile in the form GetPlayerInfoList returns, so Open needs no separate
// path for it. It is all or nothing: one absent service, or no current role, gives no profile.
std::optional<OtherPlayerInfoDetail> ZorvRankShowPlayerInfo::GetSelfInfo() {
  ZorvServiceFactory* factory = Factory();
  WeaponService* weapons = factory->GetWeaponService();
  RoleService* roles = factory->GetZorvRoleService();
  HairService* hairs = factory->GetHairService();
  EquipmentService* parts = factory->GetEquipmentService();
  GameStatisticsService* stats = factory->GetGameStatisticsService();
  RoleDetailData* role = roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
  if (weapons == nullptr || role == nullptr || hairs == nullptr || parts == nullptr || stats == nullptr) {
    engine::Log::Warning("showrankerror: the player's own weapon, role, hair, outfit or statistics are not at hand");
    return std::nullopt;
  }
  OtherPlayerInfoDetail detail;
  const int weaponId = weapons->GetDefaultWeaponId();
  detail.WeaponID = std::to_string(weaponId);
  detail.WeaponATK = weapons->GetWeaponLevel(weaponId);
  const Hair* hair = hairs->GetCharaterHair(role->characterId);
  detail.HairID = hair != nullptr ? hair->hairModelName : std::string();
  DBSkinOpt& skins = DBSkinOpt::instance();
  const LocDBSkin* skin = nullptr;
  if (const LocDBSkin* worn = skins.getDefSkin("")) {
    // A worn skin whose id is not in key form is looked up through the role's current skin
    // instead: "3" gives "k003", and a role without one gives "k000".
    skin = worn->id == "0" || !worn->id.starts_with('k') ? skins.getLocDBSkinByKey("k00" + role->curSkinId.value_or("0")) : worn;
  } else {
    skin = skins.getLocDBSkinByKey("k000");
  }
  detail.SkinID = skin != nullptr ? skin->textrueID : std::string();
  const std::vector<EquipmentPart*> worn = parts->GetDefaultEquipmentParts();
  std::string* slots[] = {&detail.EquipmenPart0, &detail.EquipmenPart1, &detail.EquipmenPart2, &detail.EquipmenPart3};
  // The worn list may hold fewer than four parts or null entries; those slots become empty,
  // meaning nothing is worn there. Entries past the fourth are not used.
  for (std::size_t i = 0; i < 4; ++i) *slots[i] = i < worn.size() && worn[i] != nullptr ? worn[i]->equipmentPartId : std::string();
  detail.PlayerLevel = std::to_string(role->level);
  // A half goes to the even neighbour (the default rounding mode).
  detail.PlayerMultiplier =
      std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(stats->GetScoreMultiplierWithGameStart()) * 100.0)));
  detail.PlayerTRAVAL = std::to_string(stats->GetMaxTravel());
  detail.PlayerHighScore = std::to_string(stats->GetHistoryMaxScore());
  const std::string firstIcon = FirstUserIcon();
  // Stands whenever the account text is absent, does not parse or has no nickName.
  detail.PlayerName = "Guest";
  std::optional<std::string> icon;
  if (ZorvUserInfoService* users = factory->GetZorvUserInfoService()) {
    if (const std::string account = users->GetZorvUserInfo(); !account.empty()) {
      if (engine::JsonParseResult parsed = engine::ParseJsonObject(account)) {
        detail.PlayerName = engine::JsonString(parsed.value, "nickName").value_or("Guest");
        icon = engine::JsonString(parsed.value, "picString");
      }
    }
  }
  // A stored picture counts only if its name begins with 'a' or is the default head; anything
  // else, or none, shows the first icon of the table.
  detail.PlayerHeadSprName = icon && (icon->starts_with('a') || *icon == "touxiang_moren") ? *icon : firstIcon;
  const Weapon* weapon = weapons->GetDefaultWeapon();
  if (weapon == nullptr) weapon = weapons->GetWeaponByWeaponId(0);
  detail.WeaponISHuanHua = weapon != nullptr && weapon->isHuanHua;
  detail.PlayerZorvGender = stats->GetPlayerGender();
  detail.PlayerCureEyeTexcure = roles->GetDefaultCharacterCurEyeTexcture();
  detail.PlayerCureMouthTexcure = roles->GetDefaultCharacterCurMouthTexcture();
  return detail;
}

// A transformed weapon has its own frame whatever its quality, so quality is not even checked
// then. Otherwise 0 to 4 pick a frame, 2 giving "Player_wuqi_pinjie_Lan", and a value outside that
// range is logged and shown as 0.
std::string ZorvRankShowPlayerInfo::WeaponQualityFrame(int quality, bool transformed) {
  if (transformed) return "Player_wuqi_pinjie_Huanhua";
  static constexpr const char* kFrames[] = {"Player_wuqi_pinjie_Bai", "Player_wuqi_pinjie_Lv", "Player_wuqi_pinjie_Lan",
                                            "Player_wuqi_pinjie_Zi", "Player_wuqi_pinjie_Huang"};
  if (quality < 0 || quality > 4) {
    engine::Log::Error(" here comes panic!!!");
    return kFrames[0];
  }
  return kFrames[quality];
}

// ---- the page ----

ZorvRankShowPlayerInfo* ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance() {
  // Destroyed pages are dropped before the last is taken, so a closed newer page gives way to an
  // older one still standing. The answer is null when none is left.
  std::vector<engine::Ref<ZorvRankShowPlayerInfo>>& pages = Pages();
  std::erase_if(pages, [](const engine::Ref<ZorvRankShowPlayerInfo>& page) { return !page; });
  return pages.empty() ? nullptr : pages.back().Get();
}

void ZorvRankShowPlayerInfo::DescribeFields(engine::Fields<ZorvRankShowPlayerInfo>& fields) {
  using T = ZorvRankShowPlayerInfo;
  fields.Add("modelContainer", &T::modelContainer).Add("labplayerlevel", &T::labplayerlevel).Add("labHighScore", &T::labHighScore)
      .Add("labMultiplier", &T::labMultiplier).Add("labTRAVAL", &T::labTRAVAL).Add("LabPlayername", &T::LabPlayername)
      .Add("labAttack", &T::labAttack).Add("PlaerHead", &T::PlaerHead).Add("SprPlayerZorvGender", &T::SprPlayerZorvGender)
      .Add("SprAttackPinzhi", &T::SprAttackPinzhi).Add("QRCODE", &T::QRCODE).Add("curZorvShareContral", &T::curZorvShareContral)
      .Add("buttonsStartY", &T::buttonsStartY);
}

void ZorvRankShowPlayerInfo::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, ClosePlayerInfoPage));
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, CloseEventRankPage));
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, CloseHomeRankPage));
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, ShowSelfPage));
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, SetRankPlayerInfoReturnBtn));
  table.Add(ZORV_MESSAGE(ZorvRankShowPlayerInfo, ChangeQRcode));
}

void ZorvRankShowPlayerInfo::Awake() {
  std::erase_if(Pages(), [](const engine::Ref<ZorvRankShowPlayerInfo>& page) { return !page; });
  Pages().emplace_back(this);
  ShowChildren(false);
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::SET_RANK_PLAYERINFO_RETURN_BTN);
}

// Only the children are switched; the page's own object is left as it is, so hiding the page does
// not deactivate this component.
void ZorvRankShowPlayerInfo::ShowChildren(bool show) {
  engine::Transform* root = transform();
  for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(show);
}

// For the viewer, info is ignored and the live services are read. For others, the name and picture
// come from the ranking entry and replace those in the profile text, so the page agrees with the
// row. An entry without a profile text leaves detail empty, and Open reports the failure.
void ZorvRankShowPlayerInfo::ShowPlayerInfoPage(const ZORVRankItemInfo& info, bool _isSelf) {
  std::optional<OtherPlayerInfoDetail> detail;
  if (_isSelf) {
    detail = GetSelfInfo();
  } else if (!info.exts.empty()) {
    detail = GetPlayerInfoList(info.exts);
    if (detail) {
      detail->PlayerName = info.nick_name;
      detail->PlayerHeadSprName = info.pic_string;
    }
  }
  Open(detail, 1);
}

// Works as the form above, but an event entry may lack a name or a picture: a missing name is
// shown as empty, and a missing or empty picture as the first icon of the table. It opens with 2,
// which hides the best score.
void ZorvRankShowPlayerInfo::ShowPlayerInfoPage(const EventResult& Player, bool _isSelf) {
  std::optional<OtherPlayerInfoDetail> detail;
  if (!_isSelf && !Player.exts.empty()) {
    detail = GetPlayerInfoList(Player.exts);
    if (detail) {
      detail->PlayerName = Player.nick_name.value_or(std::string());
      if (Player.pic_string && !Player.pic_string->empty()) {
        detail->PlayerHeadSprName = *Player.pic_string;
      } else {
        detail->PlayerHeadSprName = FirstUserIcon();
      }
    }
  } else if (_isSelf) {
    detail = GetSelfInfo();
  }
  Open(detail, 2);
}

void ZorvRankShowPlayerInfo::ShowSelfPage() { Open(GetSelfInfo(), 1); }

// Where is 1 for the home ranking and the viewer's own page, and 2 for the event ranking. Without
// a detail, only the popup is shown, and the page, its model and WherePop stay as they were.
void ZorvRankShowPlayerInfo::Open(const std::optional<OtherPlayerInfoDetail>& detail, int where) {
  if (!detail) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup(Factory()->GetZorvGameDataService()->GetLanguage("ZorvCommonPopup_SimplePopup_GetPlayerInfoFail"));
    }
    return;
  }
  WherePop = where;
  // Shown before the model is dressed: the model compounder binds a part only to the bones of a
  // model that is active, so a model dressed on the hidden page would wear none of them.
  ShowChildren(true);
  SetRoleModel(*detail);
  RefreshInfoDetail(*detail, where);
  RestUiModleContro();
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
  if (curZorvShareContral) {
    curZorvShareContral->WhereShare = where;
    curZorvShareContral->ShowShare(true);
  }
}

void ZorvRankShowPlayerInfo::SetRoleModel(const OtherPlayerInfoDetail& detail) {
  if (!modelContainer) return;
  engine::Transform* holder = modelContainer->transform();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // Runs from the last child to the first, because giving a model back may take it out of the
  // holder and move the later ones down; counting up could then skip some.
  for (int i = holder->childCount() - 1; i >= 0; --i) pool->returnObjectToPool(holder->GetChild(i)->gameObject());
  // The old model has gone back to the pool, so the page must not go on holding it if Show fails
  // below.
  roleModel = {};
  // The hair slot takes the model name's item part ("c00_h05" wears "h05_4").
  const std::string hair = detail.HairID.size() > 4 ? detail.HairID.substr(4) + "_4" : std::string();
  // The place in this list decides the slot: four outfit parts, hair, one slot left empty, then
  // the weapon. The empty text has to stay, or the weapon would move from index 6 to index 5.
  const std::vector<std::string> parts = {detail.EquipmenPart0, detail.EquipmenPart1, detail.EquipmenPart2, detail.EquipmenPart3,
                                          hair, std::string(), detail.WeaponID};
  // When no model can be shown, only the dressing ends here; Open still goes on to fill the
  // labels.
  if (!SeasonalModel::Show(roleModel, holder, parts, {detail.SkinID, detail.PlayerCureEyeTexcure, detail.PlayerCureMouthTexcure})) return;
  engine::Transform* model = roleModel->transform();
  model->SetLocalPosition({120, -333, 0});
  model->SetLocalScale({480, 480, 480});
  // The animation player is looked for on the model's first child, not on its root. Without one,
  // the model is shown but its animation is left alone.
  switchMotion = model->childCount() > 0 ? model->GetChild(0)->gameObject()->GetComponent<SwitchAnimationPlayerInUI>() : nullptr;
  if (switchMotion) switchMotion->SetAnimationControllerToRolePage();
  // On the interface's layer with its page; the page's model view (ModelViewWidget) draws it.
  model_view::SetLayerRecursively(roleModel.Get(), engine::LayerMask::NameToLayer("UI"));
}

// The viewer component sits on the parent of the model container. Open calls this after
// SetRoleModel, when the new model is already in place.
void ZorvRankShowPlayerInfo::RestUiModleContro() {
  engine::Transform* parent = modelContainer ? modelContainer->transform()->parent() : nullptr;
  if (parent == nullptr) return;
  if (auto* viewer = parent->gameObject()->GetComponent<EquipmentUiModleControll>()) viewer->SetmTrans();
}

void ZorvRankShowPlayerInfo::ChangeQRcode() {
  if (QRCODE) QRCODE->SetTexture(std::string(kQRCodePicture));
}

void ZorvRankShowPlayerInfo::RefreshInfoDetail(const OtherPlayerInfoDetail& detail, int where) {
  SetText(labplayerlevel.Get(), "LV." + detail.PlayerLevel);
  if (labHighScore) {
    // The event ranking does not show the best score. The label's parent is switched along with
    // it, so the caption and background go too, and it is switched back on for the next page
    // opened with 1.
    const bool shown = where != 2;
    if (shown) {
      const std::optional<int> score = engine::WholeNumber(detail.PlayerHighScore);
      labHighScore->SetText(RankFormatString(score.value_or(0)));
    }
    if (engine::Transform* block = labHighScore->transform()->parent()) block->gameObject()->SetActive(shown);
  }
  // Another player's texts: their markup would colour or hide the page's labels.
  SetText(labMultiplier.Get(), engine::TextLayout::StripMarkup(detail.PlayerMultiplier));
  SetText(labTRAVAL.Get(), engine::TextLayout::StripMarkup(detail.PlayerTRAVAL));
  SetText(LabPlayername.Get(), DisplayName(detail.PlayerName));
  SetText(labAttack.Get(), std::to_string(detail.WeaponATK));
  if (PlaerHead) PlaerHead->SetSpriteName(detail.PlayerHeadSprName);
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  if (SprPlayerZorvGender) {
    // The colour is looked up by the icon's name and not by the gender, so the name has to be
    // found first.
    const std::string icon = stats->GetGenderIconName(detail.PlayerZorvGender);
    SprPlayerZorvGender->SetSpriteName(icon);
    SprPlayerZorvGender->SetColor(engine::Color::FromColor32(stats->GetGenderIconColor(icon)));
  }
  if (SprAttackPinzhi) {
    WeaponService* weapons = Factory()->GetWeaponService();
    // An id that is not a number, such as the empty one left by a failed fallback, is read as
    // weapon 0.
    const std::optional<int> id = engine::WholeNumber(detail.WeaponID);
    const Weapon* weapon = weapons != nullptr ? weapons->GetWeaponByWeaponId(id.value_or(0)) : nullptr;
    if (weapon == nullptr && weapons != nullptr) {
      // The model compounder's default weapon ("W000") names its id after its letter.
      weapon = weapons->GetWeaponByWeaponId(engine::WholeNumber(std::string_view(ZorvModeCompounder::DefaWeaponID).substr(1)).value_or(0));
    }
    // With no weapon found, the frame is that of quality 0, unless the profile says that the
    // weapon is transformed.
    SprAttackPinzhi->SetSpriteName(WeaponQualityFrame(weapon != nullptr ? weapon->quality : 0, detail.WeaponISHuanHua));
  }
}

// The models are destroyed here, whereas SetRoleModel gives them back to the pool when it replaces
// them. The page object itself stays and can be opened again.
void ZorvRankShowPlayerInfo::ClosePlayerInfoPage() {
  if (modelContainer) {
    engine::Transform* holder = modelContainer->transform();
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::Object::Destroy(holder->GetChild(i)->gameObject());
  }
  roleModel = {};
  ShowChildren(false);
}

// Only posts the notification; the ranking page that listens for it does the closing, and this
// page's own children are not touched here.
void ZorvRankShowPlayerInfo::CloseEventRankPage() { NotificationCenter::Post(this, Names::CLOSE_EVENT_RANK_PAGE); }
void ZorvRankShowPlayerInfo::CloseHomeRankPage() { NotificationCenter::Post(this, Names::RANKING_UI_HIDE); }
